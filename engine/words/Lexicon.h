#pragma once
#include "engine/tiles/LetterValues.h"
#include "engine/words/PatternSearch.h"
#include "engine/words/RefineFilters.h"
#include "engine/words/SearchKind.h"
#include "engine/text/TextEncoding.h"
#include "engine/words/CodedWords.h"
#include "engine/words/WordSnapshot.h"
#include "engine/tiles/TileSet.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Candidates;
class Collation;
class TileIndex;
class WordRanks;

// One search as the Find tab asks it: the rack and the pattern as typed
// (UTF-8); the Lexicon makes them into the list's tiles.
struct SearchQuery {
    SearchKind kind = SearchKind::Rack;
    std::string rack;
    std::string pattern; // Pattern: '.' a square, '_' a run of squares
    std::size_t maxLength = kPatternMaxLength; // Pattern: the longest word, in tiles
};

// A word found, as the list holds it; the view lives as long as its search.
struct Match {
    static constexpr uint32_t kNoId = static_cast<uint32_t>(-1);
    std::string_view word;
    bool perfect = false; // rack searches: the word uses every tile of the rack
    uint32_t id = kNoId;  // the word's id in the anagram index, when it came from there
};

// Every word search of the program goes through here: the window's Go, the
// Refine Wizard and quorvel-find. A Lexicon is a door to one prepared word
// list (a WordSnapshot): copying it copies a pointer, it never changes, and
// any thread may search through it while another prepares the next list.
//
// A search holds the snapshot it walks: an edit of the list, another set or
// the Lexicon's end meanwhile do not reach it. It yields its matches in list
// order and tests a bounded number of words a step, so a window can turn its
// event loop between steps; a batch asks for every match at once.
class Lexicon {
public:
    // An empty list, the English set, the default letter values.
    Lexicon();
    explicit Lexicon(std::shared_ptr<const WordSnapshot> snapshot);
    // The list prepared here and now with the parts asked for (tools, tests).
    Lexicon(std::shared_ptr<const std::string> words, std::shared_ptr<const TileSet> set,
            std::string_view letterValues = kDefaultLetterValues, SnapshotParts parts = SnapshotParts::All());

    const std::shared_ptr<const WordSnapshot>& Snapshot() const { return snapshot_; }
    // The list's joined text.
    const std::shared_ptr<const std::string>& Text() const { return snapshot_->Text(); }
    const TileSet& Tiles() const { return snapshot_->Tiles(); }
    const std::shared_ptr<const TileSet>& TilesPtr() const { return snapshot_->TilesPtr(); }
    // How the list's words are read: decided once for the whole list.
    TextEncoding Encoding() const { return snapshot_->Encoding(); }
    // The order of the match lists: the set's language's.
    const Collation& Order() const;

    class Search {
    public:
        Search(Search&&) noexcept;
        Search& operator=(Search&&) noexcept;
        ~Search();

        // The rack or pattern holds a letter the list cannot hold (English
        // over a Latin-1 list): nothing is searched, the caller refuses it.
        bool Refused() const { return refused_; }
        // Every word has been tested.
        bool Done() const { return done_; }
        // Tests at most `budget` words: true with the next match, false when
        // the budget ran out or the list ended (then Done()).
        bool Next(Match& match, std::size_t budget = std::numeric_limits<std::size_t>::max());

    private:
        friend class Lexicon;
        Search();
        std::shared_ptr<const WordSnapshot> snapshot_;
        // The words coded for a scan of a snapshot prepared for the board.
        std::shared_ptr<const CodedWords> scanned_;
        std::unique_ptr<Candidates> walk_;
        std::optional<TileRackTest> rack_;
        std::optional<TilePatternTest> pattern_;
        // A rack's answers from the index, taken whole by FindSorted.
        std::vector<uint32_t> ids_, perfectIds_;
        bool indexed_ = false;
        bool refused_ = false;
        bool done_ = false;
    };

    // Walks the snapshot's index, or scans its words when it has none.
    Search Find(const SearchQuery& query) const;
    // The whole search: the words found and, for a rack, the perfect ones,
    // in list order; nothing when refused.
    struct Found {
        std::vector<std::string_view> words;
        std::vector<std::string_view> perfect;
        bool refused = false;
        // Keeps the words' text alive.
        std::shared_ptr<const std::string> text;
    };
    Found FindAll(const SearchQuery& query) const;
    // FindAll in the match lists' A-Z order (as SortAsMatchList gives it):
    // sorted by the snapshot's ranks when it has them, by sort keys when not.
    Found FindSorted(const SearchQuery& query) const;
    // Words of this list (views into Text(), as searches give them) in A-Z
    // order: by the snapshot's ranks when it has them, else by sort keys.
    void SortAZ(std::vector<std::string_view>& words) const;

    // A word's points: the sum of its tiles' values; in English the letter
    // values of its letters, upper-cased. Throws qv::Error for a letter whose
    // value is not a number, or a word no tile covers.
    int64_t Points(std::string_view word) const { return snapshot_->Points(word); }

    // The Refine Wizard's filters over a list made of this list's words:
    // lengths in tiles, letters compared tile by tile (converted to the list's
    // tiles as the rack is), points as Points.
    std::vector<std::string> HighestPoints(WordSource& source, const RefineTurn& turn) const;
    std::vector<std::string> WordsOfLength(int length, WordSource& source, const RefineTurn& turn) const;
    std::vector<std::string> WordsWithLetters(RefineLetterMode mode, std::string_view letters, WordSource& source,
                                              const RefineTurn& turn) const;

private:
    // listOrder false: the matches in any order (a caller that sorts).
    Search Start(const SearchQuery& query, bool listOrder) const;

    std::shared_ptr<const WordSnapshot> snapshot_;
};

} // namespace qv
