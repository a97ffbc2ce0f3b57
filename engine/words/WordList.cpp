#include "engine/words/WordList.h"

#include "base/AtomicFile.h"
#include "base/Error.h"
#include "base/FileRead.h"
#include "base/Memory.h"
#include "base/Text.h"
#include "engine/text/Collation.h"
#include "engine/text/KeySort.h"

#include <algorithm>
#include <functional>
#include <atomic>
#include <cstring>
#include <limits>
#include <utility>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace qv {

namespace {

// Line starts are 32-bit offsets into the text.
constexpr std::size_t kMaxText = std::numeric_limits<std::uint32_t>::max();

Error TooLarge() { return Error("The word list is too large"); }

const std::string_view kLineEnd("\r\n");

} // namespace

std::shared_ptr<std::string> WordList::EmptyText()
{
    static const std::shared_ptr<std::string> empty = std::make_shared<std::string>();
    return empty;
}

WordList::WordList(WordList&& other) noexcept
    : text_(std::exchange(other.text_, EmptyText())), starts_(std::move(other.starts_)),
      sorted_(std::exchange(other.sorted_, true)), ordered_(std::exchange(other.ordered_, true))
{
    other.starts_.clear();
}

WordList& WordList::operator=(WordList&& other) noexcept
{
    if (this != &other) {
        text_ = std::exchange(other.text_, EmptyText());
        starts_ = std::move(other.starts_);
        other.starts_.clear();
        sorted_ = std::exchange(other.sorted_, true);
        ordered_ = std::exchange(other.ordered_, true);
    }
    return *this;
}

bool WordList::Shared() const
{
    if (text_.use_count() > 1)
        return true;
#if defined(__SANITIZE_THREAD__)
    // ThreadSanitizer cannot see the fence below; a copy and release of the
    // pointer is an acquire on the count it can see.
    std::shared_ptr<std::string>(text_).reset();
    return false;
#else
    // The last other holder may have let go on another thread: its reads of
    // the text happen before the writes that follow.
    std::atomic_thread_fence(std::memory_order_acquire);
    return false;
#endif
}

std::string& WordList::Own(std::size_t extra)
{
    const std::size_t need = text_->size() + extra;
    if (Shared() || text_->capacity() < need) {
        // Room for some more appends, not the doubling a string grows by:
        // the text is the largest thing the program holds.
        auto copy = std::make_shared<std::string>();
        copy->reserve(extra == 0 ? need : need + need / 16 + 64);
        copy->append(*text_);
        text_ = std::move(copy);
    }
    return *text_;
}

namespace {

// Bit k set where p[k] == c, for the 64 bytes from p.
inline uint64_t MaskOf(const char* p, char c)
{
#ifdef __SSE2__
    const __m128i want = _mm_set1_epi8(c);
    uint64_t mask = 0;
    for (unsigned k = 0; k < 4; ++k) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
        mask |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, want))))
                << (16 * k);
    }
    return mask;
#else
    uint64_t mask = 0;
    for (unsigned k = 0; k < 64; ++k)
        mask |= static_cast<uint64_t>(p[k] == c) << k;
    return mask;
#endif
}

// The LF and CR bytes of a text, counted in one pass.
void CountEnds(std::string_view text, std::size_t& lf, std::size_t& cr)
{
    lf = cr = 0;
    const char* p = text.data();
    std::size_t i = 0;
    for (; i + 64 <= text.size(); i += 64) {
        lf += static_cast<std::size_t>(__builtin_popcountll(MaskOf(p + i, '\n')));
        cr += static_cast<std::size_t>(__builtin_popcountll(MaskOf(p + i, '\r')));
    }
    for (; i < text.size(); ++i) {
        lf += p[i] == '\n' ? 1 : 0;
        cr += p[i] == '\r' ? 1 : 0;
    }
}

// Calls at(k) for the start of each line of a text whose lines end in LF:
// 0, and every byte after an LF but the text's end. A block of 64 bytes at
// a time, as a mask of its LFs: lines of a few bytes cost no call each.
template <typename At>
void EachLineStart(std::string_view text, At at)
{
    const std::size_t n = text.size();
    if (n == 0)
        return;
    at(std::size_t{0});
    const char* p = text.data();
    std::size_t i = 0;
    for (; i + 64 <= n; i += 64) {
        for (uint64_t mask = MaskOf(p + i, '\n'); mask != 0; mask &= mask - 1) {
            const std::size_t next = i + static_cast<std::size_t>(__builtin_ctzll(mask)) + 1;
            if (next < n)
                at(next);
        }
    }
    for (; i < n; ++i)
        if (p[i] == '\n' && i + 1 < n)
            at(i + 1);
}

// The file's `bytes` lines, ended by CR LF where they lie (`grown` bytes
// more): line i moves up to starts[i], taken from the last line, so that
// only bytes already moved are written over and the text is never held
// twice. open: the last line has no end.
void EndLinesInPlace(char* p, std::size_t bytes, std::size_t grown, const std::vector<std::uint32_t>& starts,
                     bool open)
{
    std::size_t shift = grown; // bytes added before the end of the line being moved
    std::size_t from = bytes;  // the end of the line being moved, in the file
    for (std::size_t i = starts.size(); i-- > 0;) {
        // The bytes before `from` are still the file's.
        std::size_t end = 1;
        if (i + 1 == starts.size() && open)
            end = 0;
        else if (from >= 2 && p[from - 2] == '\r' && p[from - 1] == '\n')
            end = 2;
        shift -= kLineEnd.size() - end;
        const std::size_t start = starts[i] - shift;
        const std::size_t len = from - end - start;
        std::memmove(p + starts[i], p + start, len);
        p[starts[i] + len] = '\r';
        p[starts[i] + len + 1] = '\n';
        from = start;
    }
}

} // namespace

void WordList::LoadFromFile(const std::string& path, const Progress& progress)
{
    std::string data;
    // The read's own steps count as none of the lines' progress.
    std::function<void(std::size_t, std::size_t)> reading;
    if (progress)
        reading = [&progress](std::size_t, std::size_t total) { progress(0, total); };
    // Read up to the first NUL only, and no further than a text the offsets
    // can hold: a larger file is refused having held no more than that.
    // Room to turn LF ends into CR LF where the text lies: at most a byte a
    // byte, and only the pages written cost memory.
    if (ReadTextFile(path, data, kMaxText, reading, kMaxText) != ReadResult::Ok)
        throw Error("Cannot open file " + path);
    if (data.size() > kMaxText)
        throw TooLarge();
    std::string_view text(data);
    // The counts below take a while on a large file: say so between them.
    const auto between = [&progress, &text] {
        if (progress)
            progress(0, text.size());
    };
    between();

    // Measured first, so the text and the starts are allocated once: lines
    // and size follow from the counts of line-end bytes (a CR LF pair is one
    // end), which plain counting finds faster than cutting lines.
    std::size_t lf = 0, cr = 0;
    CountEnds(text, lf, cr);
    between();
    std::size_t pairs = 0;
    for (std::size_t at = text.find('\r'); at != std::string_view::npos; at = text.find('\r', at + 1))
        if (at + 1 < text.size() && text[at + 1] == '\n')
            ++pairs;
    between();
    const bool open = !text.empty() && text.back() != '\n' && text.back() != '\r';
    const std::size_t lines = lf + cr - pairs + (open ? 1 : 0);
    const std::size_t size = text.size() - (lf + cr) + lines * kLineEnd.size();
    if (size > kMaxText)
        throw TooLarge();
    // The size stays the file's only when every line, the last one too, ends
    // in CR LF: then the file is the text already.
    const bool crLf = size == text.size();

    std::vector<std::uint32_t> starts;
    starts.reserve(lines);
    AdviseHugePages(starts.data(), starts.capacity() * sizeof(std::uint32_t));
    std::string joined;
    ProgressTicker ticker(progress, text.size());
    if (crLf) {
        // Every line ends in LF, and the next starts right after it.
        EachLineStart(text, [&](std::size_t at) {
            starts.push_back(static_cast<std::uint32_t>(at));
            ticker.Step(at);
        });
        data.resize(text.size());
        joined = std::move(data);
    } else if (cr == 0) {
        // LF ends alone (as Linux writes lists): line i moves up by i bytes;
        // its start is found a block at a time.
        EachLineStart(text, [&](std::size_t at) {
            starts.push_back(static_cast<std::uint32_t>(at + starts.size()));
            ticker.Step(at);
        });
        const std::size_t bytes = text.size();
        data.resize(size);
        EndLinesInPlace(data.data(), bytes, size - bytes, starts, open);
        joined = std::move(data);
    } else {
        // Ends of every kind: a lone CR or LF grows by a byte, the open last
        // line by two, CR LF not at all.
        std::size_t shift = 0;
        ForEachLine(text, [&](std::string_view line, std::string_view end) {
            const std::size_t at = static_cast<std::size_t>(line.data() - text.data());
            starts.push_back(static_cast<std::uint32_t>(at + shift));
            shift += kLineEnd.size() - end.size();
            ticker.Step(at);
        });
        const std::size_t bytes = text.size();
        data.resize(size);
        EndLinesInPlace(data.data(), bytes, size - bytes, starts, open);
        joined = std::move(data);
    }
    ticker.Done();
    text_ = std::make_shared<std::string>(std::move(joined));
    starts_.swap(starts);
    // File order is not trusted to be ascending.
    sorted_ = starts_.empty();
    ordered_ = sorted_;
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

std::vector<std::string> WordList::Lines() const
{
    std::vector<std::string> lines;
    lines.reserve(Count());
    for (std::size_t i = 0; i < Count(); ++i)
        lines.emplace_back((*this)[i]);
    return lines;
}

void WordList::UpperCaseAll(const Progress& progress)
{
    std::string& text = Own();
    const std::size_t n = starts_.size();
    ProgressTicker ticker(progress, n);
    for (std::size_t i = 0; i < n; ++i) {
        // Line ends are not letters: each line is upper-cased with its end.
        const std::size_t end = i + 1 < n ? starts_[i + 1] : text.size();
        for (std::size_t at = starts_[i]; at < end; ++at)
            if (text[at] >= 'a' && text[at] <= 'z')
                text[at] = static_cast<char>(text[at] - 'a' + 'A');
        ticker.Step(i);
    }
    ticker.Done();
    // Ignoring case is not enough to keep the order: under some locales i and
    // I are different letters (Turkish: i sorts after the dotless I).
    sorted_ = n <= 1;
    ordered_ = sorted_;
}

void WordList::Sort(const Progress& progress)
{
    const std::size_t n = starts_.size();
    ProgressTicker ticker(progress, n);
    // Offsets as wide as memory, so no key buffer can make them wrap.
    std::vector<detail::SortItem> order = detail::SortOrderByKeys<std::size_t>(
        n, [this](std::size_t i) { return (*this)[i]; }, Collation::User(), ticker);

    // Laid out anew in that order; a held snapshot keeps the old text. Each
    // line's old place goes into its item, so the starts are rewritten in
    // place: fresh memory costs more here than the copying.
    for (detail::SortItem& item : order) {
        const std::string_view line = (*this)[item.index];
        item.head0 = (std::uint64_t{starts_[item.index]} << 32) | line.size();
    }
    auto sorted = std::make_shared<std::string>(text_->size(), '\0');
    const char* const from = text_->data();
    char* const to = sorted->data();
    std::size_t at = 0;
    for (std::size_t k = 0; k < n; ++k) {
        if (k % (std::size_t{1} << 18) == 0)
            ticker.Now();
        const auto start = static_cast<std::size_t>(order[k].head0 >> 32);
        const auto size = static_cast<std::size_t>(order[k].head0 & 0xFFFF'FFFFu);
        starts_[k] = static_cast<std::uint32_t>(at);
        std::memcpy(to + at, from + start, size);
        to[at + size] = '\r';
        to[at + size + 1] = '\n';
        at += size + kLineEnd.size();
    }
    text_ = std::move(sorted);
    sorted_ = true;
    ordered_ = true;
    ticker.Done();
}

bool WordList::Find(std::string_view word, std::size_t& index) const
{
    const Collation& coll = Collation::User();
    const std::size_t n = Count();
    if (sorted_) {
        std::size_t lo = 0, hi = n;
        while (lo < hi) {
            const std::size_t mid = lo + (hi - lo) / 2;
            const int c = coll.Compare((*this)[mid], word);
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
    for (std::size_t i = 0; i < n; ++i) {
        if (coll.Compare((*this)[i], word) == 0) {
            index = i;
            return true;
        }
    }
    return false;
}

void WordList::Append(std::string word)
{
    if (word.size() + kLineEnd.size() > kMaxText - text_->size())
        throw TooLarge();
    if (sorted_ && !starts_.empty() && Collation::User().Compare(word, (*this)[Count() - 1]) < 0)
        sorted_ = false;
    ordered_ = starts_.empty();
    std::string& text = Own(word.size() + kLineEnd.size());
    starts_.push_back(static_cast<std::uint32_t>(text.size()));
    text.append(word);
    text.append(kLineEnd);
}

void WordList::Delete(std::size_t index)
{
    if (index >= starts_.size())
        throw Error("List index out of bounds (" + std::to_string(index) + ")");
    const std::size_t begin = starts_[index];
    const std::size_t end = index + 1 < starts_.size() ? starts_[index + 1] : text_->size();
    if (Shared()) {
        // Copy all but the line, rather than copy and then move the rest.
        auto rest = std::make_shared<std::string>();
        rest->reserve(text_->size() - (end - begin));
        rest->append(*text_, 0, begin);
        rest->append(*text_, end, std::string::npos);
        text_ = std::move(rest);
    } else {
        text_->erase(begin, end - begin);
    }
    starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(index));
    const auto gone = static_cast<std::uint32_t>(end - begin);
    for (std::size_t i = index; i < starts_.size(); ++i)
        starts_[i] -= gone;
    if (starts_.empty())
        sorted_ = ordered_ = true;
}

std::size_t WordList::InsertInOrder(std::string word)
{
    if (!ordered_)
        throw Error("the list is not in order");
    if (word.size() + kLineEnd.size() > kMaxText - text_->size())
        throw TooLarge();
    // Sort orders by key, equal keys by their bytes: the first line after
    // the word in that order.
    const Collation& coll = Collation::User();
    std::size_t lo = 0, hi = Count();
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        const std::string_view line = (*this)[mid];
        const int c = coll.Compare(line, word);
        if (c > 0 || (c == 0 && line > std::string_view(word)))
            hi = mid;
        else
            lo = mid + 1;
    }
    const std::size_t at = lo < Count() ? starts_[lo] : text_->size();
    const std::string added = word + std::string(kLineEnd);
    std::string& text = Own(added.size());
    text.insert(at, added);
    starts_.insert(starts_.begin() + static_cast<std::ptrdiff_t>(lo), static_cast<std::uint32_t>(at));
    for (std::size_t i = lo + 1; i < starts_.size(); ++i)
        starts_[i] += static_cast<std::uint32_t>(added.size());
    return lo;
}

} // namespace qv
