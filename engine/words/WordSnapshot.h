#pragma once
#include "engine/text/Progress.h"
#include "engine/text/TextEncoding.h"
#include "engine/tiles/LetterValues.h"
#include "engine/words/TileIndex.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace qv {

class BoardWords;
class CodedWords;
class TileSet;
class WordRanks;

// What a word list is prepared from: its joined text (WordList::Snapshot),
// the tile set its words are played with, the letter values, and whether
// the board plays the names and abbreviations the list marks by capitals
// (see BoardWords).
struct SnapshotSource {
    std::shared_ptr<const std::string> text; // null: an empty list
    std::shared_ptr<const TileSet> set;      // null: English
    std::string letterValues = kDefaultLetterValues;
    bool properNouns = false;
};

// The parts a snapshot is made with. The window wants them all; a single
// query from a terminal wants none (it scans), a board query the board.
struct SnapshotParts {
    bool index = true; // the anagram index, with the way back to each word
    bool ranks = true; // every indexed word's place in A-Z order (needs index)
    bool board = true; // the board's word graph
    bool scan = false; // every word's codes kept, for searches without an index
    // A single query: a scan costs less than any index.
    static SnapshotParts Scan() { return {false, false, false, true}; }
    static SnapshotParts Board() { return {false, false, true, false}; }
    // The windows: Go walks the index, Find plays the board; the match
    // lists sort themselves, so no ranks.
    static SnapshotParts Window() { return {true, false, true, false}; }
    static SnapshotParts All() { return {}; }
};

// One word list prepared for every search: its words and their tile codes
// (one coding rule for the word search and the board alike), the anagram
// index, the A-Z ranks, the board's word graph and the tiles' points.
//
// Immutable once built and shared as shared_ptr<const WordSnapshot>: any
// thread may read it while another builds the next one. A search holds the
// snapshot it started with, so an edit, another set or an Open never reach
// it.
class WordSnapshot {
public:
    // Builds the parts asked for on the calling thread and helpers of its
    // own. Parts of `reuse` still true of `source` (the same text and set;
    // for the board, the same properNouns too) are taken over rather than
    // built again. progress: thousandths of the
    // whole, from the calling thread only. Throws Stopped when stop is set,
    // qv::Error for a list too large for a part. wordsReady, when the board
    // is still being built once the word search's parts are done, gets a
    // snapshot of those parts alone (from the calling thread), so searches
    // need not wait for the board.
    using Early = std::function<void(std::shared_ptr<const WordSnapshot>)>;
    static std::shared_ptr<const WordSnapshot> Build(const SnapshotSource& source, SnapshotParts parts = {},
                                                     const WordSnapshot* reuse = nullptr,
                                                     const Progress& progress = {}, const StopFlag* stop = nullptr,
                                                     const Early& wordsReady = {});
    // One line inserted into or erased from the list.
    using LineEdit = TileIndex::LineEdit;
    // The snapshot of `text`, which is `from`'s list after the edit: its
    // coding, index and ranks follow the edit in passes over the ids rather
    // than being built (the index's trie stays from's, shared), and the board
    // is built anew once wordsReady has had the rest. Null when the edit
    // cannot be followed so (a list with quotes, a word that changes the
    // coding, a snapshot without an index): the caller builds.
    static std::shared_ptr<const WordSnapshot> Edited(const WordSnapshot& from, std::shared_ptr<const std::string> text,
                                                      const LineEdit& edit, SnapshotParts parts,
                                                      const Progress& progress = {}, const StopFlag* stop = nullptr,
                                                      const Early& wordsReady = {});
    // The same words with more parts (a board query after word queries).
    std::shared_ptr<const WordSnapshot> With(SnapshotParts parts, const Progress& progress = {},
                                             const StopFlag* stop = nullptr) const;
    // An empty English list, ready.
    static std::shared_ptr<const WordSnapshot> Empty();

    const std::shared_ptr<const std::string>& Text() const { return text_; }
    const TileSet& Tiles() const { return *set_; }
    const std::shared_ptr<const TileSet>& TilesPtr() const { return set_; }
    const std::string& LetterValues() const { return letterValues_; }
    // The board plays names and abbreviations (SnapshotSource::properNouns).
    bool ProperNouns() const { return properNouns_; }
    // How the list's words are read: decided once for the whole list.
    TextEncoding Encoding() const;
    const CodedWords& Coded() const { return *coded_; }
    const std::shared_ptr<const CodedWords>& CodedPtr() const { return coded_; }
    // Null when not asked for, or the list is too large for an index.
    const std::shared_ptr<const TileIndex>& Index() const { return index_; }
    const std::shared_ptr<const WordRanks>& Ranks() const { return ranks_; }
    const std::shared_ptr<const BoardWords>& Board() const { return board_; }
    // The parts this snapshot holds (an index the list is too large for
    // counts as held: asking again would not make it).
    bool Has(SnapshotParts parts) const;

    // The value of each tile code: English takes A-Z from the letter values.
    const std::array<int64_t, 256>& TilePoints() const { return tilePoints_; }
    // Why a tile has no value (a letter value that is not a number); empty
    // when every tile has one. The board refuses to score without them.
    const std::string& PointsError() const { return pointsError_; }
    // A word's points: the sum of its tiles' values; in English the letter
    // values of its letters, upper-cased. Throws qv::Error for a letter whose
    // value is not a number, or a word no tile covers.
    int64_t Points(std::string_view word) const;

    // What the parts cost: bytes held beside the list's text.
    std::size_t Bytes() const;

    WordSnapshot(const WordSnapshot&) = delete;
    WordSnapshot& operator=(const WordSnapshot&) = delete;
    ~WordSnapshot();

private:
    WordSnapshot();
    // Points from the set and the letter values.
    void SetPoints();
    // A snapshot of the same words without the board.
    std::shared_ptr<const WordSnapshot> WordsOnly() const;

    std::shared_ptr<const std::string> text_;
    std::shared_ptr<const TileSet> set_;
    std::string letterValues_;
    bool properNouns_ = false;
    LetterTable letters_{kDefaultLetterValues};
    std::shared_ptr<const CodedWords> coded_;
    std::shared_ptr<const TileIndex> index_;
    std::shared_ptr<const WordRanks> ranks_;
    std::shared_ptr<const BoardWords> board_;
    bool indexAsked_ = false; // an index was asked for (null: too large)
    std::array<int64_t, 256> tilePoints_{};
    std::string pointsError_;
};

} // namespace qv
