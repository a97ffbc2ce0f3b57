#include "engine/text/TextEncoding.h"

namespace qv {

TextEncoding EncodingOf(std::string_view bytes)
{
    return IsUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Latin1;
}

bool TypedToListBytes(std::string_view typed, TextEncoding encoding, std::string& out)
{
    if (encoding == TextEncoding::Utf8) {
        out.assign(typed);
        return true;
    }
    if (!IsUtf8(typed))
        return false;
    out.clear();
    bool ok = true;
    ForEachCodePoint(typed, TextEncoding::Utf8, [&](char32_t cp) {
        if (cp > 0xFF)
            ok = false;
        else
            out += static_cast<char>(static_cast<unsigned char>(cp));
    });
    return ok;
}

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace qv
