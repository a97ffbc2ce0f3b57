#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qv {

class TileSet;

// Tiles written as text, one rule for reading and for writing: a tile of one
// letter is that letter; a tile of several letters is in brackets ([CH],
// [L·L]). Bare letters are so always tiles of one letter each: C H apart
// never read as the CH tile. A blank's tile is written in lower case; on a
// rack a blank is '?' ('#' is read as one too). Boards, CGP lines, racks
// and the board search's answers all use it.

// A tile's letters, lower case for a blank: as it reads in a word.
std::string TileLetters(char code, bool blank, const TileSet& set);
// A tile in the notation: its letters, in brackets when several.
std::string TileNotation(char code, bool blank, const TileSet& set);
// Words shown to a reader (the window's lists) take letters; what may be
// read back (boards, racks, the board search's answers), the notation.
enum class TileWriting { Letters, Notation };
inline std::string TileText(char code, bool blank, const TileSet& set, TileWriting how)
{
    return how == TileWriting::Notation ? TileNotation(code, blank, set) : TileLetters(code, blank, set);
}
// Rack codes ('#' a blank) in the notation, '?' a blank.
std::string RackNotation(std::string_view codes, const TileSet& set);
// A rack's tiles one by one: each tile's letters (no brackets), "?" a blank.
std::vector<std::string> RackTiles(std::string_view codes, const TileSet& set);

// Reads the notation.
class TileReader {
public:
    explicit TileReader(const TileSet& set);

    struct Cell {
        char code = 0;
        bool blank = false;
    };
    // The tile written at text[i] (a letter, or letters in brackets), i moved
    // past it. Throws qv::Error with the reason (no position): text not
    // UTF-8, '[' without ']', "[]", upper and lower case mixed, no tile.
    Cell Next(std::string_view text, std::size_t& i) const;
    // A rack: tiles as above in either case (a lower case letter is still
    // the tile), '?' and '#' blanks, spaces and tabs between them ignored; a
    // bare letter on no tile is played as its fold (A for Á) when the set
    // has one. Tile codes, '#' a blank; throws qv::Error with the reason.
    std::string Rack(std::string_view text) const;

private:
    Cell Lookup(const std::u32string& letters, bool rack) const;

    const TileSet& set_;
    std::unordered_map<std::string, char> byLetters_; // upper case
    std::size_t longest_ = 0;                         // code points
};

} // namespace qv
