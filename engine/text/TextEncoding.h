#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// How a dictionary's bytes are read: decided once for the whole list, so a
// file keeps one encoding when words are added to it.
enum class TextEncoding { Utf8, Latin1 };

// UTF-8 when every byte sequence is valid UTF-8 (plain ASCII included),
// otherwise Latin-1.
TextEncoding EncodingOf(std::string_view bytes);

// Text typed into a field (UTF-8) as the bytes a list in `encoding` holds:
// unchanged for a UTF-8 list; one byte a character for a Latin-1 list. False,
// with `out` unspecified, when a character is beyond Latin-1 (or the typed
// text is not UTF-8 while the list needs Latin-1): the caller refuses it.
bool TypedToListBytes(std::string_view typed, TextEncoding encoding, std::string& out);

// Appends one code point as UTF-8.
void AppendUtf8(std::string& out, char32_t cp);

// Calls f(codePoint) for each character of bytes read in `encoding`. Bytes
// that are not valid UTF-8 in a UTF-8 text are taken one by one as Latin-1.
template <typename F>
void ForEachCodePoint(std::string_view bytes, TextEncoding encoding, F&& f);

} // namespace qv

#include "engine/text/StrUtil.h"

namespace qv {

template <typename F>
void ForEachCodePoint(std::string_view bytes, TextEncoding encoding, F&& f)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        uint32_t cp = b;
        std::size_t n = 1;
        if (b >= 0x80 && encoding == TextEncoding::Utf8) {
            const std::size_t len = Utf8Sequence(bytes, i, cp);
            if (len == 0)
                cp = b;
            else
                n = len;
        }
        f(static_cast<char32_t>(cp));
        i += n;
    }
}

} // namespace qv
