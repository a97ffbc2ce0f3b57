#pragma once
#include <cstdint>
#include <string_view>

namespace qv {

// A 64-bit hash of bytes, to tell contents apart (a cache file's list from
// another), not to withstand anyone forging them. Four lanes of 8 bytes, so
// it runs at memory speed on a large list.
uint64_t HashBytes(std::string_view bytes, uint64_t seed = 0);

} // namespace qv
