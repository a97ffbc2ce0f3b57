#include "engine/TileIndex.h"

#include "engine/TileSearch.h"
#include "engine/Tokenizer.h"

#include <algorithm>
#include <limits>

namespace qv {

bool TileIndex::Fits(const std::string& text)
{
    // A word's tiles take a byte of text each at least: the codes fit too.
    return text.size() < std::numeric_limits<uint32_t>::max();
}

TileIndex::TileIndex(std::shared_ptr<const CodedWords> coded, const Progress& progress)
    : coded_(std::move(coded)), plain_(coded_->Plain())
{
    const std::string& text = *coded_->Text();
    AnagramIndex::Builder builder;
    // About one word in ten bytes; tiles fewer than the text's bytes.
    builder.Reserve(text.size(), text.size() / 10);
    LargeVector<uint32_t> at;
    at.reserve(text.size() / 10);
    wordLen_.reserve(text.size() / 10);
    ProgressTicker ticker(progress, text.size());
    std::string codes;
    std::size_t pos = 1;
    for (std::string_view word = NextWord(text, pos); !word.empty(); word = NextWord(text, pos)) {
        if (!coded_->CodeWord(word, codes))
            continue; // no tiles cover it: no id
        at.push_back(static_cast<uint32_t>(word.data() - text.data()));
        wordLen_.push_back(static_cast<uint8_t>(std::min<std::size_t>(word.size(), kLong)));
        ticker.Step(at.back());
        builder.Add(codes);
    }
    count_ = at.size();
    wordLen_.shrink_to_fit();
    // Steps within a block of 32 words where they fit in 16 bits.
    bool narrow = true;
    for (std::size_t k = 0; k < at.size() && narrow; ++k)
        narrow = at[k] - at[k & ~((std::size_t{1} << kBlockBits) - 1)] <= 0xFFFF;
    if (narrow) {
        blockAt_.resize((at.size() >> kBlockBits) + 1);
        step_.resize(at.size());
        for (std::size_t k = 0; k < at.size(); ++k) {
            const std::size_t first = k & ~((std::size_t{1} << kBlockBits) - 1);
            if (k == first)
                blockAt_[k >> kBlockBits] = at[k];
            step_[k] = static_cast<uint16_t>(at[k] - at[first]);
        }
        LargeVector<uint32_t>().swap(at);
    } else {
        at.shrink_to_fit();
        wordAt_.swap(at);
    }
    index_ = builder.Build();
    ticker.Done();
}

std::string_view TileIndex::Word(AnagramIndex::WordId id) const
{
    const std::string& text = *coded_->Text();
    const std::size_t at = At(id);
    if (wordLen_[id] != kLong)
        return std::string_view(text.data() + at, wordLen_[id]);
    // From its first byte the tokenizer cuts the same word again: quotes
    // start off at every call.
    std::size_t pos = at + 1;
    return NextWord(text, pos);
}

std::string_view TileIndex::Codes(AnagramIndex::WordId id, std::string& buffer) const
{
    const std::string_view word = Word(id);
    if (plain_)
        return word;
    coded_->CodeWord(word, buffer);
    return buffer;
}

std::size_t TileIndex::Bytes() const
{
    return index_.Bytes() + (blockAt_.capacity() + wordAt_.capacity()) * sizeof(uint32_t) +
           step_.capacity() * sizeof(uint16_t) + wordLen_.capacity();
}

} // namespace qv
