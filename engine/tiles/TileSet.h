#pragma once
#include "engine/text/TextEncoding.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace qv {

class Collation;

// One tile of a set: its letters (UTF-8, upper case), its points and how
// many of it a full bag holds (0 for a set without counts).
struct Tile {
    std::string letters;
    int32_t points = 0;
    int32_t count = 0;
};

// English: the name of the set that needs no file, as the settings keep it
// and the menu and quorvel-find take it.
inline constexpr const char* kEnglishTileSet = "English";

// A rack, pattern or letters piece that no tile covers. No coded word holds
// it, so a pattern with it finds nothing and a rack carries it as a tile that
// no word uses.
inline constexpr char kForeignTile = '\x01';

// The tiles a game is played with.
//
// A word is played as tiles: upper-cased (Unicode simple case mapping), then
// folded (a letter on no tile written as the letters of tiles: A for Á, SS
// for ß), then split into tiles by the longest tile that matches at each
// position, left to right. A word with anything that neither a tile nor a fold
// covers is never a match.
//
// Coded, a word is one byte per tile. The codes keep the meaning of the
// pattern classes: a tile of letters has a code among A-Z and a-z, a tile of
// digits one among 0-9, any other tile one from 0x80 up; space, '#', '?', '*',
// '@', '$' and '~' are never codes. So the byte searches run unchanged over
// coded words, racks and patterns.
//
// The English set (the letters A to Z with no points of their own) takes
// its points from the letter values of the settings, and plays every
// character as a tile of its own (CodedWords codes it).
class TileSet {
public:
    // The English set as data/tiles/english.tiles describes it, compiled in:
    // needs no file.
    static TileSet English();

    const std::string& EnglishName() const { return englishName_; }
    const std::string& OwnName() const { return ownName_; }
    // The ICU locale of the set's language ("es", "ca").
    const std::string& Locale() const { return locale_; }
    // The language writes every noun with a capital ("nouns capitalised"
    // in its file): a capital at a word's start marks no name there.
    bool CapitalisesNouns() const { return capitalisesNouns_; }
    // The file the set was read from; empty for English().
    const std::string& Path() const { return path_; }
    // Points come from the letter values and every character is a tile
    // (English): only the engine's coding asks.
    bool PlaysBytes() const { return bytes_; }
    // A hash of the set's definition as it was read (its file's text): two
    // sets with one fingerprint code every word alike. 0 for a set made
    // otherwise.
    uint64_t Fingerprint() const { return fingerprint_; }
    const std::vector<Tile>& Tiles() const { return tiles_; }

    // The full bag: every tile's count, the blanks and the exchange rule.
    // A set without counts (a user's file may give none) plays for score
    // and values leaves by the fallback; it has no game to play out.
    bool HasCounts() const { return counts_; }
    int32_t Blanks() const { return blanks_; }
    int32_t CountOf(char code) const { return countOfCode_[static_cast<unsigned char>(code)]; }
    // Tiles of a full bag, blanks included.
    int32_t BagTiles() const;
    // The exchange rule: an exchange of the whole rack needs a bag of
    // ExchangeMinBag() tiles, unless the set exchanges up to what the bag
    // holds (ExchangeUpToBag()). The most tiles that may be exchanged from
    // a rack of `rack` tiles with `bag` tiles in the bag; 0: none.
    int32_t ExchangeMinBag() const { return exchangeMin_; }
    bool ExchangeUpToBag() const { return exchangeUpToBag_; }
    int32_t MaxExchange(int32_t bag, int32_t rack) const;

    // The code of a tile (index into Tiles()) and back: the tile's letters,
    // empty for a byte that is no tile's code.
    char CodeOf(std::size_t tile) const { return code_[tile]; }
    // The tile (index into Tiles()) of a code; -1 for a byte that is none.
    int32_t TileOf(char code) const { return tileOfCode_[static_cast<unsigned char>(code)]; }
    std::string_view LettersOf(char code) const;

    // The coding below always follows the tiles (upper-casing, folds, longest
    // tile); for English, CodedWords codes the characters instead.
    //
    // A word of a list read in `encoding`, as tile codes; false when it has
    // anything no tile or fold covers (or is empty).
    bool CodeWord(std::string_view bytes, TextEncoding encoding, std::string& codes) const;
    // A typed rack (UTF-8): tile codes, '#' for each blank; spaces and control
    // characters separate tiles ("C H" is C and H, "CH" the CH tile); a
    // character no tile covers gives kForeignTile.
    std::string CodeRack(std::string_view typed) const;
    // A typed pattern (UTF-8) ready for PatternTest: '.' and '?' become '?',
    // '_' and '*' become '*', '#', '@', '$' and '~' stay classes; letters
    // between them are split as a rack's are.
    std::string CodePattern(std::string_view typed) const;
    // Refine letters (UTF-8): split as a rack, '#' being no blank but a
    // character no tile covers.
    std::string CodeLetters(std::string_view typed) const;

    // Sum of the tiles' values of a coded word.
    int64_t Points(std::string_view codes) const;

    // A field's text upper-cased on leaving it and on Go: a-z always (as
    // without tile sets), and every letter whose upper case is a letter of the
    // set's tiles or folds (ñ -> Ñ in Spanish). UTF-8 in and out.
    std::string UpperCaseField(std::string_view typed) const;

    // How matches are ordered: the collation of the set's language; the
    // user's collation for the English set, as without tile sets.
    const Collation& Order() const;

private:
    friend TileSet ParseTileSet(std::string_view text, const std::string& origin);
    friend TileSet LoadTileSet(const std::string& path);

    // The letters A to Z, a tile each without points, every character played
    // as a tile of its own: what a set file without points gets, its names
    // still to be given.
    static TileSet LettersAToZ();

    struct Piece {
        std::u32string rest; // the characters after the first
        char code = 0;
    };
    struct FoldPiece {
        std::u32string rest;
        std::u32string to;
    };

    const std::vector<Piece>* TilesFrom(char32_t first) const;
    const std::vector<FoldPiece>* FoldsFrom(char32_t first) const;
    // Upper-cased characters folded into out.
    void Fold(const std::u32string& in, std::u32string& out) const;
    // Splits folded text into codes; a character no tile covers fails the
    // whole text (strict) or gives kForeignTile.
    bool Split(const std::u32string& text, std::string& out, bool strict) const;
    // Splits typed text into codes; `meta` says which characters are kept
    // as they are (after `map`).
    template <typename Meta>
    std::string CodeTyped(std::string_view typed, Meta meta) const;
    // The code points below 0x800 that code alone, whatever stands around
    // them (their upper case is a tile of one letter that starts no longer
    // tile or fold, or folds to such a letter), and CodeWord's path for
    // words made of them only.
    void FindSimple();
    bool CodeSimple(std::string_view bytes, TextEncoding encoding, std::string& codes) const;

    std::string englishName_, ownName_, locale_, path_;
    bool bytes_ = false;
    uint64_t fingerprint_ = 0;
    std::vector<Tile> tiles_;
    std::vector<char> code_;                       // per tile
    std::array<int16_t, 256> tileOfCode_{};        // -1: no tile
    std::array<int32_t, 256> pointsOfCode_{};
    std::array<int32_t, 256> countOfCode_{};
    bool counts_ = false;
    bool exchangeUpToBag_ = false;
    bool capitalisesNouns_ = false;
    int32_t blanks_ = 0;
    int32_t exchangeMin_ = 7;
    std::unordered_map<char32_t, std::vector<Piece>> tilesFrom_;     // longest first
    std::unordered_map<char32_t, std::vector<FoldPiece>> foldsFrom_; // longest first
    std::unordered_set<char32_t> alphabet_;        // letters of tiles and fold sources
    std::shared_ptr<const Collation> order_;       // null: the user's
    std::array<char, 0x800> simple_{};             // 0: not simple
};

} // namespace qv
