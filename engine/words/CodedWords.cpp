#include "engine/words/CodedWords.h"

#include "base/Error.h"
#include "engine/text/StrUtil.h"
#include "engine/text/Tokenizer.h"

#include <algorithm>
#include <unicode/uchar.h>
#include <utility>

namespace qv {

namespace {

// A byte of a word that English plays as its own code: upper-case ASCII and
// the rest of ASCII but kForeignTile, which marks a rack piece no word holds.
bool IsOwnCode(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b < 0x80 && !(b >= 'a' && b <= 'z') && c != kForeignTile;
}

// Every byte its own code, a block at a time: no early exit inside a block,
// so the compiler checks many bytes at once, and no second pass over the
// text for its encoding, ASCII being UTF-8. quoted: some byte is '"'.
bool AllOwnCodes(std::string_view text, bool& quoted)
{
    constexpr std::size_t kBlock = 64;
    unsigned char quotes = 0;
    std::size_t i = 0;
    for (; i + kBlock <= text.size(); i += kBlock) {
        unsigned char bad = 0;
        for (std::size_t k = 0; k < kBlock; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            bad |= static_cast<unsigned char>((b >= 0x80) | (static_cast<unsigned char>(b - 'a') < 26) |
                                              (b == static_cast<unsigned char>(kForeignTile)));
            quotes |= static_cast<unsigned char>(b == '"');
        }
        if (bad != 0)
            return false;
    }
    for (; i < text.size(); ++i) {
        if (!IsOwnCode(text[i]))
            return false;
        quotes |= static_cast<unsigned char>(text[i] == '"');
    }
    quoted = quotes != 0;
    return true;
}

constexpr std::size_t kNone = static_cast<std::size_t>(-1);
constexpr unsigned char kLongWord = 255; // a count of 255 or more follows in four bytes

// English: codes a character at a time; false when one has no code.
template <typename Code>
bool CodeEach(std::string_view bytes, TextEncoding encoding, std::string& codes, Code code)
{
    codes.clear();
    bool covered = !bytes.empty();
    ForEachCodePoint(bytes, encoding, [&](char32_t cp) {
        const int c = code(cp);
        covered = covered && c >= 0;
        codes += static_cast<char>(c);
    });
    return covered;
}

} // namespace

CodedWords::CodedWords(std::shared_ptr<const std::string> text, std::shared_ptr<const TileSet> set,
                       const Progress& progress, bool store)
    : text_(text ? std::move(text) : std::make_shared<const std::string>()), set_(std::move(set))
{
    english_ = set_->PlaysBytes();
    const std::string_view all = *text_;
    // Upper-case ASCII is English's own coding: nothing to code or store.
    plain_ = english_ && AllOwnCodes(all, quoted_);
    if (plain_)
        return;
    encoding_ = EncodingOf(all);
    if (!english_ && !store)
        return; // a set's coding needs nothing but the encoding
    stored_ = store;
    // English gives codes to other letters as the list is read: that pass
    // is needed whether the codes are kept or not.
    std::string codes;
    std::size_t pos = 1;
    ProgressTicker ticker(progress, all.size());
    if (store)
        codes_.reserve(all.size()); // a tile takes a byte of text at least
    for (std::size_t index = 0;; ++index) {
        ticker.Step(pos);
        if (store && index % kStride == 0)
            positions_.push_back(pos);
        const std::string_view word = NextWord(all, pos);
        if (word.empty())
            break;
        const bool covered =
            english_ ? CodeEach(word, encoding_, codes, [this](char32_t cp) { return EnglishCode(cp, true); })
                     : set_->CodeWord(word, encoding_, codes);
        if (!store)
            continue;
        if (!covered) {
            codes_ += '\0';
            continue;
        }
        if (codes.size() < kLongWord) {
            codes_ += static_cast<char>(codes.size());
        } else {
            codes_ += static_cast<char>(kLongWord);
            for (int k = 0; k < 4; ++k)
                codes_ += static_cast<char>((codes.size() >> (8 * k)) & 0xFF);
        }
        codes_ += codes;
    }
    ticker.Done();
    codes_.shrink_to_fit();
    positions_.shrink_to_fit();
}

int CodedWords::EnglishCode(char32_t cp) const
{
    // kForeignTile stands for a rack piece no word holds, so a word's own
    // U+0001 takes a shared code like a letter beyond Latin-1.
    if (cp != static_cast<unsigned char>(kForeignTile)) {
        if (cp < 0x80)
            return cp >= U'a' && cp <= U'z' ? static_cast<int>(cp - U'a' + U'A') : static_cast<int>(cp);
        cp = static_cast<char32_t>(u_toupper(static_cast<UChar32>(cp)));
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
            return static_cast<int>(cp);
    }
    const auto it = std::find(extra_.begin(), extra_.end(), cp);
    return it == extra_.end() ? -1 : 0x80 + static_cast<int>(it - extra_.begin());
}

int CodedWords::EnglishCode(char32_t cp, bool grow)
{
    const int code = std::as_const(*this).EnglishCode(cp);
    if (code >= 0 || !grow || extra_.size() == kExtraCodes)
        return code;
    extra_.push_back(static_cast<char32_t>(u_toupper(static_cast<UChar32>(cp))));
    return 0x80 + static_cast<int>(extra_.size() - 1);
}

CodedWords::CodedWords(const CodedWords& rules, std::shared_ptr<const std::string> text)
    : text_(std::move(text)), set_(rules.set_), encoding_(rules.encoding_), english_(rules.english_),
      plain_(rules.plain_), extra_(rules.extra_)
{
}

bool CodedWords::Rules::Sound() const
{
    return (encoding == TextEncoding::Utf8 || encoding == TextEncoding::Latin1) && extra.size() <= kExtraCodes &&
           (!plain || (english && extra.empty() && encoding == TextEncoding::Utf8)) && (!quoted || plain) &&
           (english || extra.empty());
}

CodedWords::CodedWords(std::shared_ptr<const std::string> text, std::shared_ptr<const TileSet> set,
                       const Rules& rules)
    : text_(text ? std::move(text) : std::make_shared<const std::string>()), set_(std::move(set)),
      encoding_(rules.encoding), english_(rules.english), plain_(rules.plain), quoted_(rules.quoted),
      extra_(rules.extra)
{
    if (!rules.Sound() || english_ != set_->PlaysBytes())
        throw Error("The word list's coding rules do not fit its tiles");
}

bool CodedWords::KeepsCoding(std::string_view word, bool added) const
{
    if (stored_)
        return false;
    if (!added)
        return encoding_ == TextEncoding::Utf8;
    // A word that is not UTF-8 makes a UTF-8 list Latin-1.
    if (encoding_ == TextEncoding::Utf8 && EncodingOf(word) != TextEncoding::Utf8)
        return false;
    if (!english_)
        return true;
    if (plain_)
        return std::all_of(word.begin(), word.end(), IsOwnCode);
    std::string codes;
    return CodeWord(word, codes);
}

bool CodedWords::CodeWord(std::string_view bytes, std::string& codes) const
{
    if (!english_)
        return set_->CodeWord(bytes, encoding_, codes);
    if (plain_ && std::all_of(bytes.begin(), bytes.end(), IsOwnCode)) {
        codes.assign(bytes);
        return !bytes.empty();
    }
    // Never grows the table: the list was read when it was made.
    return CodeEach(bytes, encoding_, codes, [this](char32_t cp) { return EnglishCode(cp); });
}

std::size_t CodedWords::TilesOf(std::string_view bytes) const
{
    thread_local std::string codes;
    return CodeWord(bytes, codes) ? codes.size() : 0;
}

template <typename Meta>
std::optional<std::string> CodedWords::CodeTypedEnglish(std::string_view typed, Meta meta) const
{
    // A Latin-1 list cannot hold the letter, so no word has it: refused, as
    // adding such a word is.
    std::string held;
    if (encoding_ == TextEncoding::Latin1 && !TypedToListBytes(typed, encoding_, held))
        return std::nullopt;
    std::string out;
    ForEachCodePoint(typed, TextEncoding::Utf8, [&](char32_t cp) {
        char kept = 0;
        if (meta(cp, kept)) {
            out += kept;
            return;
        }
        const int code = EnglishCode(cp);
        out += code < 0 ? kForeignTile : static_cast<char>(code);
    });
    return out;
}

std::optional<std::string> CodedWords::CodeRack(std::string_view typed) const
{
    if (!english_)
        return set_->CodeRack(typed);
    // A space is a tile like a letter, as it always was in English.
    return CodeTypedEnglish(typed, [](char32_t cp, char& kept) {
        kept = '#';
        return cp == U'#';
    });
}

std::optional<std::string> CodedWords::CodePattern(std::string_view typed) const
{
    if (!english_)
        return set_->CodePattern(typed);
    return CodeTypedEnglish(typed, [](char32_t cp, char& kept) {
        switch (cp) {
        case U'.': case U'?': kept = '?'; return true;
        case U'_': case U'*': kept = '*'; return true;
        default: return false;
        }
    });
}

std::string CodedWords::CodeLetters(std::string_view typed) const
{
    if (!english_)
        return set_->CodeLetters(typed);
    std::string out;
    ForEachCodePoint(typed, TextEncoding::Utf8, [&](char32_t cp) {
        const int code = EnglishCode(cp);
        out += code < 0 ? kForeignTile : static_cast<char>(code);
    });
    return out;
}

std::size_t CodedWords::ExtraBytes() const
{
    return codes_.capacity() + positions_.capacity() * sizeof(std::size_t);
}

CodedWords::Cursor::Cursor(const CodedWords& words) : w_(words), text_(*words.text_) {}

bool CodedWords::Cursor::Next()
{
    if (!w_.Walkable())
        return false;
    if (w_.plain_) {
        word_ = w_.quoted_ ? NextWord(text_, pos_) : NextUnquotedWord(text_, pos_);
        codes_ = word_;
        wordKnown_ = true;
        return !word_.empty();
    }
    const std::string& all = w_.codes_;
    while (at_ < all.size()) {
        std::size_t n = static_cast<unsigned char>(all[at_++]);
        if (n == kLongWord) {
            n = 0;
            for (int k = 0; k < 4; ++k)
                n |= static_cast<std::size_t>(static_cast<unsigned char>(all[at_++])) << (8 * k);
        }
        current_ = index_++;
        if (n == 0)
            continue;
        codes_ = std::string_view(all).substr(at_, n);
        at_ += n;
        wordKnown_ = false;
        return true;
    }
    codes_ = {};
    return false;
}

std::string_view CodedWords::Cursor::Word()
{
    if (wordKnown_)
        return word_;
    // From the last word found when it is nearer than the position stored
    // for the current word's stretch of kStride words.
    const std::size_t block = current_ / kStride;
    std::size_t index = block * kStride;
    std::size_t pos = w_.positions_[block];
    if (foundIndex_ != kNone && foundIndex_ < current_ && foundIndex_ + 1 >= index) {
        index = foundIndex_ + 1;
        pos = foundPos_;
    }
    std::string_view word = NextWord(text_, pos);
    for (; index < current_; ++index)
        word = NextWord(text_, pos);
    foundIndex_ = current_;
    foundPos_ = pos;
    word_ = word;
    wordKnown_ = true;
    return word_;
}

std::shared_ptr<const CodedWords> CodedWordsCache::For(const std::shared_ptr<const std::string>& snapshot,
                                                       const std::shared_ptr<const TileSet>& set,
                                                       const Progress& progress, bool walk)
{
    if (!coded_ || coded_->Text() != snapshot || coded_->SetPtr() != set || !snapshot ||
        (walk && !coded_->Walkable()))
        coded_ = std::make_shared<const CodedWords>(snapshot, set, progress, walk);
    return coded_;
}

TileRackTest::TileRackTest(std::string rack, SearchKind kind)
    : rack_(std::move(rack)), kind_(kind), test_(rack_, kind)
{
}

std::optional<TileRackTest> TileRackTest::Make(const CodedWords& words, std::string_view typedRack, SearchKind kind)
{
    std::optional<std::string> rack = words.CodeRack(typedRack);
    if (!rack)
        return std::nullopt;
    return TileRackTest(std::move(*rack), kind);
}

TilePatternTest::TilePatternTest(std::string rack, std::string pattern, std::size_t maxLength)
    : rack_(std::move(rack)), pattern_(std::move(pattern)), maxLength_(maxLength), test_(rack_, pattern_, maxLength)
{
}

std::optional<TilePatternTest> TilePatternTest::Make(const CodedWords& words, std::string_view typedRack,
                                                     std::string_view typedPattern, std::size_t maxLength)
{
    std::optional<std::string> rack = words.CodeRack(typedRack);
    std::optional<std::string> pattern = words.CodePattern(typedPattern);
    if (!rack || !pattern)
        return std::nullopt;
    return TilePatternTest(std::string(TrimControlsAndSpaces(*rack)), std::move(*pattern), maxLength);
}

} // namespace qv
