#include "base/IntConv.h"

#include "base/Error.h"
#include "base/Text.h"

namespace qv {

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Hex digits only, at least one; the value must fit in 32 bits (leading zeros
// do not count against that) and is taken as a bit pattern.
bool ParseHex(std::string_view digits, int32_t& value)
{
    if (digits.empty())
        return false;
    uint32_t acc = 0;
    for (char c : digits) {
        const int d = HexDigit(c);
        if (d < 0)
            return false;
        if (acc > 0x0FFFFFFFu)
            return false;
        acc = (acc << 4) | static_cast<uint32_t>(d);
    }
    value = static_cast<int32_t>(acc);
    return true;
}

bool ParseDecimal(std::string_view digits, bool negative, int32_t& value)
{
    if (digits.empty())
        return false;
    // Accumulate the magnitude; the negative side may reach 2147483648.
    const uint32_t limit = negative ? 2147483648u : 2147483647u;
    uint32_t acc = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return false;
        const uint32_t d = static_cast<uint32_t>(c - '0');
        if (acc > (limit - d) / 10)
            return false;
        acc = acc * 10 + d;
    }
    if (negative)
        value = acc == 2147483648u ? INT32_MIN : -static_cast<int32_t>(acc);
    else
        value = static_cast<int32_t>(acc);
    return true;
}

} // namespace

bool TryStrToInt(std::string_view text, int32_t& value)
{
    std::size_t i = 0;
    while (i < text.size() && IsSpaceOrTab(text[i]))
        ++i;
    const std::string_view rest = text.substr(i);
    if (rest.empty())
        return false;

    if (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')
        return ParseHex(rest.substr(1), value);
    if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X'))
        return ParseHex(rest.substr(2), value);

    if (rest[0] == '+' || rest[0] == '-')
        return ParseDecimal(rest.substr(1), rest[0] == '-', value);
    return ParseDecimal(rest, false, value);
}

int32_t StrToInt(std::string_view text)
{
    int32_t value = 0;
    if (!TryStrToInt(text, value))
        throw Error("'" + std::string(text) + "' is not a valid integer value");
    return value;
}

int32_t StrToIntDef(std::string_view text, int32_t def)
{
    int32_t value = 0;
    return TryStrToInt(text, value) ? value : def;
}

} // namespace qv
