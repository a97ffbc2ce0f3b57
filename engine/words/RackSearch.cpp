#include "engine/words/RackSearch.h"

#include <algorithm>
#include <cstring>

namespace qv {

namespace {

inline unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

} // namespace

RackTest::RackTest(std::string_view rack, SearchKind kind) : rack_(rack), kind_(kind)
{
    for (char c : rack_) {
        if (c == '#')
            ++blanks_;
        else
            ++tiles_[Byte(c)];
    }
    if (kind_ == SearchKind::AllTiles) {
        earlier_.resize(rack_.size());
        std::array<uint32_t, 256> seen{};
        for (std::size_t i = 0; i < rack_.size(); ++i)
            earlier_[i] = seen[Byte(rack_[i])]++;
    }
}

bool RackTest::operator()(std::string_view word) const
{
    return kind_ == SearchKind::AllTiles ? Contains(word) : Fits(word);
}

// Each character takes a tile of its own, else a blank. The rack holds
// exactly rack_.size() tiles and blanks, so a longer word cannot fit.
bool RackTest::Fits(std::string_view word) const
{
    if (word.size() > rack_.size())
        return false;
    // Tiles taken so far, on the stack so that the test holds no state
    // between calls. Only the entries of the word's own bytes are read, so
    // only those are cleared.
    uint32_t taken[256];
    for (char c : word)
        taken[Byte(c)] = 0;
    uint32_t blanks = blanks_;
    for (char ch : word) {
        const unsigned char c = Byte(ch);
        if (taken[c]++ < tiles_[c])
            continue;
        if (blanks == 0)
            return false;
        --blanks;
    }
    return true;
}

// The rack is the target and the word the pool. Walks the rack once with the
// counts the used-marks text would give:
// - a '#' is a blank and takes itself: it is never looked for in the word, so
//   an entry holding '#' gets no second use out of it;
// - a character missing from the word uses up a blank and leaves its mark a
//   space;
// - any other character is marked; its mark count is the number of its earlier
//   occurrences in the rack (they all took the same path), so its second and
//   later occurrences need as many copies in the word;
// - a space counts every place of the marks still holding a space: the places
//   from its own onwards plus the earlier ones left blank or marked with a
//   space.
bool RackTest::Contains(std::string_view word) const
{
    const std::size_t n = rack_.size();
    uint32_t blanks = blanks_;
    std::size_t spaceMarks = 0; // earlier places of the marks holding a space
    for (std::size_t i = 0; i < n; ++i) {
        const char c = rack_[i];
        std::size_t inWord;
        if (c == '#')
            inWord = 0; // a blank, never a letter to look for
        else if (c != ' ' && earlier_[i] == 0)
            inWord = (!word.empty() && std::memchr(word.data(), c, word.size())) ? 1 : 0;
        else
            inWord = static_cast<std::size_t>(std::count(word.begin(), word.end(), c));
        if (inWord == 0) {
            if (blanks == 0)
                return false;
            --blanks;
            ++spaceMarks;
            continue;
        }
        const std::size_t marked = c == ' ' ? (n - i) + spaceMarks : earlier_[i];
        if (marked > 0 && marked + 1 > inWord)
            return false;
        if (c == ' ')
            ++spaceMarks;
    }
    return true;
}

bool WordFitsRack(std::string_view word, std::string_view rack, SearchKind kind)
{
    return RackTest(rack, kind)(word);
}

} // namespace qv
