#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

// The text with a-z changed to A-Z, every other byte as it is: the one
// upper-casing of the program (fields, dictionary lines, settings names).
inline std::string UpperCase(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// The blanks of a number or a settings line: space and tab, nothing else.
inline bool IsSpaceOrTab(char c) { return c == ' ' || c == '\t'; }

// A line break or NUL: what no line of a text file, no settings value and no
// path the program stores can hold.
inline bool IsLineBreakOrNul(char c) { return c == '\r' || c == '\n' || c == '\0'; }

inline bool HasLineBreakOrNul(std::string_view text)
{
    for (char c : text)
        if (IsLineBreakOrNul(c))
            return true;
    return false;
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
