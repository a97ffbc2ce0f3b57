#include "engine/text/Tokenizer.h"

namespace qv {

namespace {

inline bool IsWordDelimiter(char c) { return c == '\n' || c == '\r' || c == ' '; }

// Scans from 0-based index i to the next delimiter outside quotes; returns its
// index, or text.size() when there is none.
template <typename IsDelim>
std::size_t ScanToDelimiter(std::string_view text, std::size_t i, IsDelim isDelim)
{
    bool quoted = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && isDelim(c))
            break;
    }
    return i;
}

} // namespace

std::string_view NextWord(std::string_view text, std::size_t& pos)
{
    if (pos < 1 || pos > text.size()) {
        pos = 0;
        return {};
    }
    std::size_t i = pos - 1;
    while (i < text.size() && IsWordDelimiter(text[i]))
        ++i;
    const std::size_t end = ScanToDelimiter(text, i, IsWordDelimiter);
    pos = end < text.size() ? end + 2 : 0;
    return text.substr(i, end - i);
}

std::string_view NextField(std::string_view text, std::size_t& pos, char delimiter)
{
    if (pos < 1 || pos > text.size()) {
        pos = 0;
        return {};
    }
    const std::size_t i = pos - 1;
    const std::size_t end = ScanToDelimiter(text, i, [delimiter](char c) { return c == delimiter; });
    pos = end < text.size() ? end + 2 : 0;
    return text.substr(i, end - i);
}

} // namespace qv
