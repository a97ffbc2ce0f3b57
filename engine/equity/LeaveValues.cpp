#include "engine/equity/LeaveValues.h"

#include "engine/tiles/TileSet.h"
#include "engine/tiles/Vowels.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// The fallback's weights, in points. A blank makes a bingo likely; the
// balance weight makes six consonants cost what the tables show (about 15).
constexpr double kBlank = 20.0;
constexpr double kCountWeight = 1.5;
constexpr double kPointsWeight = 0.5;
constexpr double kBalanceWeight = 1.5;
constexpr double kDuplicate = 3.0;

} // namespace

LeaveValues::LeaveValues(const TileSet& set, const std::array<int64_t, 256>& points) : points_(points)
{
    double tiles = 0, kinds = 0, vowels = 0, sumPoints = 0;
    for (std::size_t t = 0; t < set.Tiles().size(); ++t) {
        const char code = set.CodeOf(t);
        const double count = set.HasCounts() ? set.Tiles()[t].count : 1.0;
        vowel_[static_cast<unsigned char>(code)] = IsVowelTile(set, t);
        tiles += count;
        kinds += count > 0 ? 1 : 0;
        vowels += vowel_[static_cast<unsigned char>(code)] ? count : 0;
        sumPoints += count * static_cast<double>(points[static_cast<unsigned char>(code)]);
    }
    if (tiles <= 0)
        return;
    const double meanCount = tiles / std::max(kinds, 1.0);
    const double meanPoints = sumPoints / tiles;
    vowelShare_ = vowels / tiles;
    for (std::size_t t = 0; t < set.Tiles().size(); ++t) {
        const auto code = static_cast<unsigned char>(set.CodeOf(t));
        const double count = set.HasCounts() ? std::max(set.Tiles()[t].count, int32_t{1}) : 1.0;
        const double pts = static_cast<double>(points[code]);
        const double worth = kCountWeight * std::log(count / meanCount) -
                             kPointsWeight * std::max(0.0, pts - 2.0 * meanPoints);
        worth_[code] = std::max(-8.0, std::min(3.0, worth));
        // A second copy of a common tile hurts less than of a rare one.
        duplicate_[code] = kDuplicate * (1.0 + std::max(0.0, 1.0 - count / meanCount));
    }
    worth_[static_cast<unsigned char>('#')] = kBlank;
}

LeaveValues::LeaveValues(const TileSet& set, const std::array<int64_t, 256>& points,
                         std::shared_ptr<const LeaveTable> table)
    : LeaveValues(set, points)
{
    table_ = std::move(table);
}

double LeaveValues::Fallback(std::string_view codes) const
{
    if (codes.empty())
        return 0;
    double value = 0;
    int vowels = 0, letters = 0;
    std::array<uint8_t, 256> seen{};
    for (char c : codes) {
        const auto u = static_cast<unsigned char>(c);
        value += worth_[u];
        if (c == '#')
            continue;
        ++letters;
        vowels += vowel_[u] ? 1 : 0;
        if (seen[u]++ > 0)
            value -= duplicate_[u] * seen[u] / 2.0;
    }
    const double off = vowels - vowelShare_ * letters;
    return value - kBalanceWeight * off * off;
}

double LeaveValues::Value(std::string_view codes) const
{
    if (codes.empty())
        return 0;
    if (table_) {
        const uint32_t rank = table_->Rank(codes);
        if (rank != LeaveIndex::kNone)
            return table_->Value(rank);
    }
    return Fallback(codes);
}

} // namespace qv
