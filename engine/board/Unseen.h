#pragma once
#include "base/Error.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Board;
class TileSet;

// The tiles the player to move does not see: the full bag less the tiles on
// the board and on the rack. They are in the bag or on the opponent's rack,
// which holds a full rack while there are that many, and all of them at the
// end of the game.
struct UnseenTiles {
    std::vector<int32_t> counts; // per tile of the set (index into Tiles())
    int32_t blanks = 0;
    int32_t tiles = 0;      // all, blanks included
    int32_t vowels = 0;     // lettered tiles that are vowels (IsVowelTile)
    int32_t consonants = 0; // the other lettered tiles
    int32_t opponentRack = 0;
    int32_t bag = 0; // tiles less opponentRack
};

// A tile the board and rack hold more of than the full bag.
struct OverfullTile {
    bool blank = false;
    std::string letters; // the set's letters for it; "" for the blank
    int32_t seen = 0;
    int32_t inBag = 0; // in the full bag
};

// The board and rack hold more of some tiles than the full bag: each such
// tile, in the set's order, the blank last. The message names them in
// English (the terminal tool's); a window says them in its own language.
class TooManyTiles : public Error {
public:
    TooManyTiles(const std::string& setName, std::vector<OverfullTile> over);
    const std::vector<OverfullTile>& Over() const { return over_; }
    // A lettered tile is over: maybe a blank typed as a letter.
    bool LetterOver() const;

private:
    std::vector<OverfullTile> over_;
};

// rack: tile codes, '#' a blank; rackSize: a full rack (the layout's).
// Throws qv::Error for a set without counts, and TooManyTiles for a board and
// rack that hold more of a tile than the full bag (too many tiles, a blank
// typed as a letter the bag has no more of).
UnseenTiles FindUnseen(const TileSet& set, const Board& board, std::string_view rack, int32_t rackSize);

} // namespace qv
