#pragma once
#include "engine/text/Progress.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The dictionary in memory: its lines as bytes, in file order until sorted.
// They are held as one text, every line followed by CR LF (what a save writes
// and every search reads), and the offset where each line starts. Offsets are
// 32-bit, so a text of 4 GiB or more is refused: loads and appends that would
// reach it throw qv::Error("The word list is too large") and change nothing.
class WordList {
public:
    WordList() = default;
    // Copies share the text until one of them changes.
    WordList(const WordList&) = default;
    WordList& operator=(const WordList&) = default;
    // The list moved from is left empty.
    WordList(WordList&& other) noexcept;
    WordList& operator=(WordList&& other) noexcept;

    // Replaces every line with the file's. Line ends: CR LF, lone LF, lone CR
    // (LF CR is two); a NUL ends the text. Throws qv::Error("Cannot open file
    // <path>") and leaves the list unchanged when the file cannot be read or
    // is not a regular file (a FIFO or a device).
    // progress counts the file's bytes as its lines are cut.
    void LoadFromFile(const std::string& path, const Progress& progress = {});
    // Every line followed by CR LF, written atomically. Throws qv::Error
    // "Cannot create file <path>" or "Stream write error".
    void SaveToFile(const std::string& path) const;
    // The text a save writes. Valid until the next change.
    const std::string& Text() const { return *text_; }
    // Text() itself, shared: a search holds it without copying. An edit while
    // a snapshot is held copies the text first and changes the copy, so a
    // snapshot never changes; with no other holder edits work in place.
    std::shared_ptr<const std::string> Snapshot() const { return text_; }
    std::size_t TextSize() const { return text_->size(); }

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
    // The lines are as Sort leaves them (Sort, then only inserts in order
    // and deletes since): an insert in order then equals an append and Sort.
    bool InSortOrder() const { return ordered_; }
    // Inserts the word where Sort would put it, without sorting; the list
    // must be InSortOrder. Returns the new line's index.
    std::size_t InsertInOrder(std::string word);
    // Where line i starts in Text().
    std::size_t LineStart(std::size_t i) const { return starts_[i]; }

    std::size_t Count() const { return starts_.size(); }
    // Line i without its line end. Valid until the next change.
    std::string_view operator[](std::size_t i) const
    {
        const std::size_t end = (i + 1 < starts_.size() ? starts_[i + 1] : text_->size()) - 2;
        return std::string_view(text_->data() + starts_[i], end - starts_[i]);
    }
    // Copies of every line, for tests and tools; the program reads views.
    std::vector<std::string> Lines() const;

private:
    // One empty text for every empty list: it is never changed in place, as
    // it always has another holder.
    static std::shared_ptr<std::string> EmptyText();
    // Whether somebody else holds the text, so that it must not change in
    // place.
    bool Shared() const;
    // The text, ready to change in place: copies it first while anybody
    // else holds it. extra: bytes an append will add.
    std::string& Own(std::size_t extra = 0);

    std::shared_ptr<std::string> text_ = EmptyText();
    std::vector<std::uint32_t> starts_; // offset of each line in *text_
    bool sorted_ = true;                // known to be in ascending order
    bool ordered_ = true;               // in Sort's own order, ties included
};

} // namespace qv
