#include "engine/text/StrUtil.h"

namespace qv {

namespace {

template <typename Blank>
std::string_view TrimWhere(std::string_view text, Blank blank)
{
    std::size_t b = 0, e = text.size();
    while (b < e && blank(text[b]))
        ++b;
    while (e > b && blank(text[e - 1]))
        --e;
    return text.substr(b, e - b);
}

} // namespace

std::string_view TrimControlsAndSpaces(std::string_view text)
{
    return TrimWhere(text, [](char c) { return static_cast<unsigned char>(c) <= 32; });
}

std::string_view TrimSpacesAndTabs(std::string_view text) { return TrimWhere(text, IsSpaceOrTab); }

std::size_t Utf8Sequence(std::string_view s, std::size_t i, uint32_t& codePoint)
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    std::size_t n;
    uint32_t cp;
    if (c >= 0xC2 && c <= 0xDF) { n = 2; cp = c & 0x1Fu; }
    else if (c >= 0xE0 && c <= 0xEF) { n = 3; cp = c & 0x0Fu; }
    else if (c >= 0xF0 && c <= 0xF4) { n = 4; cp = c & 0x07u; }
    else return 0;
    if (i + n > s.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b(i + k) & 0x3Fu);
    }
    if ((n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
        return 0;
    codePoint = cp;
    return n;
}

bool IsUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        uint32_t cp;
        const std::size_t n = Utf8Sequence(s, i, cp);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

std::string BytesToUtf8(std::string_view bytes)
{
    if (IsUtf8(bytes))
        return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string ShownInMessage(std::string_view text)
{
    std::string out;
    for (char c : text.substr(0, 40))
        out += static_cast<unsigned char>(c) < 32 || c == 127 ? '?' : c;
    return text.size() > 40 ? out + "..." : out;
}

} // namespace qv
