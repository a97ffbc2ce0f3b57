#pragma once
#include "engine/board/BoardSolver.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// What a list of plays is narrowed to. Tiles are codes, so the Spanish CH
// is one tile and never C then H.
struct PlayFilter {
    enum class Where { Contains, StartsWith, EndsWith };
    Where where = Where::Contains;
    std::string tiles;       // the main word's tiles; empty: any word
    int32_t length = 0;      // the main word's tiles; 0: any
    int32_t row = -1;        // a square the main word covers; -1: any
    int32_t column = -1;
    char uses = 0;           // a tile the play places, '#' a blank; 0: any
    bool bingos = false;     // only plays that place a whole rack
    int32_t rackSize = 7;    // what a whole rack is

    bool Empty() const { return tiles.empty() && length == 0 && row < 0 && uses == 0 && !bingos; }
    bool Matches(const BoardPlay& play) const;
};

// "8H" or "H8" (either order, any case) on a board of `size`; nothing when
// the text is no square of it.
std::optional<std::pair<int32_t, int32_t>> ParseSquare(std::string_view text, int32_t size);

// Plays that differ only in which placed tiles are blanks, as one: the same
// word on the same squares (as the solver folds them; a blank standing for
// another letter makes another word, and another row). For each play, the
// index of its group's first play in the list, so with plays best first
// that is the group's best.
std::vector<uint32_t> BlankVariantGroups(const std::vector<BoardPlay>& plays);

} // namespace qv
