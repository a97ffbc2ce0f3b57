#pragma once
#include "engine/tiles/LetterValues.h"
#include "engine/words/PatternSearch.h"
#include "engine/words/RefineFilters.h"
#include "engine/words/SearchKind.h"
#include "engine/text/TextEncoding.h"
#include "engine/words/TileSearch.h"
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

class BoardSolver;
class Collation;
class CollationRanks;
class SearchIndex;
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

// What a search walks: the words of the list that may fit a query, in list
// order, each with its tiles. The Lexicon picks one for each query from the
// indexes it keeps; a new index is a new kind of Candidates, and no caller
// of the Lexicon changes.
class Candidates {
public:
    virtual ~Candidates() = default;
    // The next word; false at the end.
    virtual bool Next() = 0;
    // The current word as tile codes (one byte a tile).
    virtual std::string_view Codes() const = 0;
    // The current word as the list holds it.
    virtual std::string_view Word() = 0;
    // Every word given fits the query: the search need not test it.
    virtual bool Exact() const { return false; }
    // The current word's id in the anagram index; Match::kNoId elsewhere.
    virtual uint32_t Id() const { return Match::kNoId; }
};

// Every search of the program goes through here: the window's Go, the Refine
// Wizard and quorvel-find. A Lexicon holds a word-list snapshot, the tile set
// the words are played with and the letter values; from them it makes, when
// first needed, the list's coding into tiles (its encoding decided once), the
// indexes, and the points. Setting the same snapshot or set again keeps them.
//
// A search holds what it walks: an edit of the list (a new snapshot), another
// set or the Lexicon's end meanwhile do not reach it. It yields its matches
// in list order and tests a bounded number of words a step, so a window can
// turn its event loop between steps; a batch asks for every match at once.
class Lexicon {
public:
    // An empty list, the English set, the default letter values.
    Lexicon();
    Lexicon(std::shared_ptr<const std::string> words, std::shared_ptr<const TileSet> set,
            std::string_view letterValues = kDefaultLetterValues);
    ~Lexicon();
    Lexicon(const Lexicon&) = delete;
    Lexicon& operator=(const Lexicon&) = delete;

    // The joined text of a word list (WordList::Snapshot); null: empty.
    void SetWords(std::shared_ptr<const std::string> words);
    // Null: English.
    void SetTiles(std::shared_ptr<const TileSet> set);
    void SetLetterValues(std::string_view letterValues);

    const std::shared_ptr<const std::string>& Words() const { return words_; }
    const TileSet& Tiles() const { return *set_; }
    const std::shared_ptr<const TileSet>& TilesPtr() const { return set_; }
    // How the list's words are read: decided once for the whole list.
    TextEncoding Encoding() const;
    // The order of the match lists: the set's language's.
    const Collation& Order() const { return set_->Order(); }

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
        std::shared_ptr<const CodedWords> coded_;
        std::shared_ptr<const SearchIndex> index_;
        std::shared_ptr<const TileIndex> tileIndex_;
        std::unique_ptr<Candidates> walk_;
        std::optional<TileRackTest> rack_;
        std::optional<TilePatternTest> pattern_;
        bool refused_ = false;
        bool done_ = false;
    };

    // The list is coded and indexed: the next Find starts at once.
    bool Prepared() const;
    // Few searches will follow (a single query from a terminal): Find then
    // scans rather than build an index that costs more than the scan,
    // unless one is ready.
    void SetFewSearches(bool few) { few_ = few; }

    // Codes the list and builds its index first when a change made them
    // stale; progress (counting the text's bytes twice, once coding and once
    // indexing) lets a window show how far that has come, and may turn an
    // event loop: the search keeps the words it started with.
    Search Find(const SearchQuery& query, const Progress& progress = {}) const;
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
    // FindAll in the match lists' A-Z order (as SortAsMatchList gives it),
    // sorted by comparing ranks made once per snapshot: the first call ranks
    // every indexed word (about a sort key each; see RankCost), later ones
    // sort numbers. Without an index, FindAll's words sorted by their keys.
    Found FindSorted(const SearchQuery& query) const;
    // The words FindSorted would rank first; 0 once they are ranked or while
    // the list is not indexed (a search indexes it).
    std::size_t RankCost() const;
    // Ranks the indexed words on another thread, for a batch of queries
    // that will want FindSorted: its first call then waits for them (if
    // they are not made yet) instead of making them. Nothing while the list
    // is not indexed, once they are made, or when no thread can be had.
    void RankAhead() const;
    // Whether FindSorted has its ranks without waiting or making them.
    bool Ranked() const;

    // A word's points: the sum of its tiles' values; in English the letter
    // values of its letters, upper-cased. Throws qv::Error for a letter whose
    // value is not a number, or a word no tile covers.
    int64_t Points(std::string_view word) const;
    // A word's length in tiles; 0 when no tiles cover it.
    std::size_t TileCount(std::string_view word) const;

    // The words of the list, as the word tokenizer cuts them.
    std::size_t WordCount() const;
    // Every word of the list ranked once in the match lists' order, so that
    // many results sort by comparing numbers. They point into this list's
    // text and set: valid while the Lexicon keeps both (a batch).
    std::unique_ptr<CollationRanks> RankWords() const;

    // The board move generator over this list, set and values: every set
    // played as tiles (English upper-cased, so case never decides a word),
    // each tile worth its points (English: the letter values). Built on first
    // use and again after a change of the words, the set or the values; a
    // caller holding one keeps it. Throws qv::Error for a letter value that
    // is not a number.
    std::shared_ptr<const BoardSolver> Solver() const;

    // The Refine Wizard's filters over a list made of this list's words:
    // lengths in tiles, letters compared tile by tile (converted to the list's
    // tiles as the rack is), points as Points.
    std::vector<std::string> HighestPoints(WordSource& source, const RefineTurn& turn) const;
    std::vector<std::string> WordsOfLength(int length, WordSource& source, const RefineTurn& turn) const;
    std::vector<std::string> WordsWithLetters(RefineLetterMode mode, std::string_view letters, WordSource& source,
                                              const RefineTurn& turn) const;

private:
    // Find; listOrder false: the matches in any order (a caller that sorts).
    Search Start(const SearchQuery& query, const Progress& progress, bool listOrder) const;
    // walk: a scan will walk the coded words (their codes kept).
    std::shared_ptr<const CodedWords> Coded(const Progress& progress = {}, bool walk = false) const;
    const std::shared_ptr<const SearchIndex>& Index() const;
    // Null when the list is too large for it: searches then scan.
    std::shared_ptr<const TileIndex> Tiled(const std::shared_ptr<const CodedWords>& coded,
                                           const Progress& progress = {}) const;

    std::shared_ptr<const std::string> words_;
    std::shared_ptr<const TileSet> set_;
    std::string letterValues_;
    LetterTable letters_;
    // Made on first use after a change of the words or the set.
    mutable CodedWordsCache coded_;
    mutable std::shared_ptr<const SearchIndex> index_;
    mutable std::shared_ptr<const TileIndex> tiled_;
    // The indexed words' places in the match lists' order, by id; for tiled_.
    mutable std::shared_ptr<const WordRanks> ranks_;
    // Ranks on their way from another thread (RankAhead), for one index.
    struct Ranking;
    mutable std::shared_ptr<Ranking> ranking_;
    // ranks_ from ranking_ when it is for tiled_: waits for it unless only
    // a finished one is wanted. Whether ranks_ is there.
    bool TakeRanking(bool wait) const;
    void DropRanks() const;
    bool few_ = false;
    mutable std::shared_ptr<const BoardSolver> solver_;
};

} // namespace qv
