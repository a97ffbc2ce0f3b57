#pragma once
#include "engine/text/Progress.h"
#include "engine/text/TextEncoding.h"
#include "engine/tiles/LetterValues.h"
#include "engine/words/SnapshotFile.h"
#include "engine/words/TileIndex.h"

#include <atomic>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

class BoardWords;
class CodedWords;
class TileSet;
class WordRanks;

// Where prepared parts are kept from one run to the next (a cache on disk),
// a file a part (SnapshotFile.h): a build asks it for the parts before
// building them, and a snapshot offers it what was built
// (WordSnapshot::Keep). Called from any thread.
class SnapshotStore {
public:
    virtual ~SnapshotStore() = default;
    // A kept file's bytes (mapped) and what keeps them alive; no bytes when
    // none is kept for the key. Nothing in them is trusted yet.
    struct Kept {
        std::string_view bytes;
        std::shared_ptr<const void> owner;
    };
    virtual Kept Find(const SnapshotKey& key) const = 0;
    // The file Find gave was read and used: the last to be dropped.
    virtual void Used(const SnapshotKey& key) const = 0;
    // Keeps a part's file for the key, in place of any other.
    virtual void Put(const SnapshotKey& key, const std::string& bytes) const = 0;

    // The board words kept for the key, over `set`; null when none are.
    std::shared_ptr<const BoardWords> LoadBoard(const SnapshotKey& key, const TileSet& set) const;
    void SaveBoard(const SnapshotKey& key, const BoardWords& board, const TileSet& set) const;
};

// What a word list is prepared from: its joined text (WordList::Snapshot),
// the tile set its words are played with, the letter values, and whether
// the board plays the names and abbreviations the list marks by capitals
// (see BoardWords); and where prepared parts are kept (null: nowhere),
// which changes no result.
struct SnapshotSource {
    std::shared_ptr<const std::string> text; // null: an empty list
    std::shared_ptr<const TileSet> set;      // null: English
    std::string letterValues = kDefaultLetterValues;
    bool properNouns = false;
    std::shared_ptr<const SnapshotStore> store = nullptr;
};

// The parts a snapshot is made with. The window wants them all; a single
// query from a terminal wants none (it scans), a board query the board.
struct SnapshotParts {
    bool index = true; // the anagram index, with the way back to each word
    bool ranks = true; // every indexed word's place in A-Z order (needs index)
    bool board = true; // the board's word graph
    bool scan = false; // every word's codes kept, for searches without an index
    // The index and its ranks taken from the store whenever it holds them,
    // asked for or not: an index found needs no scan.
    bool stored = false;
    // A single query: a scan costs less than any index.
    static SnapshotParts Scan() { return {false, false, false, true}; }
    // A single query from a terminal: a kept index and ranks when the store
    // has them, else the scan (no index is built for one query).
    static SnapshotParts Single() { return {false, false, false, true, true}; }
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
    // counts as held: asking again would not make it; with `stored`, a kept
    // index stands for the scan).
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

    // Offers the store it was built with the parts it built rather than
    // found there (the index with its coding rules, the ranks, the board
    // words), each once, and not again by snapshots that share the part; a
    // caller does it after the snapshot is in use, as writing takes a while.
    // An edited snapshot's index is built again for the file, so that a file
    // holds what a build makes; its parts are kept only when a coding of
    // the new list gives the same rules. An empty list keeps nothing. stop:
    // see StopFlag; a stopped keep writes nothing more. Never throws.
    void Keep(const StopFlag* stop = nullptr) const;
    // The parts came from the store.
    bool BoardFromStore() const { return boardFromStore_; }
    bool IndexFromStore() const { return indexFromStore_; }
    bool RanksFromStore() const { return ranksFromStore_; }
    // The key of the list's text and set (SnapshotKey::Of), hashed once
    // when the store was asked.
    SnapshotKey ListKey() const { return key_ ? *key_ : SnapshotKey::Of(*text_, *set_); }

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
    std::shared_ptr<const SnapshotStore> store_;
    // The list's key (SnapshotKey::Of, options 0) when it was hashed.
    std::optional<SnapshotKey> key_;
    bool edited_ = false; // made by Edited: the coding rules are from's
    bool boardFromStore_ = false, indexFromStore_ = false, ranksFromStore_ = false;
    // Whether each part was offered to the store (or came from it): shared
    // by the snapshots that share the part.
    using KeptFlag = std::shared_ptr<std::atomic<bool>>;
    KeptFlag indexKept_, ranksKept_, boardKept_;
    std::array<int64_t, 256> tilePoints_{};
    std::string pointsError_;
};

} // namespace qv
