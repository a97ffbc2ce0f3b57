#pragma once
// Each English tile code's points by the default letter values, as the
// board scores them.
#include "engine/tiles/LetterValues.h"

#include <array>
#include <cstdint>

namespace qvtest {

inline std::array<int64_t, 256> EnglishPoints()
{
    std::array<int64_t, 256> points{};
    for (char c = 'A'; c <= 'Z'; ++c)
        points[static_cast<unsigned char>(c)] = qv::LetterValue(qv::kDefaultLetterValues, c);
    return points;
}

} // namespace qvtest
