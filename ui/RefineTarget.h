#pragma once
#include <cstdint>
#include <string_view>

namespace qv {

class Lexicon;
class SortedListBox;

// What the Refine Wizard reads and fills in the window that opens it: its
// match and selection lists, the points of a word, and the words as played.
class RefineTarget {
public:
    virtual SortedListBox* MatchList() const = 0;
    virtual SortedListBox* SelectionList() const = 0;
    // A word's points as the window shows them. Throws qv::Error for a
    // letter value that is not a number.
    virtual int64_t WordPoints(std::string_view word) const = 0;
    // The list the matches came from, as its tile set plays it: the filters
    // measure lengths and compare letters in its tiles.
    virtual Lexicon Words() const = 0;

protected:
    ~RefineTarget() = default;
};

} // namespace qv
