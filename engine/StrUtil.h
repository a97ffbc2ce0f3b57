#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

// Only a-z change, to A-Z; every other byte stays.
std::string UpperCase(std::string_view text);
// Removes every leading and trailing byte of code 32 or below.
std::string_view Trim(std::string_view text);
std::size_t CountChar(std::string_view text, char c);
// Dictionary bytes as UTF-8 for display and collation: valid UTF-8 stays as it
// is, anything else is taken as Latin-1.
std::string BytesToUtf8(std::string_view bytes);

} // namespace qv
