#pragma once
#include <cstdint>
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

// rack: tile codes, '#' a blank; rackSize: a full rack (the layout's).
// Throws qv::Error for a set without counts, and for a board and rack that
// hold more of a tile than the full bag (too many tiles, a blank typed as a
// letter the bag has no more of): one message naming each such tile.
UnseenTiles FindUnseen(const TileSet& set, const Board& board, std::string_view rack, int32_t rackSize);

} // namespace qv
