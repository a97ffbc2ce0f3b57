#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qv {

// One square: empty, a tile of the set (its code), or a blank standing for a
// tile (the code it stands for, blank set).
struct BoardCell {
    char code = 0; // 0: empty; tile codes are never 0
    bool blank = false;
    bool Empty() const { return code == 0; }
};

// The tiles on a square board, row by row; rows and columns are 0-based.
class Board {
public:
    Board() = default;
    explicit Board(int32_t size) : size_(size), cells_(static_cast<std::size_t>(size) * static_cast<std::size_t>(size)) {}

    int32_t Size() const { return size_; }
    const BoardCell& At(int32_t row, int32_t column) const { return cells_[Index(row, column)]; }
    BoardCell& At(int32_t row, int32_t column) { return cells_[Index(row, column)]; }
    bool Empty(int32_t row, int32_t column) const { return At(row, column).Empty(); }
    // No tile anywhere: the first play must cover the start square.
    bool Bare() const
    {
        for (const BoardCell& c : cells_)
            if (!c.Empty())
                return false;
        return true;
    }
    bool operator==(const Board& other) const
    {
        if (size_ != other.size_)
            return false;
        for (std::size_t i = 0; i < cells_.size(); ++i)
            if (cells_[i].code != other.cells_[i].code || cells_[i].blank != other.cells_[i].blank)
                return false;
        return true;
    }

private:
    std::size_t Index(int32_t row, int32_t column) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(size_) + static_cast<std::size_t>(column);
    }
    int32_t size_ = 0;
    std::vector<BoardCell> cells_;
};

} // namespace qv
