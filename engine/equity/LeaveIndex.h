#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class TileSet;

// Every leave of 1 to kMaxLeave tiles a full bag can give, numbered without
// a gap: the leaves of n tiles follow those of n - 1, and within a size they
// go in the order of their tiles' counts (a tile's kind is its place in the
// set, the blank last). The number is computed from the counts alone, so a
// table of values needs no leaves stored, and a leave's number is the same
// for every order of its tiles.
class LeaveIndex {
public:
    static constexpr int kMaxLeave = 6;
    // Leaves beyond this many make no table (a set of a hundred kinds of
    // tile would): the index refuses them.
    static constexpr uint64_t kMaxLeaves = 40'000'000;
    static constexpr int32_t kNoKind = -1;
    static constexpr uint32_t kNone = UINT32_MAX;

    // The set must have counts; throws qv::Error otherwise or when its
    // leaves are too many.
    explicit LeaveIndex(const TileSet& set);

    uint32_t Size() const { return size_; }
    int32_t Kinds() const { return kinds_; }
    // '#' is the blank's kind (Kinds() - 1); kNoKind for a code of no tile.
    int32_t KindOf(char code) const { return kindOf_[static_cast<unsigned char>(code)]; }
    char CodeOfKind(int32_t kind) const { return codeOf_[static_cast<std::size_t>(kind)]; }
    int32_t CountOfKind(int32_t kind) const { return count_[static_cast<std::size_t>(kind)]; }

    // The number of the leave written as tile codes ('#' a blank), in any
    // order; kNone for no tiles, more than kMaxLeave, a code of no tile or
    // more of a tile than the bag holds.
    uint32_t Rank(std::string_view codes) const;
    // The same for kinds already sorted ascending (n of them).
    uint32_t RankSorted(const uint8_t* kinds, int n) const;
    // The leave of a number, as codes in kind order.
    std::string LeaveOf(uint32_t rank) const;
    // The number of tiles of the leave of a number.
    int SizeOf(uint32_t rank) const;

private:
    int32_t kinds_ = 0;
    uint32_t size_ = 0;
    std::array<int32_t, 256> kindOf_{};
    std::vector<char> codeOf_;
    std::vector<int32_t> count_; // capped at kMaxLeave
    // ways_[i * 7 + r]: multisets of r tiles from kinds i and above.
    std::vector<uint64_t> ways_;
    // before_[(i * 7 + r) * 7 + m]: those of r tiles whose kind i comes
    // fewer than m times, the term a kind adds to the number.
    std::vector<uint32_t> before_;
    std::array<uint32_t, kMaxLeave + 2> offset_{}; // first number of each size
};

} // namespace qv
