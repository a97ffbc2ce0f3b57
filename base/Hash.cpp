#include "base/Hash.h"

#include <cstring>

namespace qv {

namespace {

constexpr uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
constexpr uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;

inline uint64_t Rotl(uint64_t x, int r) { return (x << r) | (x >> (64 - r)); }

inline uint64_t Round(uint64_t acc, uint64_t word)
{
    acc += word * kPrime2;
    return Rotl(acc, 31) * kPrime1;
}

inline uint64_t Load(const char* p)
{
    uint64_t w = 0;
    std::memcpy(&w, p, sizeof w);
    return w;
}

inline uint64_t Mix(uint64_t h)
{
    h ^= h >> 33;
    h *= kPrime2;
    h ^= h >> 29;
    h *= kPrime1;
    return h ^ (h >> 32);
}

} // namespace

uint64_t HashBytes(std::string_view bytes, uint64_t seed)
{
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    uint64_t lane[4] = {seed + kPrime1 + kPrime2, seed + kPrime2, seed, seed - kPrime1};
    for (; left >= 32; left -= 32, p += 32)
        for (int k = 0; k < 4; ++k)
            lane[k] = Round(lane[k], Load(p + 8 * k));
    uint64_t h = Rotl(lane[0], 1) + Rotl(lane[1], 7) + Rotl(lane[2], 12) + Rotl(lane[3], 18);
    h += static_cast<uint64_t>(bytes.size());
    for (; left >= 8; left -= 8, p += 8)
        h = Rotl(h ^ Round(0, Load(p)), 27) * kPrime1;
    for (; left > 0; --left, ++p)
        h = Rotl(h ^ (static_cast<unsigned char>(*p) * kPrime2), 11) * kPrime1;
    return Mix(h);
}

} // namespace qv
