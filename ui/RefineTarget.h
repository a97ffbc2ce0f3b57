#pragma once
#include "engine/LetterValues.h"

namespace qv {

class SortedListBox;

// What the Refine Wizard reads and fills in the window that opens it: its
// match and selection lists, and the letter values that score a word.
class RefineTarget {
public:
    virtual SortedListBox* MatchList() const = 0;
    virtual SortedListBox* SelectionList() const = 0;
    // The letter values now in use, parsed once for a run.
    virtual LetterTable LetterPoints() const = 0;

protected:
    ~RefineTarget() = default;
};

} // namespace qv
