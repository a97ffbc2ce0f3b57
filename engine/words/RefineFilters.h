#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The list a refine filter reads: its count is taken once, before the first
// word, and its items are read by index as they stand (no trimming).
class WordSource {
public:
    virtual ~WordSource() = default;
    virtual int Count() = 0;
    // Valid until the next call.
    virtual std::string_view Item(int index) = 0;
};

// One turn of the event loop, so the window stays live during a long run.
using RefineTurn = std::function<void()>;
// The points of a word; may throw (a letter without a numeric value).
using RefinePoints = std::function<int64_t(std::string_view)>;

// Where the letters must stand in a word.
enum class RefineLetterMode { StartingWith, With, EndingWith };

// The length that asks WordsOfLength for the longest words.
inline constexpr int kLongestWords = -1;
// With fewer matches than this the Refine Wizard asks before it opens.
inline constexpr int kMatchesWorthRefining = 13;

// Each filter returns the words that pass, in source order, duplicates kept.

// Every word with the highest points found, when that is at least 1. An error
// of the points function stops the run and travels on; nothing is returned.
std::vector<std::string> HighestPoints(WordSource& source, const RefinePoints& points, const RefineTurn& turn);

// How long a word is (in tiles, say); negative for a word that has no length
// at all (no tiles cover it), which no length filter selects. Empty: bytes.
using WordMeasure = std::function<std::ptrdiff_t(std::string_view)>;
// How a word is compared letter by letter (as tile codes, say); false for a
// word that no letters select. Empty: its bytes as they are.
using WordCoding = std::function<bool(std::string_view word, std::string& coded)>;

// length kLongestWords: the longest words (blanks count), of at least one
// character; the loop turns only when a new longest length is found. Any other
// length: the words of that length once trimmed (none for a negative one).
std::vector<std::string> WordsOfLength(int length, WordSource& source, const RefineTurn& turn,
                                       const WordMeasure& measure = {});

// Words that start with, contain, or end with letters (compared exactly, case
// included, unless `coding` says how). "ending with" needs a word longer than
// the letters; empty letters select nothing.
std::vector<std::string> WordsWithLetters(RefineLetterMode mode, std::string_view letters, WordSource& source,
                                          const RefineTurn& turn, const WordCoding& coding = {});
bool HasLetters(RefineLetterMode mode, std::string_view letters, std::string_view word);

} // namespace qv
