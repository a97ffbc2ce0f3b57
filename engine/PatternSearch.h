#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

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

} // namespace qv
