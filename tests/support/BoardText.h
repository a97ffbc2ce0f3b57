#pragma once
// A board as a board file writes it, one line per row: for tests that read a
// board back, or show one that went wrong.
#include "engine/board/Board.h"
#include "engine/board/BoardPosition.h"
#include "engine/tiles/TileSet.h"

#include <cstdint>
#include <string>

namespace qvtest {

inline std::string BoardText(const qv::Board& board, const qv::TileSet& set)
{
    std::string out;
    for (int32_t r = 0; r < board.Size(); ++r) {
        for (int32_t c = 0; c < board.Size(); ++c) {
            const qv::BoardCell& cell = board.At(r, c);
            out += cell.Empty() ? "." : qv::TileNotation(cell.code, cell.blank, set);
        }
        out += '\n';
    }
    return out;
}

} // namespace qvtest
