#pragma once
#include "engine/text/Progress.h"
#include "engine/words/PatternSearch.h"
#include "engine/words/RackSearch.h"
#include "engine/text/TextEncoding.h"
#include "engine/tiles/TileSet.h"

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
//
// English plays every character as a tile of its own, upper-cased: A-Z take
// their points from the letter values, and letter case never decides a
// match. A list of upper-case ASCII words is its own coding (Plain()): its
// bytes are its tiles, and nothing is coded or stored.
// Other characters are coded by their Latin-1 byte; control characters of
// 0x80-0x9F and letters beyond Latin-1 share the 32 codes 0x80-0x9F, given out
// as the list is read, so a list with more of them than that loses the words
// that hold the others.
class CodedWords {
public:
    // progress counts the text's bytes. store false: the words' codes are
    // not kept (an index codes each word itself): the coding rules stand, but
    // a Cursor walks nothing. Plain lists store nothing anyway.
    CodedWords(std::shared_ptr<const std::string> text, std::shared_ptr<const TileSet> set,
               const Progress& progress = {}, bool store = true);
    // The coding of `rules` over an edited list: the same encoding, plain
    // flag and letter codes, nothing stored; for an edit that KeepsCoding.
    CodedWords(const CodedWords& rules, std::shared_ptr<const std::string> text);
    // What decides how the list's words are coded: kept beside an index, so
    // that a list read again is not scanned for them.
    struct Rules {
        TextEncoding encoding = TextEncoding::Utf8;
        bool english = false;
        bool plain = false;
        bool quoted = false;
        std::vector<char32_t> extra; // English: the characters given 0x80 + i
        // At most kExtraCodes extra characters, and flags that go together.
        bool Sound() const;
        bool operator==(const Rules& o) const
        {
            return encoding == o.encoding && english == o.english && plain == o.plain && quoted == o.quoted &&
                   extra == o.extra;
        }
        bool operator!=(const Rules& o) const { return !(*this == o); }
    };
    Rules CodingRules() const { return {encoding_, english_, plain_, quoted_, extra_}; }
    // The coding of `rules` over `text` (the list they were made from),
    // nothing stored and nothing read: rules that are not Sound() or not of
    // `set` (english) throw qv::Error.
    CodedWords(std::shared_ptr<const std::string> text, std::shared_ptr<const TileSet> set, const Rules& rules);
    CodedWords(const CodedWords&) = delete;
    CodedWords& operator=(const CodedWords&) = delete;

    const TileSet& Set() const { return *set_; }
    const std::shared_ptr<const TileSet>& SetPtr() const { return set_; }
    const std::shared_ptr<const std::string>& Text() const { return text_; }
    // How the words' bytes are read: decided once for the whole list.
    TextEncoding Encoding() const { return encoding_; }
    // English over upper-case ASCII words: each byte is a tile.
    bool Plain() const { return plain_; }
    // A Cursor walks the words: their codes were kept, or the list is plain.
    bool Walkable() const { return stored_ || plain_; }
    // Bytes held beside the text: codes, lengths and positions.
    std::size_t ExtraBytes() const;

    // Whether the list with `word` added (or removed) is coded as this one is,
    // word for word, so an edit may keep this coding rather than code the
    // list again: not when the word needs a letter code of its own, ends a
    // plain list's plainness, makes a UTF-8 list Latin-1, or may end a
    // Latin-1 list's need for Latin-1.
    bool KeepsCoding(std::string_view word, bool added) const;
    // A word of the list (or an item of a list made from it) as tile codes;
    // false when no tiles cover it.
    bool CodeWord(std::string_view bytes, std::string& codes) const;
    // The tiles of a word; 0 when no tiles cover it.
    std::size_t TilesOf(std::string_view bytes) const;
    // A typed rack (UTF-8) as codes, '#' for each blank; nothing when it
    // holds a letter the list's encoding cannot hold (English over a Latin-1
    // list): the caller refuses it.
    std::optional<std::string> CodeRack(std::string_view typed) const;
    // A typed pattern (UTF-8) ready for PatternTest ('?' a square, '*' a
    // run); nothing as for a rack.
    std::optional<std::string> CodePattern(std::string_view typed) const;
    // Refine letters (UTF-8) as codes; a letter no tile covers never matches.
    std::string CodeLetters(std::string_view typed) const;

    // Walks the words in list order: the words the set's tiles cover.
    class Cursor {
    public:
        explicit Cursor(const CodedWords& words);
        // The next word; false at the end.
        bool Next();
        // The word as tiles (one byte a tile).
        std::string_view Codes() const { return codes_; }
        // The word's bytes as the list holds them.
        std::string_view Word();

    private:
        const CodedWords& w_;
        std::string_view text_;
        std::size_t pos_ = 1;       // tokenizer position (plain lists; finding a word)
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

    static constexpr std::size_t kExtraCodes = 0xA0 - 0x80;

private:
    static constexpr std::size_t kStride = 64;

    // English: the code of one character, or -1 when it has none (adding
    // one to the table while the list is read).
    int EnglishCode(char32_t cp, bool grow);
    int EnglishCode(char32_t cp) const;
    // English: typed text coded a character at a time; `meta` keeps the
    // characters racks or patterns use for themselves.
    template <typename Meta>
    std::optional<std::string> CodeTypedEnglish(std::string_view typed, Meta meta) const;

    std::shared_ptr<const std::string> text_;
    std::shared_ptr<const TileSet> set_;
    TextEncoding encoding_ = TextEncoding::Utf8;
    bool english_ = false;
    bool plain_ = false;
    bool quoted_ = false; // plain, and some word holds a quote
    bool stored_ = false;
    // English: the characters given the codes 0x80 + i.
    std::vector<char32_t> extra_;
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
    // progress counts the text's bytes, when the list is coded anew. walk:
    // a Cursor will walk the words (else a coding without stored codes
    // does, until one is asked for).
    std::shared_ptr<const CodedWords> For(const std::shared_ptr<const std::string>& snapshot,
                                          const std::shared_ptr<const TileSet>& set, const Progress& progress = {},
                                          bool walk = true);
    void Clear() { coded_.reset(); }

private:
    std::shared_ptr<const CodedWords> coded_;
};

// The rack test under a set, on CodedWords::Cursor::Codes(): the rack coded
// as the list's words are.
class TileRackTest {
public:
    // Nothing when the rack holds a letter the list's encoding cannot hold
    // (English over a Latin-1 list): the caller refuses it.
    static std::optional<TileRackTest> Make(const CodedWords& words, std::string_view typedRack, SearchKind kind);
    bool operator()(std::string_view codes) const { return test_(codes); }
    // Words of this many tiles are perfect matches (blanks counted).
    std::size_t RackTiles() const { return rack_.size(); }
    const std::string& CodedRack() const { return rack_; }
    SearchKind Kind() const { return kind_; }

private:
    TileRackTest(std::string rack, SearchKind kind);
    std::string rack_;
    SearchKind kind_;
    RackTest test_;
};

// The pattern test under a set: the pattern and the rack (trimmed) coded as
// the list's words are; maxLength counts tiles.
class TilePatternTest {
public:
    static std::optional<TilePatternTest> Make(const CodedWords& words, std::string_view typedRack,
                                               std::string_view typedPattern, std::size_t maxLength);
    bool operator()(std::string_view codes) const { return test_(codes); }
    const std::string& CodedRack() const { return rack_; }
    const std::string& CodedPattern() const { return pattern_; }
    std::size_t MaxLength() const { return maxLength_; }

private:
    TilePatternTest(std::string rack, std::string pattern, std::size_t maxLength);
    std::string rack_;    // trimmed (bytes) or coded (tiles)
    std::string pattern_; // converted: '?' a square, '*' a run
    std::size_t maxLength_;
    PatternTest test_;
};

} // namespace qv
