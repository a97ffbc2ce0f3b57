#include "engine/words/SearchIndex.h"

#include "engine/text/Tokenizer.h"

#include <algorithm>

namespace qv {

namespace {

inline unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

// Pattern characters that match a class of characters rather than themselves
// ('?' and '*' cover squares filled from the rack and are not among them).
inline bool IsClass(char p) { return p == '#' || p == '@' || p == '$' || p == '~'; }
inline bool IsLiteral(char p) { return p != '?' && p != '*' && !IsClass(p); }

uint32_t Capped(std::size_t n) { return static_cast<uint32_t>(std::min<std::size_t>(n, 32)); }

} // namespace

uint32_t CharBits(std::string_view text)
{
    uint32_t bits = 0;
    for (char c : text)
        bits |= CharBit(Byte(c));
    return bits;
}

WordFilter WordFilter::ForRack(std::string_view rack, SearchKind kind)
{
    WordFilter f;
    std::size_t blanks = 0, letters = 0;
    uint32_t tiles = 0;
    for (char c : rack) {
        if (c == '#') {
            ++blanks;
            continue;
        }
        tiles |= CharBit(Byte(c));
        if (c != ' ')
            ++letters;
    }
    if (kind != SearchKind::AllTiles) {
        // A tile is used once, so a word longer than the rack cannot fit; a
        // character with no tile of its own takes a blank.
        f.maxLength = rack.size();
        f.allowed = tiles;
        f.spare = Capped(blanks);
    } else {
        // Each '#' of the rack uses up one blank, so a rack character missing
        // from the word, which needs one more, always fails. A character other
        // than a space is needed as often as the rack holds it.
        f.minLength = std::max<std::size_t>(1, letters);
        f.required = tiles;
    }
    return f;
}

WordFilter WordFilter::ForPattern(std::string_view rack, std::string_view pattern, std::size_t maxLength)
{
    WordFilter f;
    const std::size_t fixed = pattern.size() - static_cast<std::size_t>(std::count(pattern.begin(), pattern.end(), '*'));
    if (fixed == 0) {
        // Empty or only runs: never a match.
        f.minLength = 1;
        f.maxLength = 0;
        return f;
    }
    f.minLength = fixed;
    f.maxLength = maxLength;
    std::size_t classes = 0;
    for (char p : pattern) {
        if (IsLiteral(p))
            f.required |= CharBit(Byte(p));
        else if (IsClass(p))
            ++classes;
    }
    std::size_t blanks = 0;
    uint32_t tiles = CharBit(' ');
    for (char c : rack) {
        if (c == '#')
            ++blanks;
        else
            tiles |= CharBit(Byte(c));
    }
    f.allowed = tiles | f.required;
    f.spare = Capped(blanks + classes);
    return f;
}

SearchIndex::SearchIndex(std::shared_ptr<const std::string> text, std::size_t maxIndexedText,
                         const Progress& progress)
    : text_(text ? std::move(text) : std::make_shared<const std::string>())
{
    const std::string_view t = *text_;
    indexed_ = t.size() <= maxIndexedText && t.size() <= kMaxIndexedText;
    if (!indexed_) {
        std::size_t pos = 1;
        while (!NextWord(t, pos).empty())
            ++words_;
        return;
    }
    // One pass that cuts the words exactly as NextWord does (delimiters LF, CR
    // and space, a quote switching them off until the next quote) and takes
    // each word's bits on the way: the first Go after a change waits for it.
    static const auto kBit = [] {
        std::array<uint32_t, 256> bits{};
        for (std::size_t c = 0; c < 256; ++c)
            bits[c] = CharBit(static_cast<unsigned char>(c));
        return bits;
    }();
    const auto isDelimiter = [](char c) { return c == '\n' || c == '\r' || c == ' '; };
    const std::size_t n = t.size();
    ProgressTicker ticker(progress, n);
    std::size_t i = 0;
    for (;;) {
        while (i < n && isDelimiter(t[i]))
            ++i;
        if (i == n)
            break;
        const std::size_t start = i;
        uint32_t bits = 0;
        bool quoted = false;
        for (; i < n; ++i) {
            const char c = t[i];
            if (c == '"')
                quoted = !quoted;
            else if (!quoted && isDelimiter(c))
                break;
            bits |= kBit[Byte(c)];
        }
        const std::size_t length = i - start;
        buckets_[length < kBuckets ? length : 0].push_back({static_cast<uint32_t>(start), bits});
        ++words_;
        ticker.Step(i);
    }
    ticker.Done();
    for (auto& b : buckets_)
        b.shrink_to_fit();
}

std::size_t SearchIndex::ExtraBytes() const
{
    std::size_t bytes = sizeof(*this);
    for (const auto& b : buckets_)
        bytes += b.capacity() * sizeof(Entry);
    return bytes;
}

SearchIndex::Walk SearchIndex::Words(const WordFilter& filter) const
{
    Walk w;
    w.index_ = this;
    w.filter_ = filter;
    if (!indexed_ || filter.minLength > filter.maxLength)
        return w;
    // Bucket 0 (the long words, length 0: looked up) may hold any length
    // from kBuckets on; the others exactly their own.
    for (std::size_t length = 0; length < kBuckets; ++length) {
        const bool fits = length == 0 ? filter.maxLength >= kBuckets
                                      : length >= filter.minLength && length <= filter.maxLength;
        const auto& entries = buckets_[length];
        if (!fits || entries.empty())
            continue;
        Walk::Cursor c{entries.data(), entries.data() + entries.size(), length};
        w.Skip(c);
        if (c.at != c.end)
            w.cursors_[w.live_++] = c;
    }
    return w;
}

void SearchIndex::Walk::Skip(Cursor& c) const
{
    while (c.at != c.end && !filter_.PassesBits(c.at->bits))
        ++c.at;
}

std::string_view SearchIndex::Walk::Next()
{
    if (index_ == nullptr)
        return {};
    const std::string_view text = index_->Text();
    if (!index_->indexed_) {
        // No index: every word, as the tokenizer gives them.
        if (pos_ == 0 || filter_.minLength > filter_.maxLength)
            return {};
        return NextWord(text, pos_);
    }
    if (live_ == 0)
        return {};
    std::size_t best = 0;
    for (std::size_t i = 1; i < live_; ++i)
        if (cursors_[i].at->offset < cursors_[best].at->offset)
            best = i;
    Cursor& c = cursors_[best];
    const std::size_t offset = c.at->offset;
    std::string_view word;
    if (c.length != 0) {
        word = text.substr(offset, c.length);
    } else {
        // A long word is cut again; the tokenizer's quoted state starts off at
        // every word, so starting at its first character gives the same word.
        std::size_t pos = offset + 1;
        word = NextWord(text, pos);
    }
    ++c.at;
    Skip(c);
    if (c.at == c.end)
        c = cursors_[--live_];
    return word;
}

} // namespace qv
