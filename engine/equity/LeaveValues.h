#pragma once
#include "engine/equity/LeaveTable.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace qv {

class TileSet;

// What the tiles kept after a play are worth, in points: a table's value,
// or where there is no table (or the leave is none of the bag's, as on a
// board typed by hand) the fallback, made from the set alone:
// - each tile's worth from its count and points (common tiles are easy to
//   play, rare costly ones hard), a blank worth a bingo's share;
// - the balance of vowels and consonants, against the bag's own share;
// - a penalty for each tile kept more than once.
// Another language's table is never used: its values would keep tiles this
// set's words cannot place.
class LeaveValues {
public:
    // The fallback; points: each code's points as the board scores them.
    LeaveValues(const TileSet& set, const std::array<int64_t, 256>& points);
    // A table of the same set, with the fallback behind it.
    LeaveValues(const TileSet& set, const std::array<int64_t, 256>& points, std::shared_ptr<const LeaveTable> table);

    // The value of the leave written as tile codes ('#' a blank), any
    // order; 0 for no tiles.
    double Value(std::string_view codes) const;
    double Fallback(std::string_view codes) const;
    bool HasTable() const { return table_ != nullptr; }
    const LeaveTable* Table() const { return table_.get(); }
    int64_t Points(char code) const { return points_[static_cast<unsigned char>(code)]; }
    const std::array<int64_t, 256>& PointsArray() const { return points_; }

private:
    std::shared_ptr<const LeaveTable> table_;
    std::array<int64_t, 256> points_{};
    std::array<double, 256> worth_{};
    std::array<bool, 256> vowel_{};
    std::array<double, 256> duplicate_{}; // per copy beyond the first
    double vowelShare_ = 0.4;
};

} // namespace qv
