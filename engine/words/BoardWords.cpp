#include "engine/words/BoardWords.h"

#include "engine/text/TextEncoding.h"
#include "engine/text/Tokenizer.h"
#include "engine/tiles/TileSet.h"
#include "engine/words/CodedWords.h"

#include <algorithm>
#include <cstdint>
#include <unicode/uchar.h>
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
// each would cost tens on a list of millions. A word may be marked (a
// proper noun) and left out of the graph once the whole list is seen.
class Labels {
public:
    explicit Labels(std::size_t bytes) { labels_.reserve(bytes); }
    void Add(std::string_view word, bool marked = false)
    {
        if (labels_.size() + word.size() > UINT32_MAX)
            return;
        const auto length = static_cast<uint8_t>(word.size() | (marked ? kMarked : 0));
        at_.emplace_back(static_cast<uint32_t>(labels_.size()), length);
        labels_ += word;
    }
    // The graph of the words, the marked ones left out when asked; leftOut
    // counts those.
    WordGraph Graph(bool dropMarked, std::size_t& leftOut)
    {
        std::vector<std::string_view> words;
        words.reserve(at_.size());
        leftOut = 0;
        for (const auto& [start, length] : at_) {
            if (dropMarked && (length & kMarked) != 0) {
                ++leftOut;
                continue;
            }
            words.emplace_back(labels_.data() + start, length & ~kMarked);
        }
        std::vector<std::pair<uint32_t, uint8_t>>().swap(at_);
        return WordGraph(std::move(words));
    }

private:
    static_assert(BoardWords::kMaxWord < 0x80, "a word's length leaves the mark's bit free");
    static constexpr uint8_t kMarked = 0x80;
    std::string labels_;
    std::vector<std::pair<uint32_t, uint8_t>> at_; // where each word starts, its length and mark
};

// How an entry is written.
struct Casing {
    bool small = false;         // it has a lower-case letter
    bool capital = false;       // it has an upper-case (or title-case) letter
    bool laterCapital = false;  // one after its first letter
};

Casing CasingOf(std::string_view word, TextEncoding encoding)
{
    Casing casing;
    bool letterSeen = false;
    ForEachCodePoint(word, encoding, [&](char32_t cp) {
        const auto c = static_cast<UChar32>(cp);
        const bool capital = cp < 0x80 ? cp >= 'A' && cp <= 'Z' : u_isupper(c) || u_istitle(c);
        const bool small = cp < 0x80 ? cp >= 'a' && cp <= 'z' : u_islower(c) != 0;
        casing.small = casing.small || small;
        casing.capital = casing.capital || capital;
        casing.laterCapital = casing.laterCapital || (capital && letterSeen);
        letterSeen = letterSeen || capital || small || (cp >= 0x80 && u_isalpha(c));
    });
    return casing;
}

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
    graph_ = labels.Graph(false, properNounsLeftOut_);
}

BoardWords::BoardWords(const CodedWords& coded, const Progress& progress, const StopFlag* stop, bool properNouns)
    : BoardWords(coded.Set())
{
    const std::string_view text = *coded.Text();
    Labels labels(text.size());
    // A plain list is upper-case ASCII: written in capitals.
    const bool cases = !properNouns && !coded.Plain();
    // A capital at a word's start says nothing of names where every noun
    // takes one.
    const bool nouns = coded.Set().CapitalisesNouns();
    std::size_t small = 0, capitals = 0; // entries written without a capital, with one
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
        if (!coded.CodeWord(word, codes) || !Label(codes, w))
            continue;
        if (!cases) {
            labels.Add(w);
            continue;
        }
        const Casing casing = CasingOf(word, coded.Encoding());
        if (casing.capital)
            ++capitals;
        else if (casing.small)
            ++small;
        labels.Add(w, nouns ? casing.laterCapital : casing.capital);
    }
    CheckStop(stop);
    graph_ = labels.Graph(small > capitals, properNounsLeftOut_);
    ticker.Done();
}

bool BoardWords::Contains(std::string_view codes) const
{
    std::string w;
    return Label(codes, w) && graph_.Contains(w);
}

} // namespace qv
