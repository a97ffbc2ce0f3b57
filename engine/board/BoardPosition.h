#pragma once
#include "engine/board/Board.h"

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

// The two ways of writing a position; both read tiles of one set:
//
// A board file: one line per row, one cell per square, spaces between cells
// ignored: '.' an empty square, a tile's letter in upper case, a blank's tile
// in lower case, a tile of several letters inside brackets ([CH], [ch] for a
// blank). Empty lines and lines starting with # are skipped.
//
// A CGP line: the rows separated by '/', a number for a run of empty
// squares, tiles written as above; then, after a blank, the racks separated
// by '/' ('?' a blank), the first being the rack of the player to move; what
// follows (scores, operations) is ignored.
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

// A typed rack as tile codes, '#' a blank ('?' and '#' are blanks, brackets
// may hold a tile of several letters, spaces separate tiles). Throws
// qv::Error "<origin>: ..." for a letter no tile covers, or more tiles than
// the layout's rack holds.
std::string ParseBoardRack(std::string_view typed, const TileSet& set, const BoardLayout& layout,
                           const std::string& origin);
// The same read without throwing, for a field that checks every key: the
// codes (a foreign letter as kForeignTile), and what is wrong with them.
struct RackCheck {
    std::string codes;
    bool foreign = false; // a letter no tile covers, or no UTF-8 text
    bool tooMany = false; // more tiles than the layout's rack holds
};
RackCheck CheckBoardRack(std::string_view typed, const TileSet& set, const BoardLayout& layout);

// One tile as a cell writes it: upper case, lower case for a blank, brackets
// around several letters when `brackets`.
std::string TileText(char code, bool blank, const TileSet& set, bool brackets);
// Rack tile codes as the rack field shows them (a rack, a leave): each tile's
// letters, a blank as '#', the glyph typed for one.
std::string RackText(std::string_view codes, const TileSet& set);
// The CGP line of a board and rack, read back by ParseCgp to the same ones.
std::string BoardCgp(const Board& board, const TileSet& set, std::string_view rack);

} // namespace qv
