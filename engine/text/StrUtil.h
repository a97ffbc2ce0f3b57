#pragma once
#include "base/Text.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// Removes every leading and trailing byte of code 32 or below (spaces and
// control characters), as a rack or word is trimmed.
std::string_view TrimControlsAndSpaces(std::string_view text);
// Removes leading and trailing spaces and tabs only, as the lines of settings,
// tile-set and board files are read: other control characters there are part
// of a name or value.
std::string_view TrimSpacesAndTabs(std::string_view text);
// Length of the valid UTF-8 sequence of two or more bytes at s[i], with its
// code point; 0 when there is none. The one definition of valid UTF-8 that
// display and collation share.
std::size_t Utf8Sequence(std::string_view s, std::size_t i, uint32_t& codePoint);
// True when the bytes are valid UTF-8 (ASCII included) by Utf8Sequence.
bool IsUtf8(std::string_view s);
// Dictionary bytes as UTF-8 for display and collation: valid UTF-8 stays as it
// is, anything else is taken as Latin-1.
std::string BytesToUtf8(std::string_view bytes);
// Text quoted in a message: its first 40 bytes, control characters as '?',
// "..." after when it was cut.
std::string ShownInMessage(std::string_view text);

} // namespace qv
