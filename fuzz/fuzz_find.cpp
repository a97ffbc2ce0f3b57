// quorvel-find's argument parser, batch lines and output, and the searches
// under them. Input: arguments separated by NUL, then "\xFF\xFF", a word
// list text, "\xFF\xFF", batch lines. Properties: the parser refuses only with
// its own errors; every answer, taken in the list's order without refining,
// is what the plain scan finds over an upper-case ASCII list (whose bytes are
// its tiles), and words of the list in its order over any other; JSON output
// is one line of valid UTF-8, and so is every word written.
#include "FuzzTemp.h"
#include "base/Error.h"
#include "cli/FindCommand.h"
#include "engine/tiles/LetterValues.h"
#include "engine/words/Lexicon.h"
#include "engine/words/PatternSearch.h"
#include "engine/words/RackSearch.h"
#include "engine/text/StrUtil.h"
#include "engine/text/Tokenizer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string_view> Split(std::string_view s, std::string_view sep)
{
    std::vector<std::string_view> out;
    for (;;) {
        const std::size_t at = s.find(sep);
        out.push_back(s.substr(0, at));
        if (at == std::string_view::npos)
            return out;
        s.remove_prefix(at + sep.size());
    }
}

bool ValidUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        uint32_t cp;
        const std::size_t len = qv::Utf8Sequence(s, i, cp);
        if (len == 0)
            return false;
        i += len;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto parts = Split(input, "\xFF\xFF");
    std::vector<std::string> args;
    for (std::string_view a : Split(parts[0], std::string_view("\0", 1)))
        args.emplace_back(a);
    const std::string text(parts.size() > 1 ? parts[1] : std::string_view());
    const std::string_view lines = parts.size() > 2 ? parts[2] : std::string_view();
    if (text.size() > 4096 || lines.size() > 1024)
        return 0;

    qv::find::Options options;
    try {
        options = qv::find::ParseArguments(args);
    } catch (const qv::find::UsageError& e) {
        FUZZ_CHECK(std::string_view(e.what()).find('\n') == std::string_view::npos);
        return 0;
    } catch (const qv::Error&) {
        return 0; // a length that is not a number
    }
    const auto shared = std::make_shared<const std::string>(text);
    const qv::Lexicon lexicon(shared, nullptr);
    qv::find::Finder finder(lexicon, options, false);
    qv::find::Options plainOptions = options;
    plainOptions.order = qv::find::Order::Dictionary;
    plainOptions.refines.clear();
    plainOptions.perfect = false;
    qv::find::Finder plainFinder(lexicon, plainOptions, false);
    const bool plainText = std::none_of(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 0x80 || (b >= 'a' && b <= 'z');
    });

    std::vector<std::string_view> queries = Split(lines, "\n");
    if (!options.batch)
        queries.assign(1, std::string_view());
    for (std::string_view line : queries) {
        const qv::find::Query q =
            options.batch ? qv::find::QueryFromLine(line, options) : qv::find::QueryFromArguments(options);
        std::vector<std::string_view> want;
        const std::string_view t = *shared;
        std::size_t pos = 1;
        std::vector<std::string_view> all;
        for (std::string_view w = qv::NextWord(t, pos); !w.empty(); w = qv::NextWord(t, pos))
            all.push_back(w);
        if (!q.blank) {
            const qv::RackTest rack(q.rack, options.kind);
            const qv::PatternTest pattern(q.rack, q.pattern, 12);
            for (std::string_view w : all)
                if (options.kind == qv::SearchKind::Pattern ? pattern(w) : rack(w))
                    want.push_back(w);
        }
        const qv::find::Answer plain = plainFinder.Run(q);
        if (plainText) {
            FUZZ_CHECK(plain.words.size() == want.size());
            for (std::size_t i = 0; i < want.size(); ++i)
                FUZZ_CHECK(plain.words[i].data() == want[i].data() && plain.words[i].size() == want[i].size());
        } else {
            // Words of the list, each once, in its order.
            std::size_t k = 0;
            for (std::string_view w : plain.words) {
                while (k < all.size() && all[k].data() != w.data())
                    ++k;
                FUZZ_CHECK(k < all.size() && all[k].size() == w.size());
                ++k;
            }
        }
        try {
            const std::string out = finder.Format(q, finder.Run(q));
            if (options.json) {
                FUZZ_CHECK(!out.empty() && out.find('\n') == out.size() - 1);
                FUZZ_CHECK(ValidUtf8(out));
            } else if (!options.batch) {
                FUZZ_CHECK(ValidUtf8(out));
            }
        } catch (const qv::Error&) {
            // points of a word with a character outside A-Z
        }
    }
    return 0;
}
