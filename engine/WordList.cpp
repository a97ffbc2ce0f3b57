#include "engine/WordList.h"

#include "base/AtomicFile.h"
#include "base/Error.h"
#include "base/FileRead.h"
#include "base/Text.h"
#include "engine/Collation.h"
#include "engine/KeySort.h"
#include "engine/SearchIndex.h"

#include <algorithm>

namespace qv {

void WordList::LoadFromFile(const std::string& path, const Progress& progress)
{
    std::string data;
    if (ReadWholeFile(path, data) != ReadResult::Ok)
        throw Error("Cannot open file " + path);
    std::string_view text(data);
    const std::size_t nul = text.find('\0');
    if (nul != std::string_view::npos)
        text = text.substr(0, nul);
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    ProgressTicker ticker(progress, text.size());
    ForEachLine(text, [&](std::string_view line, std::string_view) {
        lines.emplace_back(line);
        ticker.Step(static_cast<std::size_t>(line.data() - text.data()));
    });
    ticker.Done();
    Changed();
    lines_.swap(lines);
    // File order is not trusted to be ascending.
    sorted_ = lines_.empty();
}

void WordList::SaveToFile(const std::string& path) const
{
    switch (WriteFileAtomically(path, Text())) {
    case WriteResult::Ok:
        return;
    case WriteResult::CannotCreate:
        throw Error("Cannot create file " + path);
    case WriteResult::WriteFailed:
        throw Error("Stream write error");
    }
}

std::string WordList::Text() const
{
    std::string text;
    text.reserve(TextSize());
    for (const std::string& line : lines_) {
        text += line;
        text += "\r\n";
    }
    return text;
}

std::shared_ptr<const std::string> WordList::Snapshot() const
{
    if (!snapshot_)
        snapshot_ = std::make_shared<const std::string>(Text());
    return snapshot_;
}

std::shared_ptr<const SearchIndex> WordList::Index() const
{
    if (!index_)
        index_ = std::make_shared<const SearchIndex>(Snapshot());
    return index_;
}

std::size_t WordList::TextSize() const
{
    std::size_t size = 0;
    for (const std::string& line : lines_)
        size += line.size() + 2;
    return size;
}

void WordList::UpperCaseAll(const Progress& progress)
{
    Changed();
    ProgressTicker ticker(progress, lines_.size());
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        lines_[i] = UpperCase(lines_[i]);
        ticker.Step(i);
    }
    ticker.Done();
    // Ignoring case is not enough to keep the order: under some locales i and
    // I are different letters (Turkish: i sorts after the dotless I).
    sorted_ = lines_.size() <= 1;
}

void WordList::Sort(const Progress& progress)
{
    Changed();
    // Offsets as wide as memory, so no key buffer can make them wrap.
    detail::SortByKeys<std::size_t>(lines_, Collation::User(), progress);
    sorted_ = true;
}

bool WordList::Find(std::string_view word, std::size_t& index) const
{
    const Collation& coll = Collation::User();
    if (sorted_) {
        std::size_t lo = 0, hi = lines_.size();
        while (lo < hi) {
            const std::size_t mid = lo + (hi - lo) / 2;
            const int c = coll.Compare(lines_[mid], word);
            if (c == 0) {
                index = mid;
                return true;
            }
            if (c < 0)
                lo = mid + 1;
            else
                hi = mid;
        }
        return false;
    }
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (coll.Compare(lines_[i], word) == 0) {
            index = i;
            return true;
        }
    }
    return false;
}

void WordList::Append(std::string word)
{
    Changed();
    if (sorted_ && !lines_.empty() && Collation::User().Compare(word, lines_.back()) < 0)
        sorted_ = false;
    lines_.push_back(std::move(word));
}

void WordList::Delete(std::size_t index)
{
    if (index >= lines_.size())
        throw Error("List index out of bounds (" + std::to_string(index) + ")");
    Changed();
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(index));
    if (lines_.empty())
        sorted_ = true;
}

} // namespace qv
