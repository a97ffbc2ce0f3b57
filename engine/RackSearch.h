#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Does a word fit the rack ('#' = blank tile)?
// Mode 0: the word can be laid from the rack: each character takes a tile of
//   its own, or else a blank while blanks remain.
// Mode 1: the word holds every rack character other than '#' at least as often
//   as the rack does; blanks neither widen nor narrow the result.
// A tile is used once: a rack '#' is a blank and nothing else, so a '#' inside
// a dictionary entry is a character like any other (mode 0: it needs a blank
// of its own; mode 1: it never stands for the rack's '#').
bool WordFitsRack(std::string_view word, std::string_view rack, int mode);

// The same test with the rack prepared once, for searches over a whole list.
// Calls keep no state in the object: one instance may serve callers that
// interleave.
class RackTest {
public:
    RackTest(std::string_view rack, int mode);
    bool operator()(std::string_view word) const;
    // Words this long are perfect matches (every rack character counted).
    std::size_t RackLength() const { return rack_.size(); }

private:
    bool FitsMode0(std::string_view word) const;
    bool FitsMode1(std::string_view word) const;

    std::string rack_;
    int mode_;
    uint32_t blanks_ = 0;
    // Mode 0: tiles per byte ('#' is a blank, not a tile).
    std::array<uint32_t, 256> tiles_{};
    // Mode 1: for each rack position, how often its character occurs before it.
    std::vector<uint32_t> earlier_;
};

} // namespace qv
