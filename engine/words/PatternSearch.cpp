#include "engine/words/PatternSearch.h"

#include <algorithm>

namespace qv {

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

inline unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Does one pattern character (not '*') match one text character?
bool ClassFits(char p, char c)
{
    switch (p) {
    case '?': return true;
    case '#': return IsDigit(c);
    case '@': return IsLetter(c);
    case '$': return IsLetter(c) || IsDigit(c);
    case '~': return !IsLetter(c) && !IsDigit(c) && c != ' ';
    default: return c == p;
    }
}

// Leftmost occurrence of the pattern starting at 0-based `from` or later, with
// the shortest runs for that start (earlier runs first). Fills the 0-based
// position and length each pattern character covered.
//
// Only the last run is ever lengthened: the pieces between runs have a fixed
// length, so placing each at its first fit leaves the most room for the rest.
// For the same reason, once a run has been lengthened past the end of the text,
// no later start can match either.
template <typename Fits>
bool Scan(std::string_view pattern, std::string_view text, std::size_t from, Fits fits,
          std::size_t* at, std::size_t* len, std::size_t& start)
{
    const std::size_t m = pattern.size();
    const std::size_t n = text.size();
    const std::size_t fixed = m - static_cast<std::size_t>(std::count(pattern.begin(), pattern.end(), '*'));
    if (fixed == 0)
        return false;
    for (std::size_t s = from; s + fixed <= n; ++s) {
        std::size_t pi = 0, ti = s, run = kNone;
        while (pi < m) {
            if (pattern[pi] == '*') {
                at[pi] = ti;
                len[pi] = 0;
                run = pi++;
            } else if (ti < n && fits(pi, text[ti])) {
                at[pi] = ti++;
                len[pi++] = 1;
            } else if (run == kNone) {
                break;
            } else {
                ti = at[run] + ++len[run];
                if (ti > n)
                    return false;
                pi = run + 1;
            }
        }
        if (pi == m) {
            start = s;
            return true;
        }
    }
    return false;
}

} // namespace

std::string ConvertPattern(std::string_view typed)
{
    std::string out(typed);
    for (char& c : out) {
        if (c == '.')
            c = '?';
        else if (c == '_')
            c = '*';
    }
    return out;
}

bool WildcardScan(std::string_view pattern, std::string_view text, std::size_t from, ScanMatch* match)
{
    const std::size_t from0 = from == 0 ? 0 : from - 1;
    std::vector<std::size_t> at(pattern.size()), len(pattern.size());
    std::size_t start = 0;
    const auto fits = [pattern](std::size_t k, char c) { return ClassFits(pattern[k], c); };
    if (!Scan(pattern, text, from0, fits, at.data(), len.data(), start))
        return false;
    if (match) {
        match->start = start + 1;
        match->end = at.back() + len.back() + 1;
        for (auto& a : at)
            ++a;
        match->at = std::move(at);
        match->len = std::move(len);
    }
    return true;
}

// The rack as the word under test draws on it: a needed character takes a tile
// of its own from the pool, else a blank. Taking a tile leaves a space at the
// end of the pool (it keeps its length), so a needed space always finds one
// once any tile has gone. Lives on the caller's stack: the test object keeps
// no state between calls. Counts are kept per distinct rack byte, so setting
// up a word copies only as many counts as the rack has different tiles.
class PatternTest::Pool {
public:
    explicit Pool(const PatternTest& test) : t_(test), blanks_(test.blanks_)
    {
        std::copy(test.slotTiles_.begin(), test.slotTiles_.end(), left_);
    }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    bool Take(char ch)
    {
        const unsigned char c = Byte(ch);
        if (c == ' ') {
            if (t_.spaces_ + fills_ > 0)
                return true;
        } else if (const unsigned s = t_.slot_[c]; s != 0 && left_[s] > 0) {
            --left_[s];
            ++fills_;
            return true;
        }
        if (blanks_ == 0)
            return false;
        --blanks_;
        return true;
    }

    bool TakeAll(std::string_view word, std::size_t from, std::size_t to)
    {
        for (std::size_t j = from; j < to; ++j)
            if (!Take(word[j]))
                return false;
        return true;
    }

private:
    const PatternTest& t_;
    uint32_t blanks_;
    std::size_t fills_ = 0;
    uint32_t left_[256]; // tiles left per slot; only the rack's slots are set
};

PatternTest::PatternTest(std::string_view rack, std::string_view pattern, std::size_t maxLength)
    : pattern_(pattern), maxLength_(maxLength)
{
    const std::size_t m = pattern_.size();
    hasRun_ = pattern_.find('*') != std::string::npos;
    usable_ = pattern_.find_first_not_of('*') != std::string::npos;
    fits_.resize(m);
    fromRack_.resize(m);
    for (std::size_t k = 0; k < m; ++k) {
        const char p = pattern_[k];
        fromRack_[k] = p == '?' || p == '*';
        for (int c = 0; c < 256; ++c)
            fits_[k][static_cast<std::size_t>(c)] = p != '*' && ClassFits(p, static_cast<char>(c));
    }
    shiftAnd_ = !hasRun_ && usable_ && m <= 64;
    if (shiftAnd_)
        for (std::size_t k = 0; k < m; ++k)
            for (std::size_t c = 0; c < 256; ++c)
                if (fits_[k][c])
                    matches_[c] |= uint64_t{1} << k;
    // A '#' is a blank and nothing else: a tile is used once, so it cannot
    // also be laid as the character '#' of an entry.
    slotTiles_.push_back(0); // slot 0: bytes the rack has no tile of
    for (char c : rack) {
        if (c == '#') {
            ++blanks_;
            continue;
        }
        if (c == ' ')
            ++spaces_;
        uint8_t& s = slot_[Byte(c)];
        if (s == 0) {
            s = static_cast<uint8_t>(slotTiles_.size());
            slotTiles_.push_back(0);
        }
        ++slotTiles_[s];
    }
}

// Shift-and: bit k of `live` says the last k+1 characters match the first k+1
// of the pattern. One table lookup per character, no backtracking; the first
// full match ends the leftmost occurrence.
bool PatternTest::FindFixed(std::string_view word, std::size_t& start) const
{
    const std::size_t m = pattern_.size();
    if (word.size() < m)
        return false;
    const uint64_t full = uint64_t{1} << (m - 1);
    uint64_t live = 0;
    for (std::size_t j = 0; j < word.size(); ++j) {
        live = ((live << 1) | 1) & matches_[Byte(word[j])];
        if (live & full) {
            start = j + 1 - m;
            return true;
        }
    }
    return false;
}

bool PatternTest::operator()(std::string_view word) const
{
    if (word.size() > maxLength_ || !usable_)
        return false;
    return shiftAnd_ ? FitsFixed(word) : FitsWithRuns(word);
}

bool PatternTest::FitsFixed(std::string_view word) const
{
    const std::size_t m = pattern_.size();
    std::size_t start = 0;
    if (!FindFixed(word, start))
        return false;
    Pool pool(*this);
    if (!pool.TakeAll(word, 0, start))
        return false;
    for (std::size_t k = 0; k < m; ++k)
        if (fromRack_[k] && !pool.Take(word[start + k]))
            return false;
    return pool.TakeAll(word, start + m, word.size());
}

// Runs, or a very long pattern: the full scan, which says what each pattern
// character covered. The letters a run covers are squares to fill, like those
// under '?'.
bool PatternTest::FitsWithRuns(std::string_view word) const
{
    const std::size_t m = pattern_.size();
    const auto fits = [this](std::size_t k, char c) { return fits_[k][Byte(c)]; };
    // Where each pattern character landed: on the stack for the usual short
    // pattern, so a call allocates nothing.
    constexpr std::size_t kShort = 32;
    std::size_t atBuf[kShort], lenBuf[kShort];
    std::vector<std::size_t> atLong, lenLong;
    std::size_t* at = atBuf;
    std::size_t* len = lenBuf;
    if (m > kShort) {
        atLong.resize(m);
        lenLong.resize(m);
        at = atLong.data();
        len = lenLong.data();
    }
    std::size_t start = 0;
    if (!Scan(pattern_, word, 0, fits, at, len, start))
        return false;
    Pool pool(*this);
    if (!pool.TakeAll(word, 0, start))
        return false;
    for (std::size_t k = 0; k < m; ++k)
        if (fromRack_[k] && !pool.TakeAll(word, at[k], at[k] + len[k]))
            return false;
    return pool.TakeAll(word, at[m - 1] + len[m - 1], word.size());
}

bool WordFitsPattern(std::string_view word, std::string_view rack, std::string_view pattern,
                     std::size_t maxLength)
{
    return PatternTest(rack, pattern, maxLength)(word);
}

} // namespace qv
