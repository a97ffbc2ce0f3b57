#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The board a game is played on: its size, premium squares, start square,
// rack size and full-rack bonus.
//
// A layout file, one item a line (blanks around fields do not count; a line
// starting with # is a comment):
//   size 15          the board is 15 by 15 (2 to 26: columns are lettered)
//   rack 7           tiles on a rack (1 to the size)
//   bonus 50         points for placing a whole rack in one play
//   start 8H         the start square, row then column; default: the centre
// then one line per row, one character per square (spaces between ignored):
//   .  plain   d  letter x2   t  letter x3   q  letter x4
//              D  word x2     T  word x3     Q  word x4
struct BoardLayout {
    int32_t size = 0;
    int32_t rackSize = 7;
    int32_t bonus = 50;
    int32_t startRow = 0; // 0-based
    int32_t startColumn = 0;
    std::vector<uint8_t> letterFactor; // size * size, row by row
    std::vector<uint8_t> wordFactor;

    int32_t LetterFactor(int32_t row, int32_t column) const { return letterFactor[Index(row, column)]; }
    int32_t WordFactor(int32_t row, int32_t column) const { return wordFactor[Index(row, column)]; }
    std::size_t Index(int32_t row, int32_t column) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(size) + static_cast<std::size_t>(column);
    }
};

inline constexpr int32_t kMaxBoardSize = 26;

// Reads a layout file's text. Throws qv::Error "<origin>, line <n>: <what>"
// for a line it cannot take, "<origin>: <what>" for the whole file.
BoardLayout ParseBoardLayout(std::string_view text, const std::string& origin);
// A layout named by the name of a *.board file ("classic", any case): the
// first of the folders that holds it, else the one compiled in (classic);
// or else a file path. Throws qv::Error "Unknown layout <name> (looked in
// <folder>, <folder>)" when neither, "Cannot open file <path>" for a file
// of that name that cannot be read.
BoardLayout FindBoardLayout(const std::string& nameOrPath, const std::vector<std::string>& folders);

// data/boards/classic.board as the build compiled it in.
extern const std::string_view kClassicLayoutText;

// "8H" for an across play at row 8, column H; "H8" for a down play
// (0-based row and column in).
std::string BoardCoordinate(int32_t row, int32_t column, bool across);
// Reads "8H" (row first) into 0-based row and column; false when it is not
// one, or off a board of `size`.
bool ParseRowColumn(std::string_view text, int32_t size, int32_t& row, int32_t& column);

} // namespace qv
