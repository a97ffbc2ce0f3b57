#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// Does a word fit the rack ('#' = blank tile)?
// Mode 0: the word can be laid from the rack: each character takes a tile of
//   its own, or else a blank while blanks remain.
// Mode 1: the word holds every rack character other than '#' at least as often
//   as the rack does; blanks neither widen nor narrow the result.
bool WordFitsRack(std::string_view word, std::string_view rack, int mode);

// The same test with the rack prepared once, for searches over a whole list.
class RackTest {
public:
    RackTest(std::string_view rack, int mode);
    bool operator()(std::string_view word) const;
    // Words this long are perfect matches (every rack character counted).
    std::size_t RackLength() const { return rack_.size(); }

private:
    std::string rack_;
    int mode_;
    // filled by the implementation: per-byte tile counts, blanks, ...
    std::array<uint16_t, 256> tiles_{};
    unsigned blanks_ = 0;
};

} // namespace qv
