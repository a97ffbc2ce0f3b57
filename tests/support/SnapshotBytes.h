#pragma once
// Kept files altered for the tests of their readers.
#include "base/Hash.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace qvtest {

// The bytes of a file with its checksum made right again.
inline std::string Resealed(std::string bytes)
{
    const uint64_t sum = qv::HashBytes(std::string_view(bytes.data(), bytes.size() - 8));
    std::memcpy(&bytes[bytes.size() - 8], &sum, sizeof sum);
    return bytes;
}

// The bytes with `value` written at `at`.
template <typename T>
std::string With(std::string bytes, std::size_t at, T value)
{
    std::memcpy(&bytes[at], &value, sizeof value);
    return bytes;
}

} // namespace qvtest
