#pragma once
#include "engine/text/Progress.h"
#include "engine/words/RackSearch.h"
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The characters of a word as a 32-bit set: A-Z have a bit each, every other
// byte shares one of six bits. A set can only say that a word lacks a
// character when it lacks the character's bit, which is all a filter needs.
inline uint32_t CharBit(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? uint32_t{1} << (c - 'A') : uint32_t{1} << (26 + c % 6);
}
uint32_t CharBits(std::string_view text);

// What a word must look like to have a chance of fitting a query: a length
// range and, over its character bits, the ones it must hold, the ones it may
// hold freely, and how many others it may hold. Built so that it never turns
// away a word the query's own test accepts; the words it lets through are
// still judged by that test.
struct WordFilter {
    std::size_t minLength = 1;
    std::size_t maxLength = std::numeric_limits<std::size_t>::max();
    uint32_t required = 0;
    uint32_t allowed = ~uint32_t{0};
    uint32_t spare = 32;

    // Rack: no longer than the rack; each character without a tile
    // needs a blank. AllTiles: holds every rack character other than '#'.
    static WordFilter ForRack(std::string_view rack, SearchKind kind);
    // Pattern already converted, rack already trimmed: the pattern's letters
    // are in the word, and every other character is a tile, a blank, a space
    // (the pool may have one to spare) or under one of the pattern's classes.
    static WordFilter ForPattern(std::string_view rack, std::string_view pattern, std::size_t maxLength);

    bool PassesBits(uint32_t bits) const
    {
        return (bits & required) == required && static_cast<uint32_t>(__builtin_popcount(bits & ~allowed)) <= spare;
    }
    bool Passes(std::string_view word) const
    {
        return word.size() >= minLength && word.size() <= maxLength && PassesBits(CharBits(word));
    }
};

// The words of a joined text (cut as NextWord cuts them) grouped by length,
// each with its character bits: built once per text, it lets a search visit
// only the words that pass a WordFilter, still in text order. Read only after
// construction, and it keeps the text alive: a search that holds it is not
// touched by later edits of the list.
class SearchIndex {
public:
    // Texts longer than this have no index (offsets are 32-bit): their walks
    // visit every word.
    static constexpr std::size_t kMaxIndexedText = std::numeric_limits<uint32_t>::max();

    // progress counts the text's bytes.
    explicit SearchIndex(std::shared_ptr<const std::string> text, std::size_t maxIndexedText = kMaxIndexedText,
                         const Progress& progress = {});

    const std::string& Text() const { return *text_; }
    const std::shared_ptr<const std::string>& SharedText() const { return text_; }
    bool Indexed() const { return indexed_; }
    std::size_t WordCount() const { return words_; }
    // The memory the index adds to its text.
    std::size_t ExtraBytes() const;

    struct Entry {
        uint32_t offset; // where the word starts in the text
        uint32_t bits;   // CharBits of the word
    };
    // Buckets 1-15 hold the words of that length, bucket 0 the longer ones.
    static constexpr std::size_t kBuckets = 16;

    // The words a filter lets through, in text order. Holds pointers into its
    // index, which must outlive it.
    class Walk {
    public:
        // The next word, or an empty view at the end.
        std::string_view Next();

    private:
        friend class SearchIndex;
        struct Cursor {
            const Entry* at;
            const Entry* end;
            std::size_t length; // 0: look it up in the text
        };
        void Skip(Cursor& c) const;

        const SearchIndex* index_ = nullptr;
        WordFilter filter_;
        std::array<Cursor, kBuckets> cursors_{};
        std::size_t live_ = 0;
        std::size_t pos_ = 1; // without an index: the tokenizer position
    };

    Walk Words(const WordFilter& filter) const;

private:
    std::shared_ptr<const std::string> text_;
    bool indexed_ = false;
    std::size_t words_ = 0;
    std::array<std::vector<Entry>, kBuckets> buckets_;
};

} // namespace qv
