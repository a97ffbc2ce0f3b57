#pragma once
#include "engine/board/Board.h"
#include "engine/tiles/TileNotation.h"

#include <optional>
#include <string>
#include <string_view>

namespace qv {

struct BoardLayout;
class TileSet;

// A board read from a file or a CGP string, with the rack of the player to
// move when the text gives one.
struct BoardPosition {
    Board board;
    std::optional<std::string> rack; // tile codes, '#' a blank
};

// The two ways of writing a position; both read tiles of one set, written
// as engine/tiles/TileNotation.h says (bare letters tiles of one letter,
// [CH] a tile of several, lower case a blank's tile):
//
// A board file: one line per row, one cell per square, spaces between cells
// ignored: '.' an empty square, else a tile. Empty lines and lines starting
// with # are skipped.
//
// A CGP line: the rows separated by '/', a number for a run of empty
// squares, tiles written as above; then, after a blank, the racks separated
// by '/' (tiles as above, '?' a blank), the first being the rack of the
// player to move; what follows (scores, operations) is ignored.
//
// A file whose first line that is neither empty nor a comment holds a '/' is
// read as CGP.
//
// Errors are qv::Error "<origin>, line <n>: <what>" (board file),
// "<origin>, row <n>: <what>" (CGP), with the cell when one is at fault.
BoardPosition ParseBoardText(std::string_view text, const TileSet& set, const BoardLayout& layout,
                             const std::string& origin);
BoardPosition ParseCgp(std::string_view text, const TileSet& set, const BoardLayout& layout,
                       const std::string& origin);
// Reads a file as ParseBoardText does; "Cannot open file <path>" when it
// cannot be read (only regular files are: a FIFO or a device is refused).
BoardPosition LoadBoardPosition(const std::string& path, const TileSet& set, const BoardLayout& layout);

// How a rack's letters are taken: in the notation (a CGP line, the board
// search's RACK), or as typed in the window's rack field, where letters in a
// row make the set's longest tile (CH) and spaces or brackets separate tiles.
enum class RackTyping { Notation, Joined };
// A rack typed in the window's rack field (RackTyping::Joined) read without
// throwing, for a field that checks every key: the codes (a foreign letter
// as kForeignTile), and what is wrong with them.
struct RackCheck {
    std::string codes;
    bool foreign = false; // a letter no tile covers, or no UTF-8 text
    bool tooMany = false; // more tiles than the layout's rack holds
};
RackCheck CheckBoardRack(std::string_view typed, const TileSet& set, const BoardLayout& layout);

// A rack as tile codes, '#' a blank ('?' and '#' are blanks, spaces between
// tiles ignored). Throws qv::Error "<origin>: ..." for a letter no tile
// covers, or more tiles than the layout's rack holds.
std::string ParseBoardRack(std::string_view typed, const TileSet& set, const BoardLayout& layout,
                           const std::string& origin, RackTyping typing);

// Rack tile codes as the window's rack field shows them (a rack, a leave):
// each tile's letters, a blank as '#', the glyph typed for one; spaces
// between the tiles when letters in a row would join into other tiles.
// ParseBoardRack(RackTyping::Joined) reads it back.
std::string RackText(std::string_view codes, const TileSet& set);
// The CGP line of a board and rack, read back by ParseCgp to the same ones.
std::string BoardCgp(const Board& board, const TileSet& set, std::string_view rack);

} // namespace qv
