// The whole-number conversion against a reference that reads the rules
// literally, with arbitrary-width arithmetic.
#include "FuzzTemp.h"
#include "base/Error.h"
#include "base/IntConv.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

bool RefConvert(std::string_view t, int32_t& v)
{
    std::size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t'))
        ++i;
    t.remove_prefix(i);
    std::size_t hexAt = 0;
    if (!t.empty() && (t[0] == '$' || t[0] == 'x' || t[0] == 'X'))
        hexAt = 1;
    else if (t.size() >= 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X'))
        hexAt = 2;
    if (hexAt > 0) {
        std::string_view d = t.substr(hexAt);
        if (d.empty())
            return false;
        while (d.size() > 1 && d[0] == '0')
            d.remove_prefix(1); // leading zeros do not count against the width
        if (d.size() > 8)
            return false;
        uint64_t acc = 0;
        for (char c : d) {
            int x;
            if (c >= '0' && c <= '9') x = c - '0';
            else if (c >= 'a' && c <= 'f') x = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') x = c - 'A' + 10;
            else return false;
            acc = acc * 16 + static_cast<uint64_t>(x);
        }
        v = static_cast<int32_t>(static_cast<uint32_t>(acc));
        return true;
    }
    bool negative = false;
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
        negative = t[0] == '-';
        t.remove_prefix(1);
    }
    if (t.empty())
        return false;
    while (t.size() > 1 && t[0] == '0')
        t.remove_prefix(1);
    if (t.size() > 10)
        return false;
    int64_t acc = 0;
    for (char c : t) {
        if (c < '0' || c > '9')
            return false;
        acc = acc * 10 + (c - '0');
    }
    if (negative)
        acc = -acc;
    if (acc < INT32_MIN || acc > INT32_MAX)
        return false;
    v = static_cast<int32_t>(acc);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    int32_t got = 0, want = 0;
    const bool ok = qv::TryStrToInt(text, got);
    FUZZ_CHECK(ok == RefConvert(text, want));
    if (ok)
        FUZZ_CHECK(got == want);
    FUZZ_CHECK(qv::StrToIntDef(text, 7) == (ok ? got : 7));
    try {
        FUZZ_CHECK(qv::StrToInt(text) == got && ok);
    } catch (const qv::Error& e) {
        FUZZ_CHECK(!ok);
        // what() is a C string: a NUL in the text ends both.
        const std::string message = "'" + std::string(text) + "' is not a valid integer value";
        FUZZ_CHECK(std::strcmp(e.what(), message.c_str()) == 0);
    }
    // Whatever reads back is written in a form that reads back the same.
    if (ok) {
        int32_t again = 0;
        FUZZ_CHECK(qv::TryStrToInt(std::to_string(got), again) && again == got);
    }
    return 0;
}
