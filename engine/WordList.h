#pragma once
#include "engine/Progress.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class SearchIndex;

// The dictionary in memory: its lines as bytes, in file order until sorted.
class WordList {
public:
    // Replaces every line with the file's. Line ends: CR LF, lone LF, lone CR
    // (LF CR is two); a NUL ends the text. Throws qv::Error("Cannot open file
    // <path>") and leaves the list unchanged when the file cannot be read or
    // is not a regular file (a FIFO or a device).
    // progress counts the file's bytes as its lines are cut.
    void LoadFromFile(const std::string& path, const Progress& progress = {});
    // Every line followed by CR LF, written atomically. Throws qv::Error
    // "Cannot create file <path>" or "Stream write error".
    void SaveToFile(const std::string& path) const;
    // The text a save writes.
    std::string Text() const;
    // Text() shared and immutable: made on first use after a change, so a
    // search holds its own without copying, and an edit meanwhile makes a new
    // one instead of changing the one the search walks.
    std::shared_ptr<const std::string> Snapshot() const;
    // The index of Snapshot(), made on first use after a change like it: a
    // search that holds it keeps its text and sees no later edit.
    std::shared_ptr<const SearchIndex> Index() const;
    // Size of Text() without building it.
    std::size_t TextSize() const;

    // Only a-z change. The list counts as unsorted afterwards.
    // progress counts lines.
    void UpperCaseAll(const Progress& progress = {});
    // Ascending, case-insensitive, user's locale. progress counts the lines
    // whose sort keys are made; the sort itself is one step at the end.
    void Sort(const Progress& progress = {});
    // Case-insensitive lookup. Bisection while the list is known to be in
    // ascending order, an exact scan otherwise, so a present entry is never missed.
    bool Find(std::string_view word, std::size_t& index) const;
    void Append(std::string word);
    void Delete(std::size_t index);

    std::size_t Count() const { return lines_.size(); }
    const std::string& operator[](std::size_t i) const { return lines_[i]; }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    // Every change of lines_ calls this first.
    void Changed()
    {
        snapshot_.reset();
        index_.reset();
    }

    std::vector<std::string> lines_;
    bool sorted_ = true; // known to be in ascending order
    mutable std::shared_ptr<const std::string> snapshot_;
    mutable std::shared_ptr<const SearchIndex> index_;
};

} // namespace qv
