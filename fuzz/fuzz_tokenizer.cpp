// The word and field tokenizers against plain reference loops.
#include "FuzzTemp.h"
#include "engine/text/Tokenizer.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool IsWordDelim(char c) { return c == '\r' || c == '\n' || c == ' '; }

// Words: skip delimiters, then up to the next delimiter outside quotes.
std::vector<std::string> RefWords(std::string_view t)
{
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < t.size()) {
        while (i < t.size() && IsWordDelim(t[i]))
            ++i;
        if (i == t.size())
            break;
        std::string w;
        bool quoted = false;
        while (i < t.size() && (quoted || !IsWordDelim(t[i]))) {
            if (t[i] == '"')
                quoted = !quoted;
            w += t[i++];
        }
        out.push_back(w);
        ++i; // past the delimiter
    }
    return out;
}

// Fields as the position walk gives them, up to and including the call that
// ends the walk: each runs to the next delimiter outside quotes; a delimiter
// at the very end is followed by one empty field.
std::vector<std::string> RefFields(std::string_view t, char d)
{
    std::vector<std::string> out;
    std::size_t i = 0;
    for (;;) {
        if (i >= t.size()) {
            out.emplace_back();
            return out;
        }
        std::string f;
        bool quoted = false;
        std::size_t j = i;
        for (; j < t.size(); ++j) {
            if (t[j] == '"')
                quoted = !quoted;
            else if (!quoted && t[j] == d)
                break;
            f += t[j];
        }
        out.push_back(f);
        if (j == t.size())
            return out;
        i = j + 1;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::vector<std::string> words;
    std::size_t pos = 1;
    for (std::string_view w = qv::NextWord(text, pos); !w.empty(); w = qv::NextWord(text, pos)) {
        FUZZ_CHECK(w.data() >= text.data() && w.data() + w.size() <= text.data() + text.size());
        words.emplace_back(w);
        FUZZ_CHECK(words.size() <= size);
    }
    FUZZ_CHECK(pos == 0);
    FUZZ_CHECK(words == RefWords(text));

    std::vector<std::string> fields;
    std::size_t fieldPos = 1;
    do {
        fields.emplace_back(qv::NextField(text, fieldPos, ','));
        FUZZ_CHECK(fields.size() <= size + 1);
    } while (fieldPos != 0);
    FUZZ_CHECK(fields == RefFields(text, ','));
    return 0;
}
