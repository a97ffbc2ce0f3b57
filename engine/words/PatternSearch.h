#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The longest word a pattern search lists.
inline constexpr std::size_t kPatternMaxLength = 12;

// The pattern as typed, made ready for the scan: '.' -> '?', '_' -> '*'.
std::string ConvertPattern(std::string_view typed);

// One occurrence of a pattern in a text.
struct ScanMatch {
    std::size_t start = 0;            // 1-based position where it begins
    std::size_t end = 0;              // 1-based position just after it
    // For each pattern character, the 1-based text position it covered and
    // how many characters (1 for a class or literal, 0..n for '*').
    std::vector<std::size_t> at;
    std::vector<std::size_t> len;
};

// Wildcard scan from 1-based position `from`: '?' any one character, '#' a
// digit, '@' a letter A-Z/a-z, '$' a letter or digit, '~' any character that is
// not a letter, digit or space, '*' a run (possibly empty), anything else
// itself. Finds the leftmost start and, for it, the shortest runs. An empty
// pattern, a pattern of only '*' and an empty text never match.
bool WildcardScan(std::string_view pattern, std::string_view text, std::size_t from,
                  ScanMatch* match = nullptr);

// Pattern already converted; rack already trimmed.
bool WordFitsPattern(std::string_view word, std::string_view rack, std::string_view pattern,
                     std::size_t maxLength);

// WordFitsPattern with rack, pattern and maxLength prepared once, for searches
// over a whole list. Gives the same result for every word. Calls keep no state
// in the object: one instance may serve callers that interleave.
//
// A tile is used once: a rack '#' is a blank and nothing else, so a '#' inside
// an entry needs a blank (or a tile of its own) like any other character.
class PatternTest {
public:
    PatternTest(std::string_view rack, std::string_view pattern, std::size_t maxLength);
    bool operator()(std::string_view word) const;

private:
    class Pool;
    bool FindFixed(std::string_view word, std::size_t& start) const;
    bool FitsFixed(std::string_view word) const;
    bool FitsWithRuns(std::string_view word) const;

    std::string pattern_;
    std::size_t maxLength_;
    bool usable_ = false;  // not empty and not only runs
    bool hasRun_ = false;
    // Per pattern position: the bytes it matches (unused for a run).
    std::vector<std::array<bool, 256>> fits_;
    // Without runs and at most 64 characters: bit k of matches_[c] says
    // pattern position k matches byte c.
    bool shiftAnd_ = false;
    std::array<uint64_t, 256> matches_{};
    // Per pattern position: the word characters it covers come from the rack.
    std::vector<bool> fromRack_;
    // The rack as a pool of tiles: each distinct byte has a slot (1, 2, ...;
    // 0 for bytes without a tile) and slotTiles_ holds its count. At most 255
    // distinct bytes, since '#' is not a tile.
    std::array<uint8_t, 256> slot_{};
    std::vector<uint32_t> slotTiles_;
    uint32_t spaces_ = 0;
    uint32_t blanks_ = 0;
};

} // namespace qv
