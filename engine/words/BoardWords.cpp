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

BoardWords::BoardWords(const TileSet& set, WordGraph graph) : BoardWords(set)
{
    graph_ = std::move(graph);
}

uint32_t BoardWords::LabelCount(const TileSet& set)
{
    return static_cast<uint32_t>(std::min<std::size_t>(set.Tiles().size(), kNoLabel - 1));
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

namespace {

// Every word's labels back to back: a few bytes a word, where a string
// each would cost tens on a list of millions.
class Labels {
public:
    explicit Labels(std::size_t bytes) { labels_.reserve(bytes); }
    void Add(std::string_view word)
    {
        if (labels_.size() + word.size() > UINT32_MAX)
            return;
        at_.emplace_back(static_cast<uint32_t>(labels_.size()), static_cast<uint8_t>(word.size()));
        labels_ += word;
    }
    WordGraph Graph()
    {
        std::vector<std::string_view> words;
        words.reserve(at_.size());
        for (const auto& [start, length] : at_)
            words.emplace_back(labels_.data() + start, length);
        std::vector<std::pair<uint32_t, uint8_t>>().swap(at_);
        return WordGraph(std::move(words));
    }

private:
    std::string labels_;
    std::vector<std::pair<uint32_t, uint8_t>> at_; // where each word starts, its length
};

} // namespace

BoardWords::BoardWords(const TileSet& set, const std::vector<std::string>& words) : BoardWords(set)
{
    std::size_t bytes = 0;
    for (const std::string& codes : words)
        bytes += codes.size();
    Labels labels(bytes);
    std::string w;
    for (const std::string& codes : words)
        if (Label(codes, w))
            labels.Add(w);
    graph_ = labels.Graph();
}

BoardWords::BoardWords(const CodedWords& coded, const Progress& progress, const StopFlag* stop)
    : BoardWords(coded.Set())
{
    const std::string_view text = *coded.Text();
    Labels labels(text.size());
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
        if (coded.CodeWord(word, codes) && Label(codes, w))
            labels.Add(w);
    }
    CheckStop(stop);
    graph_ = labels.Graph();
    ticker.Done();
}

bool BoardWords::Contains(std::string_view codes) const
{
    std::string w;
    return Label(codes, w) && graph_.Contains(w);
}

} // namespace qv
