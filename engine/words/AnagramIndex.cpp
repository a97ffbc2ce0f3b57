#include "engine/words/AnagramIndex.h"

#include "base/Error.h"
#include "engine/text/Collation.h"
#include "engine/words/MatchOrder.h"
#include "engine/words/SnapshotFile.h"
#include "engine/text/Parallel.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <limits>
#include <numeric>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace qv {

// The stream: the root's children one after another, each node
//   code (1 byte), v (varint) = content bytes * 4 + w, then the content:
//   w < 3: w ids; w = 3: a varint count, then the ids; the ids 4 bytes each
//   (little-endian), ascending; then the children, code ascending.
// A node's content holds its whole subtree, so the next sibling starts where
// it ends.

namespace {

using WordId = AnagramIndex::WordId;

constexpr uint32_t kFree = std::numeric_limits<uint32_t>::max();

std::size_t VarintLength(uint64_t v)
{
    std::size_t n = 1;
    while (v >= 0x80) {
        v >>= 7;
        ++n;
    }
    return n;
}

char* PutVarint(char* out, uint64_t v)
{
    while (v >= 0x80) {
        *out++ = static_cast<char>((v & 0x7F) | 0x80);
        v >>= 7;
    }
    *out++ = static_cast<char>(v);
    return out;
}

inline uint64_t GetVarint(const uint8_t*& p)
{
    uint64_t v = *p & 0x7F;
    unsigned shift = 7;
    while (*p++ & 0x80) {
        v |= static_cast<uint64_t>(*p & 0x7F) << shift;
        shift += 7;
    }
    return v;
}

inline WordId GetId(const uint8_t* p)
{
    return static_cast<WordId>(p[0]) | static_cast<WordId>(p[1]) << 8 | static_cast<WordId>(p[2]) << 16 |
           static_cast<WordId>(p[3]) << 24;
}

char* PutId(char* out, WordId id)
{
    for (int k = 0; k < 4; ++k)
        *out++ = static_cast<char>((id >> (8 * k)) & 0xFF);
    return out;
}

// A node's header, read.
struct Node {
    uint8_t code;
    const uint8_t* ids; // w ids
    std::size_t w;
    const uint8_t* kids;
    const uint8_t* end;
};

// Inlined by force: every walk reads a node at each step, and the compiler
// would leave it out of the rack walk's recursion (a call a node, 9 % of it).
__attribute__((always_inline)) inline Node Read(const uint8_t* p)
{
    Node n;
    n.code = *p++;
    const uint64_t v = GetVarint(p);
    n.end = p + (v >> 2);
    n.w = v & 3;
    if (n.w == 3)
        n.w = GetVarint(p);
    n.ids = p;
    n.kids = p + 4 * n.w;
    return n;
}

// Reports a build's progress in thousandths, from the calling thread only,
// a few milliseconds apart at most as often: each report may turn the
// caller's event loop.
class BuildProgress {
public:
    explicit BuildProgress(const Progress& progress) : progress_(progress) {}
    // `done` of `total` of the step that runs from `from` to `to` thousandths.
    void At(std::size_t from, std::size_t to, std::size_t done = 0, std::size_t total = 1)
    {
        if (!progress_)
            return;
        const auto now = std::chrono::steady_clock::now();
        if (now - last_ < std::chrono::milliseconds(8))
            return;
        last_ = now;
        const std::size_t at = from + static_cast<std::size_t>(static_cast<double>(to - from) * static_cast<double>(done) /
                                                               static_cast<double>(total == 0 ? 1 : total));
        progress_(std::min<std::size_t>(at, kWhole - 1), kWhole);
    }
    static constexpr std::size_t kWhole = 1000;

private:
    const Progress& progress_;
    std::chrono::steady_clock::time_point last_{};
};

// The sorted alphagrams, as the build walks them.
struct Sorted {
    LargeBytes alpha;
    LargeVector<uint32_t> start; // rank k: alpha[start[k], start[k + 1])
    LargeVector<WordId> ids;

    std::size_t Length(std::size_t k) const { return start[k + 1] - start[k]; }
    uint8_t At(std::size_t k, std::size_t d) const { return static_cast<uint8_t>(alpha[start[k] + d]); }
};

// Two passes over the words [lo, hi) of the sorted alphagrams, a run of the
// root's children: Measure records each node's v in preorder, Write reads
// them back in the same order.
class TrieWriter {
public:
    // report: for the writer on the calling thread, its share of the build
    // from `from` to `to` thousandths.
    TrieWriter(const Sorted& s, std::size_t lo, std::size_t hi, BuildProgress* report = nullptr)
        : s_(s), lo_(lo), hi_(hi), report_(report)
    {
        vs_.reserve((hi - lo) + (hi - lo) / 2);
    }

    // The bytes Write will write.
    uint64_t Measure()
    {
        from_ = 800, to_ = 900;
        return MeasureChildren(lo_, hi_, 0);
    }
    void Write(char* out)
    {
        from_ = 900, to_ = 1000;
        out_ = out;
        next_ = 0;
        WriteChildren(lo_, hi_, 0);
    }

private:
    // The words of [lo, hi) with an alphagram of exactly d codes come first.
    std::size_t EndOfTerminals(std::size_t lo, std::size_t hi, std::size_t d) const
    {
        while (lo < hi && s_.Length(lo) == d)
            ++lo;
        return lo;
    }
    std::size_t EndOfCode(std::size_t lo, std::size_t hi, std::size_t d) const
    {
        const uint8_t c = s_.At(lo, d);
        while (lo < hi && s_.At(lo, d) == c)
            ++lo;
        return lo;
    }

    // Bytes of the nodes under a prefix of d codes whose words are [lo, hi)
    // (terminals of the prefix itself excluded).
    uint64_t MeasureChildren(std::size_t lo, std::size_t hi, std::size_t d)
    {
        uint64_t bytes = 0;
        while (lo < hi) {
            if (d <= 3)
                Report(lo);
            const std::size_t next = EndOfCode(lo, hi, d);
            const std::size_t slot = vs_.size();
            vs_.push_back(0);
            const std::size_t terms = EndOfTerminals(lo, next, d + 1);
            const uint64_t w = terms - lo;
            const uint64_t content =
                (w >= 3 ? VarintLength(w) : 0) + 4 * w + MeasureChildren(terms, next, d + 1);
            const uint64_t v = content * 4 + std::min<uint64_t>(w, 3);
            if (v > std::numeric_limits<uint32_t>::max())
                throw Error("The word list is too large to index");
            vs_[slot] = static_cast<uint32_t>(v);
            bytes += 1 + VarintLength(v) + content;
            lo = next;
        }
        return bytes;
    }

    void WriteChildren(std::size_t lo, std::size_t hi, std::size_t d)
    {
        while (lo < hi) {
            if (d <= 3)
                Report(lo);
            const std::size_t next = EndOfCode(lo, hi, d);
            *out_++ = static_cast<char>(s_.At(lo, d));
            out_ = PutVarint(out_, vs_[next_++]);
            const std::size_t terms = EndOfTerminals(lo, next, d + 1);
            const std::size_t w = terms - lo;
            if (w >= 3)
                out_ = PutVarint(out_, w);
            for (std::size_t k = lo; k < terms; ++k)
                out_ = PutId(out_, s_.ids[k]);
            WriteChildren(terms, next, d + 1);
            lo = next;
        }
    }

    void Report(std::size_t at)
    {
        if (report_)
            report_->At(from_, to_, at - lo_, hi_ - lo_);
    }

    const Sorted& s_;
    std::size_t lo_, hi_;
    BuildProgress* report_;
    std::size_t from_ = 0, to_ = 0;
    LargeVector<uint32_t> vs_; // a node's v, in preorder
    std::size_t next_ = 0;
    char* out_ = nullptr;
};

// The trie of the sorted alphagrams. On two threads, each writes the
// subtrees of a run of the root's children, cut where a child ends nearest
// the middle: the stream is the root's children one after another, so the
// two runs laid end to end are the whole trie.
LargeBytes WriteTrie(const Sorted& s, bool two, BuildProgress& report)
{
    const std::size_t n = s.ids.size();
    std::size_t cut = n;
    if (two && n > 1) {
        std::size_t up = n / 2, down = n / 2;
        while (up < n && s.At(up, 0) == s.At(up - 1, 0))
            ++up;
        while (down > 0 && s.At(down, 0) == s.At(down - 1, 0))
            --down;
        cut = down == 0 || (up != n && up - n / 2 <= n / 2 - down) ? up : down;
    }
    two = two && cut != n;
    TrieWriter first(s, 0, cut, &report), second(s, cut, n);
    uint64_t firstBytes = 0, secondBytes = 0;
    InParallel(two, [&] { firstBytes = first.Measure(); }, [&] { secondBytes = second.Measure(); });
    if (firstBytes + secondBytes > std::numeric_limits<uint32_t>::max())
        throw Error("The word list is too large to index");
    LargeBytes out(static_cast<std::size_t>(firstBytes + secondBytes));
    InParallel(two, [&] { first.Write(out.data()); }, [&] { second.Write(out.data() + firstBytes); });
    return out;
}

} // namespace

// What one query asks of a word's multiset, step by step along an alphagram.
struct AnagramIndex::Query {
    uint32_t avail[256];   // tiles left per code; kFree never runs out
    uint32_t need[256];    // copies of a code the word must still hold
    uint32_t wild = 0;     // blanks (and pattern classes) left
    std::size_t left = 0;  // tiles left (counted tiles only)
    bool anyFree = false;  // some code is free
    std::size_t needLeft = 0;
    uint8_t needed[256];   // the codes with a need, ascending
    std::size_t neededCount = 0;
    std::size_t minDepth = 1;
    std::size_t maxDepth = std::numeric_limits<std::size_t>::max();
    std::size_t perfectDepth = std::numeric_limits<std::size_t>::max();
    uint8_t maxTile = 255; // no code above it has a tile (with no blank left, nothing above fits)
    bool takeAll = false;  // every code free: once nothing is needed, the whole subtree fits
    bool plainRack = false; // SearchKind::Rack: every alphagram reached fits (RackWalk)
    const RackTest* test = nullptr; // decides each alphagram (a rack with spaces)
    const char* codeOf = nullptr;   // rank -> code, for the test
    char path[kMaxDepth];

    struct Undo {
        bool tile = false, wild = false, need = false;
    };

    Query()
    {
        std::fill(std::begin(avail), std::end(avail), 0u);
        std::fill(std::begin(need), std::end(need), 0u);
    }

    void Need(uint8_t c)
    {
        if (need[c]++ == 0)
            needed[neededCount++] = c;
        ++needLeft;
    }
    void SortNeeds() { std::sort(needed, needed + neededCount); }
    void SetMaxTile()
    {
        left = 0;
        for (uint32_t a : avail) {
            if (a == kFree)
                anyFree = true;
            else
                left += a;
        }
        maxTile = 0;
        for (int c = 255; c >= 0; --c)
            if (avail[c] != 0) {
                maxTile = static_cast<uint8_t>(c);
                break;
            }
    }

    uint8_t MinNeed() const
    {
        for (std::size_t k = 0; k < neededCount; ++k)
            if (need[needed[k]] != 0)
                return needed[k];
        return 255;
    }

    // Siblings come in ascending code order: none from c on can fit.
    bool NoneFrom(uint8_t c) const { return (needLeft != 0 && c > MinNeed()) || (wild == 0 && c > maxTile); }

    bool Enter(uint8_t c, Undo& u)
    {
        u = Undo{};
        if (avail[c] == kFree) {
        } else if (avail[c] != 0) {
            --avail[c];
            --left;
            u.tile = true;
        } else if (wild != 0) {
            --wild;
            u.wild = true;
        } else {
            return false;
        }
        if (need[c] != 0) {
            --need[c];
            --needLeft;
            u.need = true;
        }
        return true;
    }
    void Leave(uint8_t c, const Undo& u)
    {
        if (u.tile) {
            ++avail[c];
            ++left;
        }
        if (u.wild)
            ++wild;
        if (u.need) {
            ++need[c];
            ++needLeft;
        }
    }

    bool Accepts(std::string_view alpha) const
    {
        if (needLeft != 0 || alpha.size() < minDepth)
            return false;
        if (!test)
            return true;
        std::string codes(alpha.size(), '\0');
        for (std::size_t i = 0; i < alpha.size(); ++i)
            codes[i] = codeOf[static_cast<uint8_t>(alpha[i])];
        return (*test)(codes);
    }

    // The whole test on one alphagram, for the words beside the trie.
    bool Judge(std::string_view alpha) const
    {
        if (alpha.size() > maxDepth)
            return false;
        Query q = *this;
        Undo u;
        for (char c : alpha)
            if (!q.Enter(static_cast<uint8_t>(c), u))
                return false;
        return q.Accepts(alpha);
    }
};

void AnagramIndex::Builder::Reserve(std::size_t codes, std::size_t words)
{
    codes_.reserve(codes);
    start_.reserve(words + 1);
}

void AnagramIndex::Builder::Add(std::string_view codes)
{
    codes_ += codes;
    for (char c : codes)
        ++uses_[static_cast<uint8_t>(c)];
    if (codes_.size() > std::numeric_limits<uint32_t>::max() || start_.size() > std::numeric_limits<WordId>::max())
        throw Error("The word list is too large to index");
    start_.push_back(static_cast<uint32_t>(codes_.size()));
}

std::string AnagramIndex::Ranked(std::string_view codes) const
{
    std::string out(codes.size(), '\0');
    for (std::size_t i = 0; i < codes.size(); ++i)
        out[i] = static_cast<char>(RankOf(codes[i]));
    std::sort(out.begin(), out.end(), [](char a, char b) { return static_cast<uint8_t>(a) < static_cast<uint8_t>(b); });
    return out;
}

void AnagramIndex::Builder::Append(Builder&& later)
{
    const std::size_t base = codes_.size();
    if (base + later.codes_.size() > std::numeric_limits<uint32_t>::max() ||
        start_.size() + later.start_.size() - 1 > std::numeric_limits<WordId>::max())
        throw Error("The word list is too large to index");
    codes_ += later.codes_;
    start_.reserve(start_.size() + later.start_.size() - 1);
    for (std::size_t k = 1; k < later.start_.size(); ++k)
        start_.push_back(static_cast<uint32_t>(base + later.start_[k]));
    for (int c = 0; c < 256; ++c)
        uses_[c] += later.uses_[c];
    later = Builder();
}

AnagramIndex AnagramIndex::Builder::Build(Threads threads, const Progress& progress)
{
    // Thousandths: alphagrams to 250, radix passes to 350, ties to 600,
    // gathering to 800, the trie to 1000.
    BuildProgress report(progress);
    AnagramIndex index;
    const std::size_t n = start_.size() - 1;
    index.count_ = index.built_ = n;
    // Every step below splits into two halves whose results join exactly
    // as one pass would give them.
    const bool two = TwoThreads(threads, n, kTwoThreadsFrom);
    // Every byte gets a rank, codes the list never uses last.
    uint8_t byUse[256];
    std::iota(byUse, byUse + 256, 0);
    std::stable_sort(byUse, byUse + 256, [this](uint8_t a, uint8_t b) { return uses_[a] > uses_[b]; });
    for (int r = 0; r < 256; ++r) {
        index.rank_[byUse[r]] = static_cast<uint8_t>(r);
        index.codeOf_[r] = static_cast<char>(byUse[r]);
    }
    // Sorted by alphagram: a key of ten ranks from `from`, six bits each,
    // settles most comparisons without touching the codes. A word's end (0)
    // comes before every rank. A rank too large for its field makes it and
    // every later field the largest value, so two keys that differ differ
    // where their alphagrams do, and alphagrams a key cannot tell apart
    // have equal keys and go to the whole comparison.
    static constexpr unsigned kTop = 63;
    const auto keyAt = [](const char* w, std::size_t len, std::size_t from) {
        uint64_t key = 0;
        bool capped = false;
        for (std::size_t i = from; i < from + 10; ++i) {
            unsigned v = 0;
            if (capped)
                v = kTop;
            else if (i < len)
                v = std::min(static_cast<unsigned>(static_cast<uint8_t>(w[i])) + 1, kTop);
            capped = capped || v == kTop;
            key = key << 6 | v;
        }
        return key;
    };
    struct Keyed {
        Keyed() {} // left unset: every slot is written before it is read
        Keyed(uint64_t k, WordId i) : key(k), id(i) {}
        uint64_t key;
        WordId id;
    };
    // Each word's alphagram in place of its codes, and its key while the
    // word is at hand; each half keeps its words at the start of its slots.
    LargeVector<Keyed> order(n);
    const std::size_t mid = two ? n / 2 : n;
    std::size_t kept[2] = {0, 0};
    std::vector<Loose> longs[2];
    const auto alphagrams = [&](int part, std::size_t lo, std::size_t hi) {
        std::size_t out = lo;
        for (std::size_t k = lo; k < hi; ++k) {
            if (part == 0 && (k - lo) % 65536 == 0)
                report.At(0, 250, k - lo, hi - lo);
            char* w = codes_.data() + start_[k];
            const std::size_t len = start_[k + 1] - start_[k];
            for (std::size_t i = 0; i < len; ++i)
                w[i] = static_cast<char>(index.rank_[static_cast<uint8_t>(w[i])]);
            // Insertion sort: words are short.
            for (std::size_t i = 1; i < len; ++i) {
                const char c = w[i];
                std::size_t j = i;
                for (; j > 0 && static_cast<uint8_t>(w[j - 1]) > static_cast<uint8_t>(c); --j)
                    w[j] = w[j - 1];
                w[j] = c;
            }
            if (len == 0)
                continue;
            if (len > kMaxDepth) {
                longs[part].push_back({static_cast<WordId>(k), std::string(w, len)});
                continue;
            }
            order[out++] = Keyed(keyAt(w, len, 0), static_cast<WordId>(k));
        }
        kept[part] = out - lo;
    };
    InParallel(two, [&] { alphagrams(0, 0, mid); }, [&] { alphagrams(1, mid, n); });
    std::copy(order.begin() + static_cast<std::ptrdiff_t>(mid), order.begin() + static_cast<std::ptrdiff_t>(mid + kept[1]),
              order.begin() + static_cast<std::ptrdiff_t>(kept[0]));
    order.resize(kept[0] + kept[1]);
    index.long_ = std::move(longs[0]);
    index.long_.insert(index.long_.end(), longs[1].begin(), longs[1].end());

    const LargeString& alpha = codes_;
    const auto view = [&](WordId id) {
        return std::string_view(alpha.data() + start_[id], start_[id + 1] - start_[id]);
    };
    const std::size_t m = order.size();
    // Radix passes over the key, twelve bits at a time: stable, so equal keys
    // keep id order. Each half counts and places its own keys; the first
    // half's go before the second's in every bucket.
    LargeVector<Keyed> tmp(m);
    {
        const std::size_t half = two ? m / 2 : m;
        std::vector<std::size_t> count[2] = {std::vector<std::size_t>(4096), std::vector<std::size_t>(4096)};
        for (unsigned shift = 0; shift < 60 && m != 0; shift += 12) {
            const auto digit = [shift](const Keyed& k) { return (k.key >> shift) & 4095; };
            const std::size_t pass = shift / 12;
            const auto countPart = [&](int part, std::size_t lo, std::size_t hi) {
                std::fill(count[part].begin(), count[part].end(), 0);
                for (std::size_t k = lo; k < hi; ++k) {
                    if (part == 0 && (k - lo) % 65536 == 0)
                        report.At(250 + pass * 20, 260 + pass * 20, k - lo, hi - lo);
                    ++count[part][digit(order[k])];
                }
            };
            InParallel(two, [&] { countPart(0, 0, half); }, [&] { countPart(1, half, m); });
            const std::size_t d0 = digit(order[0]);
            if (count[0][d0] + count[1][d0] == m)
                continue; // one digit for all: nothing moves
            std::size_t at = 0;
            for (std::size_t d = 0; d < 4096; ++d)
                for (auto& c : count) {
                    const std::size_t here = c[d];
                    c[d] = at;
                    at += here;
                }
            const auto place = [&](int part, std::size_t lo, std::size_t hi) {
                for (std::size_t k = lo; k < hi; ++k) {
                    if (part == 0 && (k - lo) % 65536 == 0)
                        report.At(260 + pass * 20, 270 + pass * 20, k - lo, hi - lo);
                    tmp[count[part][digit(order[k])]++] = order[k];
                }
            };
            InParallel(two, [&] { place(0, 0, half); }, [&] { place(1, half, m); });
            order.swap(tmp);
            report.At(270 + pass * 20, 350);
        }
    }
    // The words come from all over the codes: their starts and then their
    // codes are fetched a few ahead.
    constexpr std::size_t kAhead = 16;
    const auto fetchAhead = [&](std::size_t k, std::size_t end, auto idAt) {
        if (k + 2 * kAhead < end)
            __builtin_prefetch(&start_[idAt(k + 2 * kAhead)]);
        if (k + kAhead < end)
            __builtin_prefetch(alpha.data() + start_[idAt(k + kAhead)]);
    };
    // Runs of equal keys (half of a large inflected list: long words share
    // their most frequent letters) by the next ten ranks where the first ten
    // were exact, then by the whole alphagram; equal ones keep id order.
    // The halves meet between two runs.
    {
        std::size_t split = two ? m / 2 : m;
        while (split > 0 && split < m && order[split].key == order[split - 1].key)
            ++split;
        const auto inRun = [&](std::size_t k) {
            return (k > 0 && order[k - 1].key == order[k].key) || (k + 1 < m && order[k + 1].key == order[k].key);
        };
        const auto ties = [&](std::size_t lo, std::size_t end, bool reports) {
            // First the second keys, into the spare table, in one pass that
            // reads ahead: most runs are too short to hide a cache miss
            // behind another.
            for (std::size_t k = lo; k < end; ++k) {
                if (reports && (k - lo) % 65536 == 0)
                    report.At(350, 500, k - lo, end - lo);
                fetchAhead(k, end, [&](std::size_t at) { return order[at].id; });
                if (inRun(k)) {
                    const WordId id = order[k].id;
                    const bool exact = (order[k].key & kTop) != kTop;
                    tmp[k].key = exact ? keyAt(alpha.data() + start_[id], start_[id + 1] - start_[id], 10) : 0;
                }
            }
            std::vector<Keyed> run;
            const std::size_t first = lo;
            while (lo < end) {
                if (reports && (lo - first) % 4096 == 0)
                    report.At(500, 600, lo - first, end - first);
                std::size_t hi = lo + 1;
                while (hi < end && order[hi].key == order[lo].key)
                    ++hi;
                if (hi - lo > 1) {
                    run.clear();
                    for (std::size_t k = lo; k < hi; ++k)
                        run.emplace_back(tmp[k].key, order[k].id);
                    std::sort(run.begin(), run.end(), [&](const Keyed& a, const Keyed& b) {
                        if (a.key != b.key)
                            return a.key < b.key;
                        const int c = view(a.id).compare(view(b.id));
                        return c != 0 ? c < 0 : a.id < b.id;
                    });
                    for (std::size_t k = lo; k < hi; ++k)
                        order[k].id = run[k - lo].id;
                }
                lo = hi;
            }
        };
        InParallel(two, [&] { ties(0, split, true); }, [&] { ties(split, m, false); });
    }
    LargeVector<Keyed>().swap(tmp);
    // The alphagrams in sorted order, back to back: the trie's passes read
    // them in order. Each table is freed as soon as the next is made, to keep
    // the peak low on a list of millions of words.
    Sorted s;
    s.ids.resize(m);
    for (std::size_t k = 0; k < m; ++k)
        s.ids[k] = order[k].id;
    LargeVector<Keyed>().swap(order);
    s.start.resize(m + 1);
    s.start[0] = 0;
    for (std::size_t k = 0; k < m; ++k)
        s.start[k + 1] = s.start[k] + (start_[s.ids[k] + 1] - start_[s.ids[k]]);
    s.alpha.resize(s.start.back());
    const auto gather = [&](std::size_t lo, std::size_t hi, bool reports) {
        for (std::size_t k = lo; k < hi; ++k) {
            if (reports && (k - lo) % 65536 == 0)
                report.At(600, 800, k - lo, hi - lo);
            fetchAhead(k, hi, [&](std::size_t at) { return s.ids[at]; });
            std::memcpy(s.alpha.data() + s.start[k], alpha.data() + start_[s.ids[k]], s.start[k + 1] - s.start[k]);
        }
    };
    InParallel(two, [&] { gather(0, m / 2, true); }, [&] { gather(m / 2, m, false); });
    LargeString().swap(codes_);
    LargeVector<uint32_t>{0}.swap(start_);
    index.trie_ = std::make_shared<const ReadOnlyArray<char>>(WriteTrie(s, two, report));
    return index;
}

std::size_t AnagramIndex::Bytes() const
{
    std::size_t bytes = sizeof(*this) + trie_->capacity() + now_.capacity() * sizeof(WordId);
    for (const auto* list : {&long_, &added_})
        for (const Loose& l : *list)
            bytes += sizeof(Loose) + l.alpha.capacity();
    return bytes;
}

namespace {

// A rack's walk (SearchKind::Rack) as WalkNodes makes it, with only what
// such a query asks: a code takes a tile of its own, else a blank, and every
// alphagram reached is an answer. The commonest query, racks with blanks
// the costliest: the loop tests nothing more, and children past the rack's
// length are not called for.
struct RackWalk {
    uint32_t avail[256];  // tiles left per code
    uint32_t wild;        // blanks left
    std::size_t maxDepth; // the rack's tiles
    uint8_t maxTile;      // no code above it has a tile

    // The children from p to end of a node at `depth` (0: the root's),
    // depth < maxDepth; sink.Ids(ids, w, depth) takes each node's w ids.
    template <typename Sink>
    void Nodes(const uint8_t* p, const uint8_t* end, std::size_t depth, Sink& sink)
    {
        const bool deeper = depth + 1 < maxDepth;
        while (p < end) {
            const Node n = Read(p);
            if (wild == 0 && n.code > maxTile)
                break;
            const bool tile = avail[n.code] != 0;
            if (tile) {
                --avail[n.code];
            } else if (wild != 0) {
                --wild;
            } else {
                p = n.end;
                continue;
            }
            sink.Ids(n.ids, n.w, depth + 1);
            if (deeper && n.kids != n.end)
                Nodes(n.kids, n.end, depth + 1, sink);
            if (tile)
                ++avail[n.code];
            else
                ++wild;
            p = n.end;
        }
    }
};

// A node's ids, one by one.
template <typename Emit>
struct EachId {
    Emit& emit;
    __attribute__((always_inline)) void Ids(const uint8_t* ids, std::size_t w, std::size_t depth)
    {
        for (std::size_t k = 0; k < w; ++k)
            emit(GetId(ids + 4 * k), depth);
    }
};

// A node's ids straight into a rack's answers, when the trie's ids are the
// words' (no edit since the build). Most nodes hold no id, one or two:
// two are written whichever (the next overwrite what is not one), so that
// no branch guesses at the count.
struct RackIds {
    std::vector<WordId>& words;
    std::vector<WordId>& perfect;
    std::size_t perfectDepth;
    const uint8_t* trieEnd;
    std::size_t count = 0; // words[0, count) are written

    // Inlined by force, as Read.
    __attribute__((always_inline)) void Ids(const uint8_t* ids, std::size_t w, std::size_t depth)
    {
        if (count + std::max<std::size_t>(w, 2) > words.size())
            words.resize(std::max(2 * words.size(), count + w + 2));
        if (w <= 2 && trieEnd - ids >= 8) {
            words[count] = GetId(ids);
            words[count + 1] = GetId(ids + 4);
        } else {
            for (std::size_t k = 0; k < w; ++k)
                words[count + k] = GetId(ids + 4 * k);
        }
        if (depth == perfectDepth)
            perfect.insert(perfect.end(), words.begin() + static_cast<std::ptrdiff_t>(count),
                           words.begin() + static_cast<std::ptrdiff_t>(count + w));
        count += w;
    }
};

} // namespace

template <typename Emit>
void AnagramIndex::TakeSubtree(const uint8_t* p, const uint8_t* end, std::size_t depth, Emit& emit) const
{
    // Every node from p to end, its depth kept by the ends of the nodes
    // around it.
    const uint8_t* open[kMaxDepth + 1];
    std::size_t top = 0;
    while (p < end) {
        while (top != 0 && p >= open[top - 1])
            --top;
        const Node n = Read(p);
        for (std::size_t k = 0; k < n.w; ++k)
            emit(GetId(n.ids + 4 * k), depth + 1 + top);
        open[top++] = n.end;
        p = n.kids;
    }
}

template <typename Emit>
void AnagramIndex::WalkNodes(Query& q, const uint8_t* p, const uint8_t* end, std::size_t depth, Emit& emit) const
{
    if (depth + 1 > q.maxDepth || (q.wild == 0 && q.left == 0 && !q.anyFree))
        return;
    while (p < end) {
        const Node n = Read(p);
        if (q.NoneFrom(n.code))
            break;
        Query::Undo u;
        if (q.Enter(n.code, u)) {
            q.path[depth] = static_cast<char>(n.code);
            if (q.takeAll && q.needLeft == 0) {
                TakeSubtree(p, n.end, depth, emit);
            } else {
                if (n.w != 0 && q.Accepts(std::string_view(q.path, depth + 1)))
                    for (std::size_t k = 0; k < n.w; ++k)
                        emit(GetId(n.ids + 4 * k), depth + 1);
                WalkNodes(q, n.kids, n.end, depth + 1, emit);
            }
            q.Leave(n.code, u);
        }
        p = n.end;
    }
}

template <typename Emit>
void AnagramIndex::WalkNeeds(const uint8_t* needs, std::size_t count, const uint8_t* p, const uint8_t* end,
                             std::size_t depth, Emit& emit) const
{
    // The codes a word must hold, ascending, needs[0] the next: alphagrams
    // ascend too, so a child below it may still lead to it, the child that
    // is it moves on to the next, and any child above it ends the siblings.
    const uint8_t next = needs[0];
    while (p < end) {
        const Node n = Read(p);
        if (n.code > next)
            break;
        if (n.code < next)
            WalkNeeds(needs, count, n.kids, n.end, depth + 1, emit);
        else if (count == 1)
            TakeSubtree(p, n.end, depth, emit);
        else
            WalkNeeds(needs + 1, count - 1, n.kids, n.end, depth + 1, emit);
        p = n.end;
    }
}

template <typename Emit>
void AnagramIndex::Walk(Query& q, Emit&& emit) const
{
    auto built = [&](WordId id, std::size_t depth) {
        const WordId now = Now(id);
        if (now != kGone)
            emit(now, depth);
    };
    const auto* p = reinterpret_cast<const uint8_t*>(trie_->data());
    if (q.takeAll && q.needLeft != 0 && q.maxDepth >= kMaxDepth) {
        // Every code free (a word holding all of a rack's tiles): only the
        // needed codes steer the walk, one after another.
        uint8_t needs[256];
        std::size_t count = 0;
        for (std::size_t k = 0; k < q.neededCount; ++k)
            for (uint32_t copies = q.need[q.needed[k]]; copies != 0 && count < 256; --copies)
                needs[count++] = q.needed[k];
        WalkNeeds(needs, count, p, p + trie_->size(), 0, built);
    } else if (q.plainRack) {
        if (q.maxDepth != 0) {
            RackWalk r;
            std::copy(std::begin(q.avail), std::end(q.avail), r.avail);
            r.wild = q.wild;
            r.maxDepth = q.maxDepth;
            r.maxTile = q.maxTile;
            EachId<decltype(built)> sink{built};
            r.Nodes(p, p + trie_->size(), 0, sink);
        }
    } else {
        WalkNodes(q, p, p + trie_->size(), 0, built);
    }
    for (const Loose& l : long_)
        if (q.Judge(l.alpha))
            built(l.id, l.alpha.size());
    for (const Loose& l : added_)
        if (q.Judge(l.alpha))
            emit(l.id, l.alpha.size());
}

namespace {

// Sorts a[0, n) by the `bits` low bits of key(value), least significant
// digit first through b (room for n), in as few passes of at most 11 bits as
// cover them (a list of 274 K words: two of 10), every pass's counts taken
// in one read. Gives a or b, whichever holds the result.
template <typename T, typename Key>
T* RadixSort(T* a, T* b, std::size_t n, unsigned bits, const Key& key)
{
    constexpr unsigned kMaxDigit = 11, kMaxPasses = 3;
    const unsigned passes = std::max(1u, (bits + kMaxDigit - 1) / kMaxDigit);
    const unsigned digit = (bits + passes - 1) / passes;
    const uint32_t mask = (uint32_t{1} << digit) - 1;
    std::vector<uint32_t> counts(std::size_t{kMaxPasses} << digit, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const uint32_t k = key(a[i]);
        for (unsigned pass = 0; pass < passes; ++pass)
            ++counts[(std::size_t{pass} << digit) + ((k >> (pass * digit)) & mask)];
    }
    for (unsigned pass = 0; pass < passes; ++pass) {
        uint32_t* count = counts.data() + (std::size_t{pass} << digit);
        uint32_t sum = 0;
        for (std::size_t d = 0; d <= mask; ++d) {
            const uint32_t c = count[d];
            count[d] = sum;
            sum += c;
        }
        const unsigned shift = pass * digit;
        for (std::size_t i = 0; i < n; ++i)
            b[count[(key(a[i]) >> shift) & mask]++] = a[i];
        std::swap(a, b);
    }
    return a;
}

} // namespace

void AnagramIndex::SortIds(std::vector<WordId>& ids) const
{
    if (ids.size() < 64) {
        std::sort(ids.begin(), ids.end());
        return;
    }
    // Up to a sixteenth of the list (racks with blanks), radix passes over
    // the ids; beyond (AllTiles answers), a bitmap of the list: one pass over
    // count_ / 64 words, whose unforeseeable branches cost more than the
    // passes for fewer ids (3,000 ids of 274 K: 24 us against 7).
    if (ids.size() < count_ / 16) {
        unsigned bits = 0;
        while (bits < 32 && (std::size_t{1} << bits) < count_)
            ++bits;
        const std::unique_ptr<WordId[]> room(new WordId[ids.size()]);
        const WordId* sorted = RadixSort(ids.data(), room.get(), ids.size(), bits, [](WordId id) { return id; });
        if (sorted != ids.data())
            std::copy(sorted, sorted + ids.size(), ids.begin());
        return;
    }
    std::vector<uint64_t> bits((count_ + 63) / 64);
    for (WordId id : ids)
        bits[id / 64] |= uint64_t{1} << (id % 64);
    ids.clear();
    for (std::size_t k = 0; k < bits.size(); ++k)
        for (uint64_t b = bits[k]; b != 0; b &= b - 1)
            ids.push_back(static_cast<WordId>(k * 64 + static_cast<std::size_t>(__builtin_ctzll(b))));
}

AnagramIndex::RackHits AnagramIndex::Rack(std::string_view rack, SearchKind mode, bool unordered) const
{
    Query q;
    RackTest exotic(rack, mode);
    q.perfectDepth = rack.size();
    if (mode == SearchKind::Rack) {
        // Each code takes a tile of its own, else a blank.
        for (char c : rack) {
            if (c == '#')
                ++q.wild;
            else
                ++q.avail[RankOf(c)];
        }
        q.maxDepth = rack.size();
        q.SetMaxTile();
        q.plainRack = true;
    } else {
        // Every code is free; the rack's tiles are needed as often as the
        // rack holds them. Blanks do nothing: each '#' uses up a blank of its
        // own, so a rack tile missing from the word always fails.
        std::fill(std::begin(q.avail), std::end(q.avail), kFree);
        q.anyFree = true;
        if (rack.find(' ') != std::string_view::npos) {
            q.test = &exotic; // spaces count by places: RackTest decides
            q.codeOf = codeOf_;
        } else {
            for (char c : rack)
                if (c != '#')
                    q.Need(RankOf(c));
            q.SortNeeds();
            q.takeAll = true;
        }
    }
    RackHits hits;
    const auto emit = [&](WordId id, std::size_t depth) {
        hits.words.push_back(id);
        if (depth == q.perfectDepth)
            hits.perfect.push_back(id);
    };
    if (q.plainRack && now_.empty() && q.maxDepth != 0) {
        // A rack with blanks has hundreds or thousands of answers: room for
        // them at once rather than a dozen regrowths.
        hits.words.resize(q.wild != 0 ? 4096 : 64);
        const auto* p = reinterpret_cast<const uint8_t*>(trie_->data());
        RackIds sink{hits.words, hits.perfect, q.perfectDepth, p + trie_->size()};
        RackWalk r;
        std::copy(std::begin(q.avail), std::end(q.avail), r.avail);
        r.wild = q.wild;
        r.maxDepth = q.maxDepth;
        r.maxTile = q.maxTile;
        r.Nodes(p, p + trie_->size(), 0, sink);
        hits.words.resize(sink.count);
        for (const Loose& l : long_)
            if (q.Judge(l.alpha))
                emit(l.id, l.alpha.size());
        for (const Loose& l : added_)
            if (q.Judge(l.alpha))
                emit(l.id, l.alpha.size());
    } else {
        Walk(q, emit);
    }
    if (!unordered) {
        SortIds(hits.words);
        SortIds(hits.perfect);
    }
    return hits;
}

std::vector<AnagramIndex::WordId> AnagramIndex::PatternCandidates(std::string_view rack, std::string_view pattern,
                                                                  std::size_t maxLength, bool unordered) const
{
    std::vector<WordId> ids;
    const std::size_t fixed =
        pattern.size() - static_cast<std::size_t>(std::count(pattern.begin(), pattern.end(), '*'));
    if (fixed == 0)
        return ids; // empty or only runs: PatternTest takes nothing
    Query q;
    q.minDepth = fixed;
    q.maxDepth = maxLength;
    for (char c : rack) {
        if (c == '#')
            ++q.wild;
        else
            ++q.avail[RankOf(c)];
    }
    for (char p : pattern) {
        switch (p) {
        case '?': case '*': // squares the rack fills
            break;
        case '#': case '@': case '$': case '~': // one board letter of a class
            ++q.wild;
            break;
        default: // a board letter: the word holds it
            ++q.avail[RankOf(p)];
            q.Need(RankOf(p));
            break;
        }
    }
    q.SortNeeds();
    // A needed space never runs short once a tile has gone (the pool keeps
    // its length): spaces are left free.
    q.avail[RankOf(' ')] = kFree;
    q.SetMaxTile();
    Walk(q, [&](WordId id, std::size_t) { ids.push_back(id); });
    if (!unordered)
        SortIds(ids);
    return ids;
}

void AnagramIndex::Insert(WordId at, std::string_view codes)
{
    if (at > count_)
        throw Error("List index out of bounds (" + std::to_string(at) + ")");
    if (now_.empty()) {
        now_.resize(built_);
        std::iota(now_.begin(), now_.end(), WordId{0});
    }
    for (WordId& id : now_)
        if (id != kGone && id >= at)
            ++id;
    for (Loose& l : added_)
        if (l.id >= at)
            ++l.id;
    if (!codes.empty())
        added_.push_back({at, Ranked(codes)});
    ++count_;
}

void AnagramIndex::Erase(WordId at)
{
    if (at >= count_)
        throw Error("List index out of bounds (" + std::to_string(at) + ")");
    if (now_.empty()) {
        now_.resize(built_);
        std::iota(now_.begin(), now_.end(), WordId{0});
    }
    for (WordId& id : now_) {
        if (id == kGone)
            continue;
        if (id == at)
            id = kGone;
        else if (id > at)
            --id;
    }
    added_.erase(std::remove_if(added_.begin(), added_.end(), [at](const Loose& l) { return l.id == at; }),
                 added_.end());
    for (Loose& l : added_)
        if (l.id > at)
            --l.id;
    --count_;
}

namespace {

// The fields of a kept index beside its trie.
struct IndexRecord {
    uint64_t count;
    uint8_t rank[256];
    char codeOf[256];
};

// A varint of the stream that ends before `end` and fits 64 bits.
bool ReadVarint(const uint8_t*& p, const uint8_t* end, uint64_t& v)
{
    v = 0;
    for (unsigned shift = 0; shift < 64; shift += 7) {
        if (p == end)
            return false;
        const uint8_t b = *p++;
        v |= static_cast<uint64_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0)
            return true;
    }
    return false;
}

// One pass over a stream read from a file, so that a walk may trust it as
// it trusts a built one: every node's header, ids and children inside its
// parent's content, siblings in ascending code order, no node deeper than
// kMaxDepth (a walk's path), every id below `count`. The nodes of [p, end)
// are siblings at depth `depth`.
bool WellFormed(const uint8_t* p, const uint8_t* end, std::size_t depth, uint64_t count)
{
    constexpr std::size_t kMost = AnagramIndex::kMaxDepth;
    if (depth >= kMost)
        return p == end;
    const std::size_t most = kMost - depth;
    // ends[d], last[d]: the content's end and the last code at depth d.
    const uint8_t* ends[kMost + 1];
    int last[kMost + 1];
    std::size_t d = 0;
    ends[0] = end;
    last[0] = -1;
    uint64_t ids = 0; // the largest id + 1
    for (;;) {
        while (p == ends[d]) {
            if (d == 0)
                return ids <= count;
            --d;
        }
        if (d == most)
            return false;
        const uint8_t* const parent = ends[d];
        const uint8_t code = *p++;
        if (code <= last[d])
            return false;
        last[d] = code;
        uint64_t v = 0, w = 0;
        if (p < parent && *p < 0x80)
            v = *p++; // most nodes: a byte
        else if (!ReadVarint(p, parent, v))
            return false;
        if ((v >> 2) > static_cast<uint64_t>(parent - p))
            return false;
        const uint8_t* const node = p + (v >> 2);
        w = v & 3;
        if (w == 3 && !ReadVarint(p, node, w))
            return false;
        if (w > static_cast<uint64_t>(node - p) / 4)
            return false;
        for (const uint8_t* const kids = p + 4 * w; p < kids; p += 4)
            ids = std::max<uint64_t>(ids, uint64_t{GetId(p)} + 1);
        ++d;
        ends[d] = node;
        last[d] = -1;
    }
}

// A stretch of siblings for one check.
struct Run {
    const uint8_t* p;
    const uint8_t* end;
    std::size_t depth;
};

// The siblings of [p, end) at `depth` cut into runs of about `target`
// bytes: a node larger than that has its header and ids checked here and
// its children cut in turn.
bool CutRuns(const uint8_t* p, const uint8_t* end, std::size_t depth, uint64_t count, std::size_t target,
             std::vector<Run>& runs)
{
    const uint8_t* from = p;
    int last = -1;
    while (p < end) {
        if (depth >= AnagramIndex::kMaxDepth)
            return false;
        const uint8_t* q = p;
        const uint8_t code = *q++;
        uint64_t v = 0, w = 0;
        if (code <= last || !ReadVarint(q, end, v) || (v >> 2) > static_cast<uint64_t>(end - q))
            return false;
        last = code;
        const uint8_t* const node = q + (v >> 2);
        if (static_cast<std::size_t>(node - p) > target) {
            if (from < p)
                runs.push_back({from, p, depth});
            w = v & 3;
            if ((w == 3 && !ReadVarint(q, node, w)) || w > static_cast<uint64_t>(node - q) / 4)
                return false;
            for (const uint8_t* const ids = q + 4 * w; q < ids; q += 4)
                if (GetId(q) >= count)
                    return false;
            if (!CutRuns(q, node, depth + 1, count, target, runs))
                return false;
            from = node;
        }
        p = node;
        if (static_cast<std::size_t>(p - from) >= target) {
            runs.push_back({from, p, depth});
            from = p;
        }
    }
    if (from < p)
        runs.push_back({from, p, depth});
    return true;
}

// The check of a large trie on a few threads (45 ms on Polish on one): its
// stream cut into runs, each checked as a stream of its own.
bool WellFormedOnThreads(const uint8_t* p, const uint8_t* end, uint64_t count)
{
    constexpr std::size_t kThreadsFrom = std::size_t{2} << 20;
    const auto bytes = static_cast<std::size_t>(end - p);
    const std::size_t threads = std::min<std::size_t>(8, std::max(1u, std::thread::hardware_concurrency()));
    if (bytes < kThreadsFrom || threads == 1)
        return WellFormed(p, end, 0, count);
    std::vector<Run> runs;
    if (!CutRuns(p, end, 0, count, bytes / (threads * 4) + 1, runs))
        return false;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> good{true};
    const auto work = [&] {
        for (std::size_t k = next++; k < runs.size() && good; k = next++)
            if (!WellFormed(runs[k].p, runs[k].end, runs[k].depth, count))
                good = false;
    };
    std::vector<std::thread> helpers;
    try {
        for (std::size_t t = 1; t < threads; ++t)
            helpers.emplace_back(work);
    } catch (const std::system_error&) {
        // Fewer threads: the rest is this one's.
    }
    work();
    for (std::thread& t : helpers)
        t.join();
    return good;
}

} // namespace

void AnagramIndex::Save(SnapshotWriter& w, std::string& scratch) const
{
    auto record = std::make_unique<IndexRecord>();
    record->count = count_;
    std::memcpy(record->rank, rank_, sizeof rank_);
    std::memcpy(record->codeOf, codeOf_, sizeof codeOf_);
    // The long alphagrams: an id and a length (4 bytes each), then the ranks.
    scratch.assign(reinterpret_cast<const char*>(record.get()), sizeof(IndexRecord));
    const std::size_t longAt = scratch.size();
    for (const Loose& l : long_) {
        const uint32_t head[2] = {l.id, static_cast<uint32_t>(l.alpha.size())};
        scratch.append(reinterpret_cast<const char*>(head), sizeof head);
        scratch += l.alpha;
    }
    const std::string_view all = scratch;
    w.Add(all.data(), sizeof(IndexRecord));
    w.Add(trie_->data(), trie_->size());
    w.Add(all.data() + longAt, all.size() - longAt);
}

std::optional<AnagramIndex> AnagramIndex::Load(SnapshotReader& r)
{
    IndexRecord record{};
    const char* trie = nullptr;
    const char* loose = nullptr;
    std::size_t trieBytes = 0, looseBytes = 0;
    if (!r.Record(record) || !r.Take(trie, trieBytes) || !r.Take(loose, looseBytes) ||
        record.count > std::numeric_limits<WordId>::max())
        return std::nullopt;
    for (int k = 0; k < 256; ++k)
        if (static_cast<uint8_t>(record.codeOf[record.rank[k]]) != k)
            return std::nullopt; // not a permutation and its inverse
    AnagramIndex index;
    index.count_ = index.built_ = static_cast<std::size_t>(record.count);
    std::memcpy(index.rank_, record.rank, sizeof rank_);
    std::memcpy(index.codeOf_, record.codeOf, sizeof codeOf_);
    const auto* p = reinterpret_cast<const uint8_t*>(trie);
    if (!WellFormedOnThreads(p, p + trieBytes, record.count))
        return std::nullopt;
    index.trie_ = std::make_shared<const ReadOnlyArray<char>>(trie, trieBytes, r.Owner());
    for (std::size_t at = 0; at < looseBytes;) {
        uint32_t head[2];
        if (looseBytes - at < sizeof head)
            return std::nullopt;
        std::memcpy(head, loose + at, sizeof head);
        at += sizeof head;
        if (head[0] >= record.count || head[1] > looseBytes - at)
            return std::nullopt;
        index.long_.push_back({head[0], std::string(loose + at, head[1])});
        at += head[1];
    }
    return index;
}

namespace {

// The ids of a list in collation order (equal words in id order) when the
// list is in order but for a few places, as word lists are: the runs
// between the places out of order are merged with galloping searches, so
// the cost is a comparison a word. Nothing when too many places are out of
// order for that to pay.
std::optional<std::vector<WordId>> OrderOfRuns(const std::vector<std::string_view>& words, const Collation& coll,
                                               const StopFlag* stop)
{
    const std::size_t n = words.size();
    const std::size_t most = std::max<std::size_t>(8, n / 64);
    std::vector<std::size_t> cuts{0};
    for (std::size_t i = 1; i < n; ++i) {
        if (i % 4096 == 0)
            CheckStop(stop);
        if (coll.Compare(words[i - 1], words[i]) > 0) {
            cuts.push_back(i);
            if (cuts.size() > most)
                return std::nullopt;
        }
    }
    cuts.push_back(n);
    std::vector<std::vector<WordId>> runs;
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
        runs.emplace_back(cuts[k + 1] - cuts[k]);
        std::iota(runs.back().begin(), runs.back().end(), static_cast<WordId>(cuts[k]));
    }
    const auto before = [&](WordId a, WordId b) { return coll.Compare(words[a], words[b]) < 0; };
    // The first place from `from` whose id does not go before x (or, with
    // orEqual, does not go before or tie with it), by doubling steps.
    const auto gallop = [&](const std::vector<WordId>& run, std::size_t from, WordId x, bool orEqual) {
        const auto goes = [&](WordId y) { return orEqual ? !before(x, y) : before(y, x); };
        std::size_t lo = from, step = 1, hi = from;
        while (hi < run.size() && goes(run[hi])) {
            lo = hi + 1;
            hi = from + step;
            step *= 2;
        }
        hi = std::min(hi, run.size());
        while (lo < hi) {
            const std::size_t mid = lo + (hi - lo) / 2;
            if (goes(run[mid]))
                lo = mid + 1;
            else
                hi = mid;
        }
        return lo;
    };
    // Neighbouring runs merged until one is left; on a tie the earlier run
    // (lower ids) goes first.
    while (runs.size() > 1) {
        std::vector<std::vector<WordId>> next;
        for (std::size_t k = 0; k + 1 < runs.size(); k += 2) {
            const std::vector<WordId>& l = runs[k];
            const std::vector<WordId>& r = runs[k + 1];
            std::vector<WordId> out;
            out.reserve(l.size() + r.size());
            std::size_t i = 0, j = 0;
            CheckStop(stop);
            while (i < l.size() && j < r.size()) {
                const std::size_t li = gallop(l, i, r[j], true);
                out.insert(out.end(), l.begin() + static_cast<std::ptrdiff_t>(i), l.begin() + static_cast<std::ptrdiff_t>(li));
                i = li;
                if (i == l.size())
                    break;
                const std::size_t rj = gallop(r, j, l[i], false);
                out.insert(out.end(), r.begin() + static_cast<std::ptrdiff_t>(j), r.begin() + static_cast<std::ptrdiff_t>(rj));
                j = rj;
            }
            out.insert(out.end(), l.begin() + static_cast<std::ptrdiff_t>(i), l.end());
            out.insert(out.end(), r.begin() + static_cast<std::ptrdiff_t>(j), r.end());
            next.push_back(std::move(out));
        }
        if (runs.size() % 2 == 1)
            next.push_back(std::move(runs.back()));
        runs.swap(next);
    }
    return runs.empty() ? std::vector<WordId>() : std::move(runs.front());
}

} // namespace

WordRanks::WordRanks(const std::vector<std::string_view>& words, const Collation& coll, const StopFlag* stop)
{
    LargeVector<uint32_t> ranks(words.size());
    if (const std::optional<std::vector<WordId>> order = OrderOfRuns(words, coll, stop)) {
        for (std::size_t place = 0; place < order->size(); ++place)
            ranks[(*order)[place]] = static_cast<uint32_t>(place);
    } else {
        // Equal keys share a rank; spread them over places in id order (a
        // counting sort, ids ascending).
        const std::vector<uint32_t> shared = RanksByCollation(words, coll, stop);
        std::vector<uint32_t> next(words.size() + 1, 0);
        for (uint32_t r : shared)
            ++next[r + 1];
        for (std::size_t r = 1; r < next.size(); ++r)
            next[r] += next[r - 1];
        for (std::size_t id = 0; id < words.size(); ++id)
            ranks[id] = next[shared[id]]++;
    }
    ranks_ = ReadOnlyArray<uint32_t>(std::move(ranks));
    while (bits_ < 32 && (std::size_t{1} << bits_) < words.size())
        ++bits_;
}

void WordRanks::Sort(std::vector<AnagramIndex::WordId>& ids) const
{
    if (ids.size() < 256) {
        std::sort(ids.begin(), ids.end(),
                  [this](AnagramIndex::WordId a, AnagramIndex::WordId b) { return ranks_[a] < ranks_[b]; });
        return;
    }
    // Rank above, id below, sorted by the rank.
    const std::size_t n = ids.size();
    const std::unique_ptr<uint64_t[]> room(new uint64_t[2 * n]);
    for (std::size_t i = 0; i < n; ++i)
        room[i] = uint64_t{ranks_[ids[i]]} << 32 | ids[i];
    const uint64_t* sorted =
        RadixSort(room.get(), room.get() + n, n, bits_, [](uint64_t v) { return static_cast<uint32_t>(v >> 32); });
    for (std::size_t i = 0; i < n; ++i)
        ids[i] = static_cast<AnagramIndex::WordId>(sorted[i] & 0xFFFFFFFFu);
}

void WordRanks::Save(SnapshotWriter& w) const { w.AddTable(ranks_); }

std::optional<WordRanks> WordRanks::Load(SnapshotReader& r, std::size_t count)
{
    const uint32_t* ranks = nullptr;
    std::size_t n = 0;
    if (!r.Take(ranks, n) || n != count)
        return std::nullopt;
    // A permutation: each rank in range and none twice.
    std::vector<uint64_t> seen((n + 63) / 64);
    for (std::size_t id = 0; id < n; ++id) {
        const uint32_t k = ranks[id];
        if (k >= n || (seen[k / 64] >> (k % 64) & 1) != 0)
            return std::nullopt;
        seen[k / 64] |= uint64_t{1} << (k % 64);
    }
    WordRanks out;
    out.ranks_ = ReadOnlyArray<uint32_t>(ranks, n, r.Owner());
    while (out.bits_ < 32 && (std::size_t{1} << out.bits_) < n)
        ++out.bits_;
    return out;
}

uint32_t WordRanks::PlaceOf(AnagramIndex::WordId at, std::string_view word,
                            const std::function<std::string_view(AnagramIndex::WordId)>& oldWord,
                            const Collation& coll) const
{
    std::vector<AnagramIndex::WordId> byRank(ranks_.size());
    for (std::size_t id = 0; id < ranks_.size(); ++id)
        byRank[ranks_[id]] = static_cast<AnagramIndex::WordId>(id);
    // The first place whose word goes after the new one: a greater key, or
    // an equal key at or past its id (equal keys keep id order).
    std::size_t lo = 0, hi = byRank.size();
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        const AnagramIndex::WordId id = byRank[mid];
        const int c = coll.Compare(oldWord(id), word);
        if (c > 0 || (c == 0 && id >= at))
            hi = mid;
        else
            lo = mid + 1;
    }
    return static_cast<uint32_t>(lo);
}

void WordRanks::Shift(bool insert, AnagramIndex::WordId at, uint32_t rank)
{
    // The ranks may be another snapshot's or a file's: made anew in one pass.
    const std::size_t n = ranks_.size();
    LargeVector<uint32_t> ranks(insert ? n + 1 : n - 1);
    std::size_t out = 0;
    for (std::size_t id = 0; id < n; ++id) {
        if (id == at && !insert)
            continue;
        if (id == at)
            ranks[out++] = rank;
        const uint32_t r = ranks_[id];
        ranks[out++] = insert ? r + (r >= rank ? 1 : 0) : r - (r > rank ? 1 : 0);
    }
    if (insert && at == n)
        ranks[out++] = rank;
    ranks_ = ReadOnlyArray<uint32_t>(std::move(ranks));
    bits_ = 0;
    while (bits_ < 32 && (std::size_t{1} << bits_) < ranks_.size())
        ++bits_;
}

} // namespace qv
