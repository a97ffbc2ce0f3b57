#include "engine/text/Tokenizer.h"

#include <cstdint>
#include <cstring>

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

std::string_view NextUnquotedWord(std::string_view text, std::size_t& pos)
{
    const std::size_t n = text.size();
    if (pos < 1 || pos > n) {
        pos = 0;
        return {};
    }
    const char* const at = text.data();
    std::size_t i = pos - 1;
    while (i < n && IsWordDelimiter(at[i]))
        ++i;
    const std::size_t start = i;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    // A byte equal to c flags its high bit. A false flag can only come after
    // a true one, so the lowest flag is always a delimiter.
    constexpr uint64_t kOnes = 0x0101010101010101u, kHighs = 0x8080808080808080u;
    const auto equal = [](uint64_t x, unsigned char c) {
        const uint64_t y = x ^ (kOnes * c);
        return (y - kOnes) & ~y & kHighs;
    };
    for (; i + 8 <= n; i += 8) {
        uint64_t x;
        std::memcpy(&x, at + i, 8);
        const uint64_t hit = equal(x, '\n') | equal(x, '\r') | equal(x, ' ');
        if (hit != 0) {
            i += static_cast<std::size_t>(__builtin_ctzll(hit)) / 8;
            pos = i + 2;
            return text.substr(start, i - start);
        }
    }
#endif
    while (i < n && !IsWordDelimiter(at[i]))
        ++i;
    pos = i < n ? i + 2 : 0;
    return text.substr(start, i - start);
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
