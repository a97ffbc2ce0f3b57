#pragma once
#include <cstdint>
#include <string_view>

namespace qv {

class SortedListBox;
class TileSet;
enum class TextEncoding;

// What the Refine Wizard reads and fills in the window that opens it: its
// match and selection lists, and the points of a word.
class RefineTarget {
public:
    virtual SortedListBox* MatchList() const = 0;
    virtual SortedListBox* SelectionList() const = 0;
    // A word's points as the window shows them. Throws qv::Error for a
    // letter value that is not a number.
    virtual int64_t PointsOf(std::string_view word) const = 0;
    // The tile set the words are played with, and how the list's words are
    // read: lengths and letters are measured in its tiles.
    virtual const TileSet& Tiles() const = 0;
    virtual TextEncoding WordEncoding() const = 0;

protected:
    ~RefineTarget() = default;
};

} // namespace qv
