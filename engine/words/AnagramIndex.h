#pragma once
#include "engine/text/LargeAlloc.h"
#include "engine/text/Parallel.h"
#include "engine/text/Progress.h"
#include "engine/words/RackSearch.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Collation;
class SnapshotReader;
class SnapshotWriter;

// The words of a list as tile codes (one byte a tile, as TileSet::CodeWord
// gives them; a set that plays bytes gives the words' own bytes), found by
// their letter multiset rather than by testing every word.
//
// A word id is the word's place in the list (0-based, in the order the
// tokenizer cuts the snapshot). A word no tile covers keeps its id but is
// never an answer.
//
// Structure: an alphagram trie. Each word's codes, sorted with the list's
// most frequent code first, are a path from the root; a node lists the ids of the words whose alphagram ends there. A
// rack walks the trie with its counts and its blanks and visits only the
// multisets it can lay. The trie is one byte stream in preorder, each node a
// code, the size of its subtree (so a walk skips a branch in one step) and
// its ids inline: about 2.3 bytes a node plus 4 an id, nothing on the heap
// per word. Frequent codes first keep the common all-tiles query shallow:
// a rack of frequent letters is satisfied near the root and the rest of that
// branch taken whole. Alphagrams of more than kMaxDepth tiles stay beside the trie in a
// short list that every query tests.
//
// Answers are in list order (ids ascending), word for word those of RackTest
// and PatternTest over the same codes. Read only once built, except for
// Insert and Erase, which must not run while another thread queries: an edit
// of a shared index edits a copy, which shares the trie and copies the rest.
class AnagramIndex {
public:
    using WordId = uint32_t;
    // Deeper alphagrams are tested one by one instead of walked.
    static constexpr std::size_t kMaxDepth = 64;

    // Collects the list's words in order, then builds.
    class Builder {
    public:
        // Room for about this many codes and words (a hint).
        void Reserve(std::size_t codes, std::size_t words);
        // The next word's codes; empty when no tile covers it.
        void Add(std::string_view codes);
        // The words another builder collected, as the words after these
        // (so a list can be read in parts at once).
        void Append(Builder&& later);
        // A list of kTwoThreadsFrom words or more builds on two threads
        // (Auto), with the same result. progress counts thousandths, reported
        // from the calling thread a few milliseconds apart at most.
        AnagramIndex Build(Threads threads = Threads::Auto, const Progress& progress = {});
        static constexpr std::size_t kTwoThreadsFrom = std::size_t{1} << 17;

    private:
        LargeString codes_;                // each word's codes
        LargeVector<uint32_t> start_{0}; // word k: codes_[start_[k], start_[k + 1])
        std::size_t uses_[256] = {};     // how often each code occurs
    };

    AnagramIndex() = default;

    // Ids run from 0 to WordCount() - 1.
    std::size_t WordCount() const { return count_; }
    // The memory the index holds.
    std::size_t Bytes() const;

    struct RackHits {
        std::vector<WordId> words;   // ascending
        std::vector<WordId> perfect; // ascending: the words of as many tiles as the rack
    };
    // The words that fit a coded rack ('#' a blank): Rack, those laid from its
    // tiles and blanks; AllTiles, those holding every tile of it. Perfect
    // matches have as many tiles as the rack has codes, '#' included.
    //
    // AllTiles answers can be most of the list (a rack of one vowel). The
    // walk takes a branch whole once it holds every rack tile, and leaves a
    // branch as soon as its codes pass a rack tile still missing (alphagrams
    // are sorted). So it costs the answers plus the nodes on the way to them,
    // at most the whole trie: little for frequent letters, which are found
    // near the root, and up to a walk of most of the trie for a rare one
    // (a Z), whose answers are few. Blanks give AllTiles no work. A rack with
    // a space (a set that plays bytes) follows RackTest's rule for spaces by
    // testing every alphagram.
    // unordered: the ids come in no particular order (a caller that sorts
    // them its own way).
    RackHits Rack(std::string_view rack, SearchKind kind, bool unordered = false) const;

    // Ascending ids of the words that may fit PatternTest(rack, pattern,
    // maxLength): every word it accepts is among them. A candidate holds the
    // pattern's literal characters, and its other tiles come from the rack,
    // its blanks or the pattern's classes; PatternTest then decides each.
    std::vector<WordId> PatternCandidates(std::string_view rack, std::string_view pattern, std::size_t maxLength,
                                          bool unordered = false) const;

    // Follows an edit of the list: a word inserted at `at` (later ids move up
    // one), or the word at `at` erased (later ids move down one). Costs one
    // pass over an id table (4 bytes a word, made at the first edit) and
    // leaves the trie alone: the edited words are tested one by one at each
    // query until the next build.
    void Insert(WordId at, std::string_view codes);
    void Erase(WordId at);
    // Words added since the build (the next build folds them in).
    std::size_t Added() const { return added_.size(); }

    // An index as built (no edit since) writes its tables as three sections
    // of a kept file: its fields, the trie and the long alphagrams.
    bool Saveable() const { return now_.empty() && added_.empty(); }
    void Save(SnapshotWriter& w, std::string& scratch) const;
    // The index in those sections, its trie where the file lies: nothing
    // unless every table is one a query may trust (ranks a permutation, a
    // trie whose every node and id lies inside it, no deeper than
    // kMaxDepth, ids below the count).
    static std::optional<AnagramIndex> Load(SnapshotReader& r);

private:
    struct Query;
    struct Loose {
        WordId id;
        std::string alpha;
    };
    template <typename Emit>
    void Walk(Query& q, Emit&& emit) const;
    template <typename Emit>
    void WalkNodes(Query& q, const uint8_t* p, const uint8_t* end, std::size_t depth, Emit& emit) const;
    template <typename Emit>
    void WalkNeeds(const uint8_t* needs, std::size_t count, const uint8_t* p, const uint8_t* end, std::size_t depth,
                   Emit& emit) const;
    template <typename Emit>
    void TakeSubtree(const uint8_t* p, const uint8_t* end, std::size_t depth, Emit& emit) const;
    // Ids of the trie (as built) as they are now; kGone for erased words.
    WordId Now(WordId built) const { return now_.empty() ? built : now_[built]; }
    void SortIds(std::vector<WordId>& ids) const;
    // Codes as the trie orders them (0 the most frequent), and back.
    std::string Ranked(std::string_view codes) const;
    uint8_t RankOf(char code) const { return rank_[static_cast<uint8_t>(code)]; }

    static constexpr WordId kGone = static_cast<WordId>(-1);

    uint8_t rank_[256] = {};     // code -> rank; a permutation
    char codeOf_[256] = {};      // rank -> code
    // The preorder stream; shared by the copies an edit makes.
    std::shared_ptr<const ReadOnlyArray<char>> trie_ = std::make_shared<const ReadOnlyArray<char>>();
    std::vector<Loose> long_;    // alphagrams deeper than kMaxDepth, by id
    std::size_t count_ = 0;      // words in the list now
    std::size_t built_ = 0;      // words when built
    std::vector<WordId> now_;    // after an edit: id now of each built id
    std::vector<Loose> added_;   // inserted since the build, ids as now
};

// Every word of a list ranked in a collation once, so that answers sort A-Z
// by comparing numbers. Sorting gives what SortAsMatchList gives: ascending
// by collation key, equal keys in the order they came (ids ascending).
class WordRanks {
public:
    WordRanks() = default;
    // words[id]: the word's bytes as the list holds them. stop: see StopFlag.
    WordRanks(const std::vector<std::string_view>& words, const Collation& coll, const StopFlag* stop = nullptr);

    // The ranks after one word was inserted at id `at` (word: its bytes) or
    // the word at `at` erased; wordAfter(id) gives the words as they are
    // after the edit. A search for the new word's place, and one pass.
    template <typename WordAfter>
    static WordRanks Edited(const WordRanks& from, bool insert, AnagramIndex::WordId at, std::string_view word,
                            const WordAfter& wordAfter, const Collation& coll);

    // The word's place in A-Z order: no two words share one (equal keys
    // take their places in id order).
    uint32_t Rank(AnagramIndex::WordId id) const { return ranks_[id]; }
    // Ids (any order in, A-Z out). Many ids go by radix passes over the
    // ranks: an answer of thousands of words costs a few passes, not a
    // comparison sort.
    void Sort(std::vector<AnagramIndex::WordId>& ids) const;
    std::size_t Bytes() const { return ranks_.capacity() * sizeof(uint32_t); }
    std::size_t size() const { return ranks_.size(); }

    // The ranks as two sections of a kept file: their count, the ranks.
    void Save(SnapshotWriter& w) const;
    // The ranks in those sections, where the file lies: nothing unless they
    // are a permutation of the `count` ids.
    static std::optional<WordRanks> Load(SnapshotReader& r, std::size_t count);

private:
    // The place the word inserted at `at` takes among the ranks.
    uint32_t PlaceOf(AnagramIndex::WordId at, std::string_view word,
                     const std::function<std::string_view(AnagramIndex::WordId)>& oldWord, const Collation& coll) const;
    void Shift(bool insert, AnagramIndex::WordId at, uint32_t rank);

    ReadOnlyArray<uint32_t> ranks_; // a permutation of 0 .. size - 1
    unsigned bits_ = 0;           // of the largest rank
};

template <typename WordAfter>
WordRanks WordRanks::Edited(const WordRanks& from, bool insert, AnagramIndex::WordId at, std::string_view word,
                            const WordAfter& wordAfter, const Collation& coll)
{
    WordRanks to;
    to.ranks_ = from.ranks_;
    uint32_t rank = insert ? 0 : from.ranks_[at];
    if (insert)
        rank = from.PlaceOf(at, word, [&](AnagramIndex::WordId old) { return wordAfter(old < at ? old : old + 1); },
                            coll);
    to.Shift(insert, at, rank);
    return to;
}

} // namespace qv
