#pragma once
#include "engine/Progress.h"
#include "engine/LetterValues.h"
#include "engine/PatternSearch.h"
#include "engine/RackSearch.h"
#include "engine/RefineFilters.h"
#include "engine/SearchIndex.h"
#include "engine/TextEncoding.h"
#include "engine/TileSet.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The words of a joined word-list text (a WordList snapshot) as a tile set
// plays them, coded once so that every search runs over tile codes.
//
// Memory: one byte per tile plus one per word, and a position in the text
// every 64 words; a word's bytes are found again in the text when it matches.
// A set that plays bytes (English) codes nothing: its words are the text's
// own, cut by the word tokenizer as without tile sets.
class CodedWords {
public:
    // progress counts the text's bytes.
    CodedWords(std::shared_ptr<const std::string> text, std::shared_ptr<const TileSet> set,
               const Progress& progress = {});
    CodedWords(const CodedWords&) = delete;
    CodedWords& operator=(const CodedWords&) = delete;

    const TileSet& Set() const { return *set_; }
    const std::shared_ptr<const TileSet>& SetPtr() const { return set_; }
    const std::shared_ptr<const std::string>& Text() const { return text_; }
    // How the words' bytes are read: decided once for the whole list.
    TextEncoding Encoding() const { return encoding_; }
    // Bytes held beside the text: codes, lengths and positions.
    std::size_t ExtraBytes() const;

    // Walks the words in list order. For a set that plays bytes, every word
    // of the tokenizer; for the others, the words its tiles cover.
    class Cursor {
    public:
        explicit Cursor(const CodedWords& words);
        // The next word; false at the end.
        bool Next();
        // The word as tiles (one byte a tile); its bytes for a set that
        // plays bytes.
        std::string_view Codes() const { return codes_; }
        // The word's bytes as the list holds them.
        std::string_view Word();

    private:
        const CodedWords& w_;
        std::string_view text_;
        std::size_t pos_ = 1;       // tokenizer position (bytes sets; finding a word)
        std::size_t at_ = 0;        // offset into codes_ buffer
        std::size_t index_ = 0;     // index of the next word of the text
        std::size_t current_ = 0;   // index of the current word
        std::string_view codes_;
        std::string_view word_;
        bool wordKnown_ = false;
        // The last word found in the text: the next one is found from there.
        std::size_t foundIndex_ = static_cast<std::size_t>(-1);
        std::size_t foundPos_ = 0;
    };

private:
    static constexpr std::size_t kStride = 64;

    std::shared_ptr<const std::string> text_;
    std::shared_ptr<const TileSet> set_;
    TextEncoding encoding_ = TextEncoding::Utf8;
    // Per word of the text, in order: its tile count (one byte; 255 is
    // followed by four bytes of count), then its codes. A count of 0: no
    // tiles cover the word.
    std::string codes_;
    // Tokenizer position of word k * kStride.
    std::vector<std::size_t> positions_;
};

// The coded list for the current snapshot and set: built again only when the
// word list changed (a new snapshot, after Open, Add or Del) or the set did.
class CodedWordsCache {
public:
    std::shared_ptr<const CodedWords> For(const std::shared_ptr<const std::string>& snapshot,
                                          const std::shared_ptr<const TileSet>& set);
    void Clear() { coded_.reset(); }

private:
    std::shared_ptr<const CodedWords> coded_;
};

// The rack test under a set, on CodedWords::Cursor::Codes(). A set that plays
// bytes runs RackTest on the rack as typed, converted to the list's encoding
// (a Latin-1 list is compared in Latin-1).
class TileRackTest {
public:
    // Nothing when the rack holds a letter the list's encoding cannot hold
    // (a set that plays bytes over a Latin-1 list): the caller beeps.
    static std::optional<TileRackTest> Make(const CodedWords& words, std::string_view typedRack, RackMode mode);
    bool operator()(std::string_view codes) const { return test_(codes); }
    // Words of this many tiles are perfect matches (blanks counted; for a set
    // that plays bytes, every byte of the rack as today).
    std::size_t RackTiles() const { return rack_.size(); }
    const std::string& CodedRack() const { return rack_; }
    // For a set that plays bytes: the search index's filter for this rack.
    WordFilter BytesFilter() const { return WordFilter::ForRack(rack_, mode_); }

private:
    TileRackTest(std::string rack, RackMode mode);
    std::string rack_;
    RackMode mode_;
    RackTest test_;
};

// The pattern test under a set; maxLength counts tiles. A set that plays
// bytes converts the pattern and trims the rack exactly as without tile sets.
class TilePatternTest {
public:
    static std::optional<TilePatternTest> Make(const CodedWords& words, std::string_view typedRack,
                                               std::string_view typedPattern, std::size_t maxLength);
    bool operator()(std::string_view codes) const { return test_(codes); }
    // For a set that plays bytes: the search index's filter for this query.
    WordFilter BytesFilter() const { return WordFilter::ForPattern(rack_, pattern_, maxLength_); }

private:
    TilePatternTest(std::string rack, std::string pattern, std::size_t maxLength);
    std::string rack_;    // trimmed (bytes) or coded (tiles)
    std::string pattern_; // converted: '?' a square, '*' a run
    std::size_t maxLength_;
    PatternTest test_;
};

// Whole searches without a turn of the event loop between words (the
// command-line tool, tests). Words in list order, duplicates kept; a refused
// rack or pattern (see Make) gives nothing.
struct TileMatches {
    std::vector<std::string> words;
    std::vector<std::string> perfect; // rack searches: the words of RackTiles() tiles
    bool refused = false;
};
TileMatches SearchRackTiles(const CodedWords& words, std::string_view typedRack, RackMode mode);
TileMatches SearchPatternTiles(const CodedWords& words, std::string_view typedRack, std::string_view typedPattern,
                               std::size_t maxLength);

// The points of a word of the list (its bytes) under a set: the sum of its
// tiles' values; for a set that plays bytes, the letter values as without
// tile sets (with their conversion error). A word no tile covers raises
// qv::Error "<word> cannot be laid with the <set> tiles".
class TilePoints {
public:
    TilePoints(std::shared_ptr<const TileSet> set, TextEncoding encoding, std::string_view letterValues);
    int64_t operator()(std::string_view word) const;

private:
    std::shared_ptr<const TileSet> set_;
    TextEncoding encoding_;
    LetterTable letters_;
};

// The refine filters under a set: lengths in tiles, letters compared tile by
// tile ("starting with C" does not select CHICO in Spanish). A set that plays
// bytes runs WordsOfLength and WordsWithLetters unchanged. Items no tile
// covers are never selected.
std::vector<std::string> TileWordsOfLength(const TileSet& set, TextEncoding encoding, int length,
                                           WordSource& source, const RefineTurn& turn);
std::vector<std::string> TileWordsWithLetters(const TileSet& set, TextEncoding encoding, RefineLetterMode mode,
                                              std::string_view letters, WordSource& source,
                                              const RefineTurn& turn);

} // namespace qv
