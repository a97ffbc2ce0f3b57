#include "engine/TileIndex.h"

#include "engine/TileSearch.h"
#include "engine/Tokenizer.h"

#include <algorithm>
#include <limits>

namespace qv {

bool TileIndex::Fits(const CodedWords& coded)
{
    constexpr std::size_t kMax = std::numeric_limits<uint32_t>::max();
    return coded.Text()->size() < kMax && coded.CodesSize() < kMax;
}

TileIndex::TileIndex(std::shared_ptr<const CodedWords> coded, const Progress& progress)
    : coded_(std::move(coded)), plain_(coded_->Plain())
{
    const std::string& text = *coded_->Text();
    AnagramIndex::Builder builder;
    ProgressTicker ticker(progress, text.size());
    CodedWords::Cursor cursor(*coded_);
    while (cursor.Next()) {
        const std::string_view word = cursor.Word();
        wordAt_.push_back(static_cast<uint32_t>(word.data() - text.data()));
        wordLen_.push_back(static_cast<uint8_t>(std::min<std::size_t>(word.size(), kLong)));
        ticker.Step(wordAt_.back());
        builder.Add(cursor.Codes());
        if (!plain_)
            codesAt_.push_back(static_cast<uint32_t>(cursor.Place()));
    }
    index_ = builder.Build();
    wordAt_.shrink_to_fit();
    wordLen_.shrink_to_fit();
    codesAt_.shrink_to_fit();
    ticker.Done();
}

std::string_view TileIndex::Word(AnagramIndex::WordId id) const
{
    const std::string& text = *coded_->Text();
    if (wordLen_[id] != kLong)
        return std::string_view(text.data() + wordAt_[id], wordLen_[id]);
    // From its first byte the tokenizer cuts the same word again: quotes
    // start off at every call.
    std::size_t pos = std::size_t{wordAt_[id]} + 1;
    return NextWord(text, pos);
}

std::string_view TileIndex::Codes(AnagramIndex::WordId id) const
{
    if (plain_)
        return Word(id);
    return coded_->CodesAt(codesAt_[id]);
}

std::size_t TileIndex::Bytes() const
{
    return index_.Bytes() + (wordAt_.capacity() + codesAt_.capacity()) * sizeof(uint32_t) + wordLen_.capacity();
}

} // namespace qv
