// quorvel-find's argument parser, batch lines and output, and the search index
// under them. Input: arguments separated by NUL, then "\xFF\xFF", a word
// list text, "\xFF\xFF", batch lines. Properties: the parser refuses only with
// its own errors; every answer, taken in the list's order without refining,
// is what the plain scan finds; JSON output is one line of valid UTF-8.
#include "FuzzTemp.h"
#include "base/Error.h"
#include "cli/FindCommand.h"
#include "engine/LetterValues.h"
#include "engine/PatternSearch.h"
#include "engine/RackSearch.h"
#include "engine/SearchIndex.h"
#include "engine/StrUtil.h"
#include "engine/Tokenizer.h"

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
    const auto index = std::make_shared<const qv::SearchIndex>(std::make_shared<const std::string>(text));
    const qv::find::Finder finder(index, qv::kDefaultLetterValues, options, false);
    qv::find::Options plainOptions = options;
    plainOptions.order = qv::find::Order::Dictionary;
    plainOptions.refines.clear();
    plainOptions.perfect = false;
    const qv::find::Finder plainFinder(index, qv::kDefaultLetterValues, plainOptions, false);

    std::vector<std::string_view> queries = Split(lines, "\n");
    if (!options.batch)
        queries.assign(1, std::string_view());
    for (std::string_view line : queries) {
        const qv::find::Query q =
            options.batch ? qv::find::QueryFromLine(line, options) : qv::find::QueryFromArguments(options);
        std::vector<std::string_view> want;
        if (!q.blank) {
            std::size_t pos = 1;
            const std::string_view t = index->Text();
            const qv::RackTest rack(q.rack, options.mode == qv::find::Mode::All ? qv::SearchKind::AllTiles : qv::SearchKind::Rack);
            const qv::PatternTest pattern(q.rack, q.pattern, 12);
            for (std::string_view w = qv::NextWord(t, pos); !w.empty(); w = qv::NextWord(t, pos))
                if (options.mode == qv::find::Mode::Pattern ? pattern(w) : rack(w))
                    want.push_back(w);
        }
        const qv::find::Answer plain = plainFinder.Run(q);
        FUZZ_CHECK(plain.words.size() == want.size());
        for (std::size_t i = 0; i < want.size(); ++i)
            FUZZ_CHECK(plain.words[i].data() == want[i].data() && plain.words[i].size() == want[i].size());
        try {
            const std::string out = finder.Format(q, finder.Run(q));
            if (options.json) {
                FUZZ_CHECK(!out.empty() && out.find('\n') == out.size() - 1);
                FUZZ_CHECK(ValidUtf8(out));
            }
        } catch (const qv::Error&) {
            // points of a word with a character outside A-Z
        }
    }
    return 0;
}
