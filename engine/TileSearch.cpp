#include "engine/TileSearch.h"

#include "base/Error.h"
#include "engine/StrUtil.h"
#include "engine/Tokenizer.h"

namespace qv {

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);
constexpr unsigned char kLongWord = 255; // a count of 255 or more follows in four bytes

} // namespace

CodedWords::CodedWords(std::shared_ptr<const std::string> text, std::shared_ptr<const TileSet> set,
                       const Progress& progress)
    : text_(text ? std::move(text) : std::make_shared<const std::string>()), set_(std::move(set))
{
    encoding_ = EncodingOf(*text_);
    if (set_->PlaysBytes())
        return;
    const std::string_view all = *text_;
    std::string codes;
    std::size_t pos = 1;
    ProgressTicker ticker(progress, all.size());
    for (std::size_t index = 0;; ++index) {
        ticker.Step(pos);
        if (index % kStride == 0)
            positions_.push_back(pos);
        const std::string_view word = NextWord(all, pos);
        if (word.empty())
            break;
        if (!set_->CodeWord(word, encoding_, codes)) {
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

std::size_t CodedWords::ExtraBytes() const
{
    return codes_.capacity() + positions_.capacity() * sizeof(std::size_t);
}

CodedWords::Cursor::Cursor(const CodedWords& words) : w_(words), text_(*words.text_) {}

bool CodedWords::Cursor::Next()
{
    if (w_.set_->PlaysBytes()) {
        word_ = NextWord(text_, pos_);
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
                                                       const std::shared_ptr<const TileSet>& set)
{
    if (!coded_ || coded_->Text() != snapshot || coded_->SetPtr() != set || !snapshot)
        coded_ = std::make_shared<const CodedWords>(snapshot, set);
    return coded_;
}

TileRackTest::TileRackTest(std::string rack, RackMode mode)
    : rack_(std::move(rack)), mode_(mode), test_(rack_, mode)
{
}

std::optional<TileRackTest> TileRackTest::Make(const CodedWords& words, std::string_view typedRack, RackMode mode)
{
    if (!words.Set().PlaysBytes())
        return TileRackTest(words.Set().CodeRack(typedRack), mode);
    std::string rack;
    if (!TypedToListBytes(typedRack, words.Encoding(), rack))
        return std::nullopt;
    return TileRackTest(std::move(rack), mode);
}

TilePatternTest::TilePatternTest(std::string rack, std::string pattern, std::size_t maxLength)
    : rack_(std::move(rack)), pattern_(std::move(pattern)), maxLength_(maxLength), test_(rack_, pattern_, maxLength)
{
}

std::optional<TilePatternTest> TilePatternTest::Make(const CodedWords& words, std::string_view typedRack,
                                                     std::string_view typedPattern, std::size_t maxLength)
{
    const TileSet& set = words.Set();
    if (!set.PlaysBytes())
        return TilePatternTest(set.CodeRack(typedRack), set.CodePattern(typedPattern), maxLength);
    std::string rack, pattern;
    if (!TypedToListBytes(typedRack, words.Encoding(), rack) ||
        !TypedToListBytes(typedPattern, words.Encoding(), pattern))
        return std::nullopt;
    return TilePatternTest(std::string(TrimControlsAndSpaces(rack)), ConvertPattern(pattern), maxLength);
}

TileMatches SearchRackTiles(const CodedWords& words, std::string_view typedRack, RackMode mode)
{
    TileMatches m;
    const std::optional<TileRackTest> fits = TileRackTest::Make(words, typedRack, mode);
    if (!fits) {
        m.refused = true;
        return m;
    }
    CodedWords::Cursor cursor(words);
    while (cursor.Next()) {
        if (!(*fits)(cursor.Codes()))
            continue;
        m.words.emplace_back(cursor.Word());
        if (cursor.Codes().size() == fits->RackTiles())
            m.perfect.emplace_back(cursor.Word());
    }
    return m;
}

TileMatches SearchPatternTiles(const CodedWords& words, std::string_view typedRack, std::string_view typedPattern,
                               std::size_t maxLength)
{
    TileMatches m;
    const std::optional<TilePatternTest> fits = TilePatternTest::Make(words, typedRack, typedPattern, maxLength);
    if (!fits) {
        m.refused = true;
        return m;
    }
    CodedWords::Cursor cursor(words);
    while (cursor.Next())
        if ((*fits)(cursor.Codes()))
            m.words.emplace_back(cursor.Word());
    return m;
}

TilePoints::TilePoints(std::shared_ptr<const TileSet> set, TextEncoding encoding, std::string_view letterValues)
    : set_(std::move(set)), encoding_(encoding), letters_(letterValues)
{
}

int64_t TilePoints::operator()(std::string_view word) const
{
    if (set_->PlaysBytes())
        return letters_.WordPoints(word);
    std::string codes;
    if (!set_->CodeWord(word, encoding_, codes))
        throw Error(BytesToUtf8(word) + " cannot be laid with the " + set_->EnglishName() + " tiles");
    return set_->Points(codes);
}

std::vector<std::string> TileWordsOfLength(const TileSet& set, TextEncoding encoding, int length,
                                           WordSource& source, const RefineTurn& turn)
{
    if (set.PlaysBytes())
        return WordsOfLength(length, source, turn);
    std::vector<std::string> result;
    std::string codes;
    const auto tiles = [&](std::string_view w) -> std::size_t {
        return set.CodeWord(w, encoding, codes) ? codes.size() : 0;
    };
    const int count = source.Count();
    if (length == kLongestWords) {
        std::size_t longest = 1;
        for (int i = 0; i < count; ++i) {
            const std::string_view word = source.Item(i);
            const std::size_t n = tiles(word);
            if (n > longest) {
                result.clear();
                result.emplace_back(word);
                longest = n;
                turn();
            } else if (n == longest) {
                result.emplace_back(word);
            }
        }
        return result;
    }
    for (int i = 0; i < count; ++i) {
        const std::string_view word = source.Item(i);
        const std::size_t n = tiles(TrimControlsAndSpaces(word));
        if (length > 0 && n == static_cast<std::size_t>(length))
            result.emplace_back(word);
        turn();
    }
    return result;
}

std::vector<std::string> TileWordsWithLetters(const TileSet& set, TextEncoding encoding, RefineLetterMode mode,
                                              std::string_view letters, WordSource& source,
                                              const RefineTurn& turn)
{
    if (set.PlaysBytes())
        return WordsWithLetters(mode, letters, source, turn);
    const std::string coded = set.CodeLetters(letters);
    std::vector<std::string> result;
    std::string codes;
    const int count = source.Count();
    for (int i = 0; i < count; ++i) {
        const std::string_view word = source.Item(i);
        if (set.CodeWord(word, encoding, codes) && HasLetters(mode, coded, codes))
            result.emplace_back(word);
        turn();
    }
    return result;
}

} // namespace qv
