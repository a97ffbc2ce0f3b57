#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

// Only a-z change, to A-Z; every other byte stays.
inline char AsciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

inline void AsciiUpperInPlace(std::string& text)
{
    for (char& c : text)
        c = AsciiUpper(c);
}

// Calls f(line, lineEnd) for every line of text. CR LF, a lone LF and a lone
// CR each end a line (LF CR is two ends); lineEnd is the end as it stood, empty
// for a last line without one. A line end at the very end adds no empty line.
template <typename F>
void ForEachLine(std::string_view text, F&& f)
{
    const std::size_t n = text.size();
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < n) {
        const char c = text[i];
        if (c != '\n' && c != '\r') {
            ++i;
            continue;
        }
        const std::size_t endLen = (c == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
        f(text.substr(start, i - start), text.substr(i, endLen));
        i += endLen;
        start = i;
    }
    if (start < n)
        f(text.substr(start), std::string_view());
}

} // namespace qv
