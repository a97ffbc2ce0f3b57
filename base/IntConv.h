#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// Whole-number conversion shared by the settings file, the letter values and
// the wizard. Leading blanks are skipped; then "+"/"-" and decimal digits in the
// signed 32-bit range, or hexadecimal digits after "$", "x", "X", "0x" or "0X"
// (no sign) whose value fits in 32 bits, taken as a bit pattern. Nothing may
// follow the digits, a trailing blank included.
bool TryStrToInt(std::string_view text, int32_t& value);

// Throws qv::Error("'<text>' is not a valid integer value").
int32_t StrToInt(std::string_view text);

// Never fails: the default for anything TryStrToInt refuses.
int32_t StrToIntDef(std::string_view text, int32_t def);

} // namespace qv
