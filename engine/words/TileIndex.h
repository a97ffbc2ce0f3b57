#pragma once
#include "engine/words/AnagramIndex.h"
#include "engine/text/Parallel.h"
#include "engine/text/Progress.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class CodedWords;
class TileSet;
struct SnapshotKey;

// The anagram index of a coded list, with the way back from an answer's id
// to the word: its bytes in the list's text, and its tiles coded again.
//
// Ids count the words the set's tiles cover, in list order, so ascending ids
// are list order. The words are coded from the text as the index is built,
// so the coded list need not keep its codes (CodedWords' store false).
// Memory beside the anagram index: about three bytes a word, for where it
// starts in the text (as a step from the start of its block of 32 words)
// and how long it is; a list with a block of over 64 KB keeps four bytes a
// word for where each starts.
class TileIndex {
public:
    // Texts that positions of 32 bits cannot address are not indexed.
    static bool Fits(const std::string& text);

    // progress runs to twice the text's bytes: coding the words, then the
    // build. A text of kTwoThreadsFrom bytes or
    // more is indexed on two threads (Auto), with the same result.
    explicit TileIndex(std::shared_ptr<const CodedWords> coded, const Progress& progress = {},
                       Threads threads = Threads::Auto);
    static constexpr std::size_t kTwoThreadsFrom = std::size_t{1} << 21;

    // One line inserted into or erased from the list: at its byte `at` of
    // the text before, `bytes` long with its line end, holding one word.
    struct LineEdit {
        bool insert = true;
        std::size_t at = 0;    // the line's first byte in the text before
        std::size_t bytes = 0; // with its line end
        std::string word;      // the line: one word
    };
    // The index after the edit, over `coded` (the edited list's coding, see
    // CodedWords::KeepsCoding). Costs passes over the ids rather than a
    // build: the trie stays `from`'s, shared. The word's id (before the
    // edit for an erase) goes to *id, or nothing when no tile covers it.
    static std::shared_ptr<const TileIndex> Edited(const TileIndex& from, std::shared_ptr<const CodedWords> coded,
                                                   const LineEdit& edit, std::optional<AnagramIndex::WordId>& id);
    TileIndex(const TileIndex&) = delete;
    TileIndex& operator=(const TileIndex&) = delete;

    const AnagramIndex& Anagrams() const { return index_; }
    const CodedWords& Coded() const { return *coded_; }
    const std::shared_ptr<const CodedWords>& CodedPtr() const { return coded_; }
    std::size_t WordCount() const { return count_; }
    // The words' bytes are their tiles (upper-case ASCII English).
    bool Plain() const { return plain_; }
    // The word's tiles, one byte a tile: in buffer, or for a plain list its
    // own bytes.
    std::string_view Codes(AnagramIndex::WordId id, std::string& buffer) const;
    // The word as the list holds it.
    std::string_view Word(AnagramIndex::WordId id) const;
    // Word of each id, in their order, appended to `words`.
    void Words(const std::vector<AnagramIndex::WordId>& ids, std::vector<std::string_view>& words) const;
    // The id of a word given as a view into the list's text (as Word gives
    // it); nothing for a view of anything else.
    std::optional<AnagramIndex::WordId> IdOf(std::string_view word) const;
    // The memory held beside the text and the coded list.
    std::size_t Bytes() const;

    // The file that keeps this index (SnapshotFile.h's frame): the coding's
    // rules, the anagram index and the way back. Only an index as built
    // (not Edited) is kept: Saveable.
    bool Saveable() const { return index_.Saveable(); }
    std::string Save(const SnapshotKey& key) const;
    // The index kept in a file's bytes for `text` played with `set`, its
    // tables where the file lies (owner keeps them) and its coding made from
    // the rules kept with it: nothing of the text is read or coded. Null
    // unless the frame matches the key and every table is one a query may
    // trust: the rules sound and of the set, the anagram index well formed
    // (AnagramIndex::Load), and each word's place and length inside the text,
    // in order.
    static std::shared_ptr<const TileIndex> Load(std::string_view bytes, std::shared_ptr<const void> owner,
                                                 const SnapshotKey& key, std::shared_ptr<const std::string> text,
                                                 std::shared_ptr<const TileSet> set);

private:
    TileIndex() = default;
    // Lays out the way back from each id's start in the text.
    void SetStarts(LargeVector<uint32_t>& at);
    // The tables read from a file lie inside the text, in order.
    bool Sound() const;
    static constexpr uint8_t kLong = 255;
    static constexpr unsigned kBlockBits = 5;
    // Where word k starts in the text.
    std::size_t At(AnagramIndex::WordId id) const
    {
        return wordAt_.empty() ? std::size_t{blockAt_[id >> kBlockBits]} + step_[id] : wordAt_[id];
    }

    std::shared_ptr<const CodedWords> coded_; // keeps the text alive
    bool plain_ = false;                      // codes are the words' bytes
    AnagramIndex index_;
    ReadOnlyArray<uint32_t> blockAt_; // offset of word k * 32 in the text
    ReadOnlyArray<uint16_t> step_;    // word k's offset past its block's
    ReadOnlyArray<uint32_t> wordAt_;  // instead of both, when a step is too long
    ReadOnlyArray<uint8_t> wordLen_;  // its length; kLong: cut it again
    std::size_t count_ = 0;
};

} // namespace qv
