#pragma once
#include "engine/text/Progress.h"
#include "engine/words/WordGraph.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class CodedWords;
class TileSet;

// The words a board can hold, as the word graph the move generator walks:
// each tile of the set is a label (its place in the set), so the generator's
// per-square masks and rack counts stay small. A word is left out when it
// has a code no tile of the set covers (an English list's É), fewer than two
// tiles, or more than a board's line can hold.
//
// Names and abbreviations are no plays either. A list written in lower case
// (more of its entries without a capital than with one) marks them by
// capitals, so there an entry with a capital letter is left out (BELINDA,
// WFD, ZYGmUnT); its lower-case form, when the list holds one, still brings
// the same tiles in. A list written in capitals (the bundled one) keeps
// every entry. In a language that writes every noun with a capital
// (German), only an entry with a capital after its first letter is left
// out (USD, KGB), since Haus is a word.
class BoardWords {
public:
    static constexpr uint8_t kNoLabel = 0xFF;
    // The longest line of any board.
    static constexpr std::size_t kMaxWord = 26;

    BoardWords() = default;
    // words: tile codes of `set`, one byte a tile, in any order.
    BoardWords(const TileSet& set, const std::vector<std::string>& words);
    // Every word of a coded list, coded by its one rule. progress counts the
    // text's bytes; stop: see StopFlag. properNouns: keep the entries the
    // capitals mark as names and abbreviations.
    BoardWords(const CodedWords& coded, const Progress& progress, const StopFlag* stop = nullptr,
               bool properNouns = false);

    const WordGraph& Graph() const { return graph_; }
    uint8_t LabelOf(char code) const { return labelOf_[static_cast<unsigned char>(code)]; }
    char CodeOf(uint8_t label) const { return codeOf_[label]; }
    // Whether the coded word is one of the words.
    bool Contains(std::string_view codes) const;
    std::size_t Bytes() const { return graph_.Bytes(); }
    // The entries left out as names and abbreviations (0 when kept or
    // when the list is written in capitals).
    std::size_t ProperNounsLeftOut() const { return properNounsLeftOut_; }

private:
    explicit BoardWords(const TileSet& set);
    // The codes as labels; false when the word is left out.
    bool Label(std::string_view codes, std::string& out) const;

    WordGraph graph_;
    std::array<uint8_t, 256> labelOf_{}; // code -> label; kNoLabel: no tile
    std::array<char, 256> codeOf_{};     // label -> code
    std::size_t properNounsLeftOut_ = 0;
};

} // namespace qv
