#include "engine/words/BoardWords.h"

#include "engine/text/Tokenizer.h"
#include "engine/tiles/TileSet.h"
#include "engine/words/CodedWords.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace qv {

BoardWords::BoardWords(const TileSet& set)
{
    labelOf_.fill(kNoLabel);
    const std::size_t tiles = std::min<std::size_t>(set.Tiles().size(), kNoLabel - 1);
    for (std::size_t i = 0; i < tiles; ++i) {
        const auto code = static_cast<unsigned char>(set.CodeOf(i));
        labelOf_[code] = static_cast<uint8_t>(i);
        codeOf_[i] = static_cast<char>(code);
    }
}

bool BoardWords::Label(std::string_view codes, std::string& out) const
{
    // A word of one tile is never played: a word on the board has two.
    if (codes.size() < 2 || codes.size() > kMaxWord)
        return false;
    out.clear();
    for (char c : codes) {
        const uint8_t l = LabelOf(c);
        if (l == kNoLabel)
            return false;
        out += static_cast<char>(l);
    }
    return true;
}

BoardWords::BoardWords(const TileSet& set, const std::vector<std::string>& words) : BoardWords(set)
{
    std::vector<std::string> labelled;
    labelled.reserve(words.size());
    std::string w;
    for (const std::string& codes : words)
        if (Label(codes, w))
            labelled.push_back(w);
    graph_ = WordGraph(std::move(labelled));
}

BoardWords::BoardWords(const CodedWords& coded, const Progress& progress, const StopFlag* stop)
    : BoardWords(coded.Set())
{
    const std::string_view text = *coded.Text();
    // Every word's labels back to back: a few bytes a word, where a string
    // each would cost tens on a list of millions.
    std::string labels;
    labels.reserve(text.size());
    std::vector<std::pair<uint32_t, uint8_t>> at; // where each word starts, its length
    std::string codes, w;
    ProgressTicker ticker(progress, text.size());
    std::size_t pos = 1;
    for (std::size_t n = 0;; ++n) {
        if (n % 65536 == 0)
            CheckStop(stop);
        ticker.Step(pos);
        const std::string_view word = NextWord(text, pos);
        if (word.empty())
            break;
        if (coded.CodeWord(word, codes) && Label(codes, w) && labels.size() + w.size() <= UINT32_MAX) {
            at.emplace_back(static_cast<uint32_t>(labels.size()), static_cast<uint8_t>(w.size()));
            labels += w;
        }
    }
    CheckStop(stop);
    std::vector<std::string_view> words;
    words.reserve(at.size());
    for (const auto& [start, length] : at)
        words.emplace_back(labels.data() + start, length);
    std::vector<std::pair<uint32_t, uint8_t>>().swap(at);
    graph_ = WordGraph(std::move(words));
    ticker.Done();
}

bool BoardWords::Contains(std::string_view codes) const
{
    std::string w;
    return Label(codes, w) && graph_.Contains(w);
}

} // namespace qv
