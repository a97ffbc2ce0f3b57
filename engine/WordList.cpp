#include "engine/WordList.h"

#include "engine/Collation.h"
#include "base/AtomicFile.h"
#include "base/Error.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {

// The whole file as bytes; false on any failure to open or read.
bool ReadWholeFile(const std::string& path, std::string& out)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    std::size_t cap = 0;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        cap = static_cast<std::size_t>(st.st_size);
    std::string data;
    // One byte more than the size, so that the read reaching end of file
    // needs no second allocation; files that grow or report no size still
    // read completely.
    data.resize(cap + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == data.size())
            data.resize(data.size() * 2);
        const ssize_t n = ::read(fd, data.data() + used, data.size() - used);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        used += static_cast<std::size_t>(n);
    }
    ::close(fd);
    data.resize(used);
    out.swap(data);
    return true;
}

// Lines of text: CR LF, lone LF and lone CR end a line (LF CR is two ends);
// a final line end adds no empty line.
std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    const char* p = text.data();
    const char* const end = p + text.size();
    const char* start = p;
    while (p != end) {
        const char c = *p;
        if (c != '\n' && c != '\r') {
            ++p;
            continue;
        }
        lines.emplace_back(start, static_cast<std::size_t>(p - start));
        ++p;
        if (c == '\r' && p != end && *p == '\n')
            ++p;
        start = p;
    }
    if (start != end)
        lines.emplace_back(start, static_cast<std::size_t>(end - start));
    return lines;
}

// Up to eight key bytes from offset as a number that orders like the bytes.
// Keys hold no NUL, so the zero padding of a short key orders it before its
// extensions.
std::uint64_t KeyBytes(const std::string& key, std::size_t offset, std::size_t count)
{
    std::uint64_t v = 0;
    for (std::size_t i = offset; i < offset + count; ++i)
        v = (v << 8) | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    return v;
}

} // namespace

void WordList::LoadFromFile(const std::string& path)
{
    std::string data;
    if (!ReadWholeFile(path, data))
        throw Error("Cannot open file " + path);
    std::string_view text(data);
    const std::size_t nul = text.find('\0');
    if (nul != std::string_view::npos)
        text = text.substr(0, nul);
    std::vector<std::string> lines = SplitLines(text);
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

std::size_t WordList::TextSize() const
{
    std::size_t size = 0;
    for (const std::string& line : lines_)
        size += line.size() + 2;
    return size;
}

void WordList::UpperCaseAll()
{
    Changed();
    // Case does not count in the order, so sorted_ stays as it is.
    for (std::string& line : lines_)
        for (char& c : line)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
}

void WordList::Sort()
{
    Changed();
    const Collation& coll = Collation::User();
    const std::size_t n = lines_.size();

    // The first 12 bytes of each sort key sit in its item, which is all of
    // the key for most words; the rest goes back to back into one buffer.
    // Few, small arrays: on a whole dictionary fresh memory costs more than
    // the comparisons.
    struct Item {
        std::uint64_t head0;
        std::uint32_t head1;
        std::uint32_t index;
    };
    constexpr std::size_t kHead = 12;
    std::vector<Item> items;
    items.reserve(n);
    std::string tails;
    std::vector<std::uint32_t> tailEnd;
    tailEnd.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::string key = coll.SortKey(lines_[i]);
        items.push_back({KeyBytes(key, 0, 8), static_cast<std::uint32_t>(KeyBytes(key, 8, 4)),
                         static_cast<std::uint32_t>(i)});
        if (key.size() > kHead)
            tails.append(key, kHead, std::string::npos);
        tailEnd.push_back(static_cast<std::uint32_t>(tails.size()));
    }
    const auto tail = [&](std::uint32_t i) {
        const std::size_t begin = i == 0 ? 0 : tailEnd[i - 1];
        return std::string_view(tails.data() + begin, tailEnd[i] - begin);
    };

    // Equal keys are ordered by their bytes so that the result does not depend
    // on the input order.
    std::sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        if (a.head0 != b.head0)
            return a.head0 < b.head0;
        if (a.head1 != b.head1)
            return a.head1 < b.head1;
        const int c = tail(a.index).compare(tail(b.index));
        if (c != 0)
            return c < 0;
        return lines_[a.index] < lines_[b.index];
    });

    // Permute in place, cycle by cycle: no second vector of strings. Entry i
    // takes the line at from(i); a finished place points at itself.
    const auto from = [&](std::size_t i) -> std::uint32_t& { return items[i].index; };
    for (std::size_t start = 0; start < n; ++start) {
        if (from(start) == start)
            continue;
        std::string held = std::move(lines_[start]);
        std::size_t at = start;
        while (from(at) != start) {
            const std::size_t next = from(at);
            lines_[at] = std::move(lines_[next]);
            from(at) = static_cast<std::uint32_t>(at);
            at = next;
        }
        lines_[at] = std::move(held);
        from(at) = static_cast<std::uint32_t>(at);
    }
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
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    Changed();
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(index));
    if (lines_.empty())
        sorted_ = true;
}

} // namespace qv
