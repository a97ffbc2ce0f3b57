#pragma once
#include "engine/board/Board.h"
#include "engine/board/BoardLayout.h"
#include "engine/board/BoardSolver.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qv {

class TileSet;

// One word a play makes, with what it scores.
struct WordScore {
    std::string word;   // as PlayWord writes it
    int64_t score = 0;  // its tiles' points, premiums under placed tiles counted
    int32_t wordFactor = 1; // the word premiums under its placed tiles, multiplied
};

// How a play's score is made up: the main word first, then each cross-word
// in the order of the placed tiles, and the bonus for a whole rack. The
// scores and the bonus add up to the play's score, as the solver counts it.
struct PlayBreakdown {
    std::vector<WordScore> words;
    int64_t bonus = 0;
};
PlayBreakdown BreakDownPlay(const BoardPlay& play, const Board& board, const BoardLayout& layout,
                            const TileSet& set, const std::array<int64_t, 256>& points);

} // namespace qv
