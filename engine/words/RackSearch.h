#pragma once
#include "engine/words/SearchKind.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Does a word fit the rack? kind Rack: the word can be laid from the rack,
// each character taking a tile of its own, or else a blank while blanks
// remain. AllTiles: the word holds every rack character other than '#' at
// least as often as the rack does; blanks neither widen nor narrow the result.
// (Pattern is no rack test's kind: it is taken as Rack.)
// A tile is used once: a rack '#' is a blank and nothing else, so a '#' inside
// a dictionary entry is a character like any other (Rack: it needs a blank of
// its own; AllTiles: it never stands for the rack's '#').
//
// A space in the rack is a tile like a letter under Rack. Under AllTiles it
// follows the rule the search has always had: a word without a space needs a
// blank for it, as for any missing character (and no rack has one to spare,
// each '#' taking its own); a word with spaces fits only when it holds more of
// them than the rack's places from that space to the rack's end plus the
// earlier places that hold a space, a '#' or a character the word lacks. With
// rack "A B" a word needs at least three spaces.
bool WordFitsRack(std::string_view word, std::string_view rack, SearchKind kind);

// The same test with the rack prepared once, for searches over a whole list.
// Calls keep no state in the object: one instance may serve callers that
// interleave.
class RackTest {
public:
    RackTest(std::string_view rack, SearchKind kind);
    bool operator()(std::string_view word) const;

private:
    bool Fits(std::string_view word) const;
    bool Contains(std::string_view word) const;

    std::string rack_;
    SearchKind kind_;
    uint32_t blanks_ = 0;
    // Rack: tiles per byte ('#' is a blank, not a tile).
    std::array<uint32_t, 256> tiles_{};
    // AllTiles: for each rack position, how often its character occurs before it.
    std::vector<uint32_t> earlier_;
};

} // namespace qv
