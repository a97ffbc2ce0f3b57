#include "engine/board/BoardSolver.h"

#include "engine/board/BoardPosition.h"
#include "engine/tiles/TileSet.h"
#include "engine/words/WordSnapshot.h"
#include "base/Error.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>
#include <utility>

namespace qv {

namespace {

constexpr uint8_t kNoLabel = 0xFF;
// A square's cross-word points when it makes none: a letter value may be
// below 0, so no small number is free.
constexpr int64_t kNoCross = std::numeric_limits<int64_t>::min();

// Exact products of a value and a word premium, past int64_t.
__extension__ typedef __int128 Wide;

// Set bits, without a library call on machines built for without popcnt.
inline int32_t Bits(uint32_t x)
{
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    return static_cast<int32_t>((((x + (x >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}

// sum * mult + rest, held at the nearest end of int64_t when it does not
// fit. mult (a product of word premiums) is at least 1 and rest stays far
// inside the range, so only a sum times many premiums gets there.
inline int64_t Total(int64_t sum, int64_t mult, int64_t rest)
{
    constexpr int64_t most = std::numeric_limits<int64_t>::max(), least = std::numeric_limits<int64_t>::min();
    int64_t product = 0, total = 0;
    if (__builtin_mul_overflow(sum, mult, &product))
        return sum < 0 ? least : most;
    if (__builtin_add_overflow(product, rest, &total))
        return rest < 0 ? least : most;
    return total;
}

// The tiles a square allows: one bit per label.
struct LabelMask {
    std::array<uint64_t, 4> bits{};
    bool Has(uint8_t label) const { return (bits[label >> 6] >> (label & 63)) & 1u; }
    void Set(uint8_t label) { bits[label >> 6] |= uint64_t{1} << (label & 63); }
    static LabelMask All()
    {
        LabelMask m;
        m.bits.fill(~uint64_t{0});
        return m;
    }
};

} // namespace

// One direction of one generation. Squares are addressed along lines: for
// across plays a line is a row and a position its column; for down plays a
// line is a column and a position its row, so the same code serves both.
class BoardPass {
public:
    BoardPass(const BoardSolver& solver, const Board& board, const BoardLayout& layout, bool across,
              const std::array<uint8_t, 256>& rack, int32_t blanks, int32_t tiles, PlaySink& out,
              const StopFlag* stop, bool fold, bool prune)
        : s_(solver), g_(solver.words_->Graph()), layout_(layout), n_(layout.size), across_(across), rack_(rack),
          blanks_(blanks), tiles_(tiles), out_(out), stop_(stop), fold_(fold), prune_(prune)
    {
        const auto count = static_cast<std::size_t>(n_ * n_);
        label_.assign(count, kNoLabel);
        blank_.assign(count, 0);
        lf_.resize(count);
        wf_.resize(count);
        for (int32_t line = 0; line < n_; ++line) {
            for (int32_t pos = 0; pos < n_; ++pos) {
                const int32_t r = across ? line : pos, c = across ? pos : line;
                const BoardCell& cell = board.At(r, c);
                const std::size_t i = At(line, pos);
                if (!cell.Empty()) {
                    label_[i] = solver.labelOf_[static_cast<unsigned char>(cell.code)];
                    blank_[i] = cell.blank ? 1 : 0;
                    // A code of no tile is a tile no word holds.
                    if (label_[i] == kNoLabel)
                        label_[i] = kNoLabel - 1;
                }
                lf_[i] = static_cast<int8_t>(layout.LetterFactor(r, c));
                wf_[i] = static_cast<int8_t>(layout.WordFactor(r, c));
            }
        }
        bare_ = board.Bare();
    }

    void Run()
    {
        if (tiles_ == 0)
            return;
        cross_.assign(label_.size(), LabelMask::All());
        crossScore_.assign(label_.size(), kNoCross);
        anchor_.assign(label_.size(), 0);
        for (int32_t line = 0; line < n_; ++line)
            for (int32_t pos = 0; pos < n_; ++pos)
                Prepare(line, pos);
        if (g_.Root() != 0)
            CollectLeft(g_.Root(), 0, 0);
        if (bare_) {
            const int32_t line = across_ ? layout_.startRow : layout_.startColumn;
            const int32_t pos = across_ ? layout_.startColumn : layout_.startRow;
            anchor_[At(line, pos)] = 1;
        }
        for (line_ = 0; line_ < n_; ++line_) {
            for (int32_t pos = 0; pos < n_; ++pos) {
                if (!anchor_[At(line_, pos)])
                    continue;
                anchorPos_ = pos;
                if (prune_ && Bound(pos) < out_.Floor())
                    continue;
                if (pos > 0 && Occupied(pos - 1)) {
                    // The tiles left of the anchor are the left part.
                    int32_t start = pos - 1;
                    while (start > 0 && Occupied(start - 1))
                        --start;
                    uint32_t node = g_.Root(), edge = 0;
                    bool ok = true;
                    int64_t sum = 0;
                    for (int32_t p = start; p < pos && ok; ++p) {
                        ok = g_.Find(node, Label(p), edge);
                        node = WordGraph::Child(edge);
                        word_[p - start] = Label(p);
                        sum += TileValue(p);
                    }
                    if (!ok)
                        continue;
                    start_ = start;
                    blankBits_ = 0;
                    for (int32_t p = start; p < pos; ++p)
                        if (blank_[At(line_, p)])
                            blankBits_ |= 1u << (p - start);
                    placedBits_ = 0;
                    Extend(node, pos, false, sum, 1, 0, 0);
                } else {
                    int32_t limit = 0;
                    for (int32_t p = pos - 1; p >= 0 && !Occupied(p) && !anchor_[At(line_, p)]; --p)
                        ++limit;
                    LeftParts(std::min(limit, tiles_ - 1));
                }
            }
        }
    }

private:
    std::size_t At(int32_t line, int32_t pos) const { return static_cast<std::size_t>(line * n_ + pos); }
    bool Occupied(int32_t pos) const { return label_[At(line_, pos)] != kNoLabel; }
    uint8_t Label(int32_t pos) const { return label_[At(line_, pos)]; }
    int64_t TileValue(int32_t pos) const
    {
        const std::size_t i = At(line_, pos);
        return blank_[i] || label_[i] >= kNoLabel - 1 ? 0 : s_.labelPoints_[label_[i]];
    }

    // The most a play from the anchor at `pos` can score: each empty square
    // it can reach (a rack less one before it, a rack from it on) worth the
    // rack's best tile on its letter premium, the best word premiums of them
    // all, every tile within reach, every cross-word and the bonus.
    int64_t Bound(int32_t pos) const
    {
        int64_t best = 0;
        for (std::size_t t = 0; t < rack_.size(); ++t)
            if (rack_[t] > 0)
                best = std::max(best, s_.labelPoints_[t]);
        int32_t first = pos;
        if (pos > 0 && Occupied(pos - 1)) {
            while (first > 0 && Occupied(first - 1))
                --first;
        } else {
            for (int32_t p = pos - 1; p >= 0 && pos - p < tiles_ && !Occupied(p) && !anchor_[At(line_, p)]; --p)
                first = p;
        }
        std::array<int64_t, kMaxBoardSize> letters{}, words{}, crosses{};
        int32_t empties = 0, right = 0;
        int64_t tilesSum = 0;
        for (int32_t p = first; p < n_; ++p) {
            if (Occupied(p)) {
                tilesSum = Sum(tilesSum, TileValue(p));
                continue;
            }
            if (p >= pos && right++ == tiles_)
                break;
            const std::size_t i = At(line_, p);
            const auto k = static_cast<std::size_t>(empties++);
            letters[k] = best * lf_[i];
            words[k] = wf_[i];
            crosses[k] = crossScore_[i] != kNoCross ? Product(Sum(crossScore_[i], letters[k]), wf_[i]) : 0;
        }
        const auto top = [&](std::array<int64_t, kMaxBoardSize>& v) {
            std::sort(v.begin(), v.begin() + empties, std::greater<>());
            return std::min(empties, tiles_);
        };
        int64_t main = tilesSum, mult = 1, cross = 0;
        for (int32_t k = 0, m = top(letters); k < m; ++k)
            main = Sum(main, letters[static_cast<std::size_t>(k)]);
        for (int32_t k = 0, m = top(words); k < m; ++k)
            mult = Product(mult, words[static_cast<std::size_t>(k)]);
        for (int32_t k = 0, m = top(crosses); k < m; ++k)
            cross = Sum(cross, crosses[static_cast<std::size_t>(k)]);
        const int64_t bonus = tiles_ >= layout_.rackSize ? layout_.bonus : 0;
        return Sum(Product(main, mult), Sum(cross, bonus));
    }
    static int64_t Sum(int64_t a, int64_t b)
    {
        int64_t r = 0;
        return __builtin_add_overflow(a, b, &r) ? INT64_MAX : r;
    }
    static int64_t Product(int64_t a, int64_t b)
    {
        int64_t r = 0;
        return __builtin_mul_overflow(a, b, &r) ? INT64_MAX : r;
    }

    // Checks the stop flag now and then: often enough to stop within a
    // moment, rarely enough to cost nothing.
    void Step()
    {
        if (stop_ && (++steps_ & 0xFFFu) == 0)
            CheckStop(stop_);
    }

    // Anchor, allowed tiles and cross-word points of one square.
    void Prepare(int32_t line, int32_t pos)
    {
        const std::size_t i = At(line, pos);
        if (label_[i] != kNoLabel)
            return;
        const auto occupied = [&](int32_t l, int32_t p) {
            return l >= 0 && l < n_ && p >= 0 && p < n_ && label_[At(l, p)] != kNoLabel;
        };
        const bool before = occupied(line - 1, pos), after = occupied(line + 1, pos);
        anchor_[i] = before || after || occupied(line, pos - 1) || occupied(line, pos + 1) ? 1 : 0;
        if (!before && !after)
            return;
        int32_t top = line;
        while (occupied(top - 1, pos))
            --top;
        int32_t bottom = line;
        while (occupied(bottom + 1, pos))
            ++bottom;
        int64_t score = 0;
        for (int32_t l = top; l <= bottom; ++l) {
            const std::size_t k = At(l, pos);
            if (l != line && !blank_[k] && label_[k] < kNoLabel - 1)
                score += s_.labelPoints_[label_[k]];
        }
        crossScore_[i] = score;
        LabelMask mask;
        uint32_t node = g_.Root(), edge = 0;
        for (int32_t l = top; l < line; ++l) {
            if (!g_.Find(node, label_[At(l, pos)], edge)) {
                cross_[i] = mask;
                return;
            }
            node = WordGraph::Child(edge);
        }
        if (node != 0) {
            for (uint32_t e = node;; ++e) {
                const uint32_t ed = g_.Edge(e);
                bool ok = WordGraph::Ends(ed);
                if (line < bottom) {
                    uint32_t n2 = WordGraph::Child(ed), e2 = 0;
                    ok = true;
                    for (int32_t l = line + 1; l <= bottom && ok; ++l) {
                        ok = g_.Find(n2, label_[At(l, pos)], e2);
                        n2 = WordGraph::Child(e2);
                    }
                    ok = ok && WordGraph::Ends(e2);
                }
                if (ok)
                    mask.Set(WordGraph::Label(ed));
                if (WordGraph::Last(ed))
                    break;
            }
        }
        cross_[i] = mask;
    }

    // Whether a tile with `label` can still come from the rack: its own
    // tiles first, then the blanks. Which placed tiles are the blanks is
    // decided only when a play is recorded, so each word is searched once
    // however many ways the blanks can fill it.
    bool Take(uint8_t t)
    {
        if (used_[t] >= rack_[t]) {
            if (over_ == blanks_)
                return false;
            ++over_;
        }
        ++used_[t];
        return true;
    }
    void Give(uint8_t t)
    {
        if (--used_[t] >= rack_[t])
            --over_;
    }

    // The left parts the rack can make, read once per pass from the graph's
    // root: in depth-first order, each with the index past its subtree.
    struct LeftEntry {
        uint32_t node;
        uint32_t skip;
        uint8_t length;
        uint8_t label;
    };
    void CollectLeft(uint32_t node, int32_t length, uint8_t label)
    {
        Step();
        const std::size_t at = lefts_.size();
        lefts_.push_back({node, 0, static_cast<uint8_t>(length), label});
        if (length < tiles_ - 1) {
            for (uint32_t e = node;; ++e) {
                const uint32_t ed = g_.Edge(e);
                const uint8_t t = WordGraph::Label(ed);
                if (WordGraph::Child(ed) != 0 && Take(t)) {
                    CollectLeft(WordGraph::Child(ed), length + 1, t);
                    Give(t);
                }
                if (WordGraph::Last(ed))
                    break;
            }
        }
        lefts_[at].skip = static_cast<uint32_t>(lefts_.size());
    }

    // Every left part of at most `limit` tiles, then on through the anchor.
    void LeftParts(int32_t limit)
    {
        int32_t depth = 0;
        for (std::size_t i = 0; i < lefts_.size();) {
            const LeftEntry& e = lefts_[i];
            if (e.length > limit) {
                i = e.skip;
                continue;
            }
            while (depth >= e.length && depth > 0)
                Give(left_[static_cast<std::size_t>(--depth)]);
            if (e.length > 0) {
                Take(e.label);
                left_[static_cast<std::size_t>(depth++)] = e.label;
            }
            leftLength_ = e.length;
            FromLeft(e.node);
            ++i;
        }
        while (depth > 0)
            Give(left_[static_cast<std::size_t>(--depth)]);
    }

    void FromLeft(uint32_t node)
    {
        // The left part ends just before the anchor.
        start_ = anchorPos_ - leftLength_;
        int64_t sum = 0, mult = 1;
        for (int32_t k = 0; k < leftLength_; ++k) {
            const std::size_t i = At(line_, start_ + k);
            word_[k] = left_[k];
            value_[k] = s_.labelPoints_[left_[k]] * lf_[i];
            crossFactor_[k] = 0;
            sum += value_[k];
            mult *= wf_[i];
        }
        placedBits_ = (1u << leftLength_) - 1;
        blankBits_ = 0;
        Extend(node, anchorPos_, false, sum, mult, 0, leftLength_);
    }

    // Extends the word from start_ at `pos`; `ends`: the tiles from start_ to
    // pos - 1 make a word. Scores count every placed tile at its value.
    void Extend(uint32_t node, int32_t pos, bool ends, int64_t sum, int64_t mult, int64_t cross, int32_t placed)
    {
        Step();
        if (pos == n_ || !Occupied(pos)) {
            if (ends && pos > anchorPos_ && pos - start_ >= 2)
                Record(pos, sum, mult, cross, placed);
            if (pos == n_ || node == 0 || placed == tiles_)
                return;
            const std::size_t i = At(line_, pos);
            const LabelMask& mask = cross_[i];
            const int32_t lf = lf_[i], wf = wf_[i];
            const int64_t cs = crossScore_[i];
            const int32_t k = pos - start_;
            crossFactor_[k] = cs != kNoCross ? wf : 0;
            placedBits_ |= 1u << k;
            for (uint32_t e = node;; ++e) {
                const uint32_t ed = g_.Edge(e);
                const uint8_t t = WordGraph::Label(ed);
                if (mask.Has(t) && Take(t)) {
                    word_[k] = t;
                    const int64_t v = s_.labelPoints_[t] * lf;
                    value_[k] = v;
                    Extend(WordGraph::Child(ed), pos + 1, WordGraph::Ends(ed), sum + v, mult * wf,
                           cs != kNoCross ? cross + (cs + v) * wf : cross, placed + 1);
                    Give(t);
                }
                if (WordGraph::Last(ed))
                    break;
            }
            placedBits_ &= ~(1u << k);
            return;
        }
        uint32_t edge = 0;
        if (!g_.Find(node, Label(pos), edge))
            return;
        const int32_t k = pos - start_;
        word_[k] = Label(pos);
        const uint32_t bit = 1u << k;
        if (blank_[At(line_, pos)])
            blankBits_ |= bit;
        Extend(WordGraph::Child(edge), pos + 1, WordGraph::Ends(edge), sum + TileValue(pos), mult, cross, placed);
        blankBits_ &= ~bit;
    }

    // Records the play once per way of choosing which placed tiles are
    // blanks: every tile beyond the rack's own must be one, and any other
    // placed tile may be one while blanks remain.
    void Record(int32_t end, int64_t sum, int64_t mult, int64_t cross, int32_t placed)
    {
        const int32_t length = end - start_;
        const uint32_t placedBits = placedBits_ & ((1u << length) - 1);
        if (!across_ && placed == 1) {
            // A single tile that makes an across word is listed across only.
            const int32_t k = __builtin_ctz(placedBits);
            if (crossScore_[At(line_, start_ + k)] != kNoCross)
                return;
        }
        BoardPlay p;
        p.across = across_;
        p.row = static_cast<int8_t>(across_ ? line_ : start_);
        p.column = static_cast<int8_t>(across_ ? start_ : line_);
        p.length = static_cast<uint8_t>(length);
        p.placed = placedBits;
        for (int32_t k = 0; k < length; ++k)
            p.codes[static_cast<std::size_t>(k)] = s_.codeOf_[word_[k]];
        const int64_t bonus = placed == layout_.rackSize ? layout_.bonus : 0;
        const uint32_t oldBlanks = blankBits_ & ((1u << length) - 1);
        if (blanks_ == 0) {
            p.blanks = oldBlanks;
            p.score = Total(sum, mult, cross + bonus);
            out_.Add(p);
            return;
        }
        // The placed positions, and for each label short of rack tiles how
        // many of its positions must be blanks.
        std::array<int32_t, kMaxBoardSize> at{};
        int32_t count = 0;
        for (uint32_t bits = placedBits; bits != 0; bits &= bits - 1)
            at[static_cast<std::size_t>(count++)] = __builtin_ctz(bits);
        std::array<uint32_t, kMaxBoardSize> shortMask{};
        std::array<int32_t, kMaxBoardSize> shortBy{};
        int32_t shorts = 0;
        for (int32_t j = 0; j < count; ++j) {
            const uint8_t t = word_[at[static_cast<std::size_t>(j)]];
            if (used_[t] <= rack_[t])
                continue;
            int32_t s = 0;
            while (s < shorts && word_[__builtin_ctz(shortMask[static_cast<std::size_t>(s)])] != t)
                ++s;
            if (s == shorts) {
                shortMask[static_cast<std::size_t>(s)] = 0;
                shortBy[static_cast<std::size_t>(s)] = used_[t] - rack_[t];
                ++shorts;
            }
            shortMask[static_cast<std::size_t>(s)] |= 1u << at[static_cast<std::size_t>(j)];
        }
        if (fold_) {
            p.blanks = oldBlanks;
            RecordFolded(p, at, count, shortMask, shortBy, shorts, sum, mult, cross + bonus);
            return;
        }
        const int32_t most = std::min(blanks_, count);
        for (uint32_t choice = 0; choice < (1u << count); ++choice) {
            if (Bits(choice) > most)
                continue;
            // A blank takes its value out of the main word's sum and out of
            // its cross-word, each with its word premium.
            uint32_t blanksAt = 0;
            int64_t blankSum = sum, blankCross = cross;
            for (uint32_t c = choice; c != 0; c &= c - 1) {
                const int32_t k = at[static_cast<std::size_t>(__builtin_ctz(c))];
                blanksAt |= 1u << k;
                blankSum -= value_[k];
                blankCross -= value_[k] * crossFactor_[k];
            }
            bool covered = true;
            for (int32_t s = 0; s < shorts && covered; ++s)
                covered = Bits(blanksAt & shortMask[static_cast<std::size_t>(s)]) >=
                          shortBy[static_cast<std::size_t>(s)];
            if (!covered)
                continue;
            p.blanks = oldBlanks | blanksAt;
            p.score = Total(blankSum, mult, blankCross + bonus);
            out_.Add(p);
        }
    }

    // Records the play once for every choice of its blanks: their number
    // counted group by group (the placed tiles of one tile, each short of
    // rack tiles by shortBy blanks at least, all within the rack's blanks),
    // and the cheapest choice played: in each group its dearest tiles left
    // standing, and beyond what must be blanks, any tile worth less than
    // nothing a blank too while blanks remain.
    void RecordFolded(BoardPlay& p, const std::array<int32_t, kMaxBoardSize>& at, int32_t count,
                      std::array<uint32_t, kMaxBoardSize>& shortMask, std::array<int32_t, kMaxBoardSize>& shortBy,
                      int32_t shorts, int64_t sum, int64_t mult, int64_t rest)
    {
        // The tiles no rack tile falls short of make groups too, each
        // needing no blank.
        uint32_t grouped = 0;
        for (int32_t s = 0; s < shorts; ++s)
            grouped |= shortMask[static_cast<std::size_t>(s)];
        int32_t groups = shorts;
        for (int32_t j = 0; j < count; ++j) {
            const int32_t k = at[static_cast<std::size_t>(j)];
            if ((grouped >> k) & 1u)
                continue;
            uint32_t mask = 0;
            for (int32_t i = j; i < count; ++i)
                if (word_[at[static_cast<std::size_t>(i)]] == word_[k])
                    mask |= 1u << at[static_cast<std::size_t>(i)];
            grouped |= mask;
            shortMask[static_cast<std::size_t>(groups)] = mask;
            shortBy[static_cast<std::size_t>(groups++)] = 0;
        }
        // ways[b]: the choices so far that make b blanks.
        std::array<uint64_t, kMaxBoardSize + 1> ways{};
        ways[0] = 1;
        int32_t reach = 0;
        for (int32_t s = 0; s < groups; ++s) {
            const int32_t size = Bits(shortMask[static_cast<std::size_t>(s)]);
            const int32_t need = shortBy[static_cast<std::size_t>(s)];
            std::array<uint64_t, kMaxBoardSize + 1> next{};
            for (int32_t b = 0; b <= reach; ++b)
                for (int32_t take = need; take <= size && b + take <= blanks_; ++take)
                    next[static_cast<std::size_t>(b + take)] += ways[static_cast<std::size_t>(b)] * Choose(size, take);
            ways = next;
            reach = std::min(reach + size, blanks_);
        }
        p.variants = 0;
        for (int32_t b = 0; b <= reach; ++b)
            p.variants += ways[static_cast<std::size_t>(b)];
        // What a blank on square k takes off the score: its value under the
        // main word's premium and under its cross-word's. Exact in 128 bits.
        std::array<Wide, kMaxBoardSize> cost{};
        for (int32_t j = 0; j < count; ++j) {
            const int32_t k = at[static_cast<std::size_t>(j)];
            cost[static_cast<std::size_t>(k)] =
                static_cast<Wide>(value_[k]) * (static_cast<Wide>(mult) + crossFactor_[k]);
        }
        const auto cheaper = [&](int32_t a, int32_t b) {
            const Wide ca = cost[static_cast<std::size_t>(a)], cb = cost[static_cast<std::size_t>(b)];
            return ca != cb ? ca < cb : a > b;
        };
        uint32_t chosen = 0;
        int32_t left = blanks_;
        std::array<int32_t, kMaxBoardSize> squares{};
        for (int32_t s = 0; s < shorts; ++s) {
            int32_t n = 0;
            for (uint32_t bits = shortMask[static_cast<std::size_t>(s)]; bits != 0; bits &= bits - 1)
                squares[static_cast<std::size_t>(n++)] = __builtin_ctz(bits);
            const int32_t need = shortBy[static_cast<std::size_t>(s)];
            std::partial_sort(squares.begin(), squares.begin() + need, squares.begin() + n, cheaper);
            for (int32_t i = 0; i < need; ++i)
                chosen |= 1u << squares[static_cast<std::size_t>(i)];
            left -= need;
        }
        int32_t n = 0;
        for (int32_t j = 0; j < count; ++j) {
            const int32_t k = at[static_cast<std::size_t>(j)];
            if (!((chosen >> k) & 1u) && cost[static_cast<std::size_t>(k)] < 0)
                squares[static_cast<std::size_t>(n++)] = k;
        }
        const int32_t more = std::min(left, n);
        std::partial_sort(squares.begin(), squares.begin() + more, squares.begin() + n, cheaper);
        for (int32_t i = 0; i < more; ++i)
            chosen |= 1u << squares[static_cast<std::size_t>(i)];
        int64_t blankSum = sum, blankRest = rest;
        for (uint32_t c = chosen; c != 0; c &= c - 1) {
            const int32_t k = __builtin_ctz(c);
            blankSum -= value_[k];
            blankRest -= value_[k] * crossFactor_[k];
        }
        p.blanks |= chosen;
        p.score = Total(blankSum, mult, blankRest);
        out_.Add(p);
    }

    // n choose k, n up to a word's length.
    static uint64_t Choose(int32_t n, int32_t k)
    {
        static const auto table = [] {
            std::array<std::array<uint64_t, kMaxBoardSize + 1>, kMaxBoardSize + 1> t{};
            for (std::size_t i = 0; i <= static_cast<std::size_t>(kMaxBoardSize); ++i) {
                t[i][0] = 1;
                for (std::size_t j = 1; j <= i; ++j)
                    t[i][j] = t[i - 1][j - 1] + (j < i ? t[i - 1][j] : 0);
            }
            return t;
        }();
        return table[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
    }

    const BoardSolver& s_;
    const WordGraph& g_;
    const BoardLayout& layout_;
    int32_t n_;
    bool across_;
    std::array<uint8_t, 256> rack_;
    int32_t blanks_;
    int32_t tiles_;
    PlaySink& out_;
    const StopFlag* stop_;
    bool fold_;
    bool prune_;
    uint32_t steps_ = 0;
    bool bare_ = false;

    std::vector<uint8_t> label_;
    std::vector<uint8_t> blank_;
    std::vector<int8_t> lf_, wf_;
    std::vector<LabelMask> cross_;
    std::vector<int64_t> crossScore_; // kNoCross: no cross-word
    std::vector<uint8_t> anchor_;

    int32_t line_ = 0, anchorPos_ = 0, start_ = 0;
    std::array<uint8_t, kMaxBoardSize> word_{};
    std::array<uint8_t, kMaxBoardSize> left_{};
    std::array<int64_t, kMaxBoardSize> value_{};       // a placed tile's points with its letter premium
    std::array<int64_t, kMaxBoardSize> crossFactor_{}; // its word premium when it makes a cross-word, else 0
    std::vector<LeftEntry> lefts_;
    std::array<uint8_t, 256> used_{};                  // placed tiles by label
    int32_t over_ = 0;                                 // placed tiles the rack's own do not cover
    int32_t leftLength_ = 0;
    uint32_t placedBits_ = 0, blankBits_ = 0;
};

BoardSolver::BoardSolver(std::shared_ptr<const BoardWords> words, const std::array<int64_t, 256>& points)
    : words_(std::move(words)), points_(points)
{
    static_assert(BoardWords::kMaxWord == static_cast<std::size_t>(kMaxBoardSize));
    for (std::size_t code = 0; code < 256; ++code) {
        const uint8_t label = words_->LabelOf(static_cast<char>(code));
        labelOf_[code] = label;
        if (label != kNoLabel) {
            codeOf_[label] = static_cast<char>(code);
            labelPoints_[label] = points[code];
        }
    }
}

namespace {

const std::shared_ptr<const BoardWords>& BoardOf(const WordSnapshot& snapshot)
{
    if (!snapshot.PointsError().empty())
        throw Error(snapshot.PointsError());
    if (!snapshot.Board())
        throw Error("the word list is not prepared for the board");
    return snapshot.Board();
}

} // namespace

BoardSolver::BoardSolver(const WordSnapshot& snapshot) : BoardSolver(BoardOf(snapshot), snapshot.TilePoints()) {}

BoardSolver::BoardSolver(const TileSet& set, const std::vector<std::string>& words,
                         const std::array<int64_t, 256>& points)
    : BoardSolver(std::make_shared<const BoardWords>(set, words), points)
{
}

namespace {

struct CollectPlays : PlaySink {
    explicit CollectPlays(std::vector<BoardPlay>& plays) : out(plays) {}
    void Add(const BoardPlay& play) override { out.push_back(play); }
    std::vector<BoardPlay>& out;
};

} // namespace

void BoardSolver::Generate(const Board& board, const BoardLayout& layout, std::string_view rack,
                           std::vector<BoardPlay>& out, const StopFlag* stop, GenerateOptions options) const
{
    out.clear();
    CollectPlays sink(out);
    Generate(board, layout, rack, sink, stop, options);
}

void BoardSolver::Generate(const Board& board, const BoardLayout& layout, std::string_view rack, PlaySink& sink,
                           const StopFlag* stop, GenerateOptions options) const
{
    CheckStop(stop);
    std::array<uint8_t, 256> counts{};
    int32_t blanks = 0, tiles = 0;
    for (char c : rack) {
        if (c == '#') {
            ++blanks;
            ++tiles;
        } else if (labelOf_[static_cast<unsigned char>(c)] != kNoLabel) {
            ++counts[labelOf_[static_cast<unsigned char>(c)]];
            ++tiles;
        }
    }
    // The bound takes every value as at least 0.
    bool prune = options.prune;
    for (std::size_t label = 0; label < labelPoints_.size(); ++label)
        prune = prune && labelPoints_[label] >= 0;
    for (const bool across : {true, false}) {
        BoardPass pass(*this, board, layout, across, counts, blanks, tiles, sink, stop, options.foldBlanks, prune);
        pass.Run();
    }
}

std::vector<BoardPlay> BoardSolver::Plays(const Board& board, const BoardLayout& layout, std::string_view rack,
                                         GenerateOptions options) const
{
    std::vector<BoardPlay> out;
    Generate(board, layout, rack, out, nullptr, options);
    return out;
}

std::string PlayWord(const BoardPlay& play, const TileSet& set, TileWriting how)
{
    std::string out;
    for (int32_t k = 0; k < play.length; ++k)
        out += TileText(play.codes[static_cast<std::size_t>(k)], (play.blanks >> k) & 1u, set, how);
    return out;
}

std::string PlayCoordinate(const BoardPlay& play)
{
    return BoardCoordinate(play.row, play.column, play.across);
}

std::string PlayPlaced(const BoardPlay& play, const TileSet& set, TileWriting how)
{
    std::string out;
    for (int32_t k = 0; k < play.length; ++k)
        if ((play.placed >> k) & 1u)
            out += TileText(play.codes[static_cast<std::size_t>(k)], (play.blanks >> k) & 1u, set, how);
    return out;
}

namespace {

// Walks the words a play makes: the main word, then a cross-word for each
// placed tile that makes one. Scores them when given a layout and points.
std::vector<ScoredWord> PlayedWords(const BoardPlay& play, const Board& board, const TileSet& set,
                                    const BoardLayout* layout, const std::array<int64_t, 256>* points,
                                    TileWriting how)
{
    std::vector<ScoredWord> out;
    const auto pointsOf = [points](char code, bool blank) -> int64_t {
        return points && !blank ? (*points)[static_cast<unsigned char>(code)] : 0;
    };
    // One word: its tiles' sum, times the word premiums under its placed tiles.
    struct Word {
        ScoredWord scored;
        int64_t sum = 0, mult = 1;
        void Add(int64_t value)
        {
            if (__builtin_add_overflow(sum, value, &sum))
                sum = value < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
        }
    };
    const auto placedTile = [&](Word& w, int32_t k) {
        const int32_t r = play.Row(k), c = play.Column(k);
        const char code = play.codes[static_cast<std::size_t>(k)];
        const bool blank = (play.blanks >> k) & 1u;
        w.scored.word += TileText(code, blank, set, how);
        if (!layout)
            return;
        // A letter value times a letter premium: within int64_t.
        w.Add(pointsOf(code, blank) * layout->LetterFactor(r, c));
        // Past int64_t the product of premiums saturates the word's score.
        if (__builtin_mul_overflow(w.mult, int64_t{layout->WordFactor(r, c)}, &w.mult))
            w.mult = std::numeric_limits<int64_t>::max();
    };
    const auto done = [&out](Word& w) {
        w.scored.score = Total(w.sum, w.mult, 0);
        out.push_back(std::move(w.scored));
    };

    Word main;
    for (int32_t k = 0; k < play.length; ++k) {
        if ((play.placed >> k) & 1u) {
            placedTile(main, k);
        } else {
            const char code = play.codes[static_cast<std::size_t>(k)];
            const bool blank = (play.blanks >> k) & 1u;
            main.scored.word += TileText(code, blank, set, how);
            main.Add(pointsOf(code, blank));
        }
    }
    done(main);

    const int32_t n = board.Size();
    for (int32_t k = 0; k < play.length; ++k) {
        if (!((play.placed >> k) & 1u))
            continue;
        const int32_t r = play.Row(k), c = play.Column(k);
        // Along the other direction: dr/dc step across the play's line.
        const int32_t dr = play.across ? 1 : 0, dc = play.across ? 0 : 1;
        int32_t r0 = r, c0 = c;
        while (r0 - dr >= 0 && c0 - dc >= 0 && !board.Empty(r0 - dr, c0 - dc)) {
            r0 -= dr;
            c0 -= dc;
        }
        Word cross;
        int32_t tiles = 0;
        for (int32_t rr = r0, cc = c0; rr < n && cc < n; rr += dr, cc += dc) {
            if (rr == r && cc == c) {
                placedTile(cross, k);
            } else if (!board.Empty(rr, cc)) {
                const BoardCell& cell = board.At(rr, cc);
                cross.scored.word += TileText(cell.code, cell.blank, set, how);
                cross.Add(pointsOf(cell.code, cell.blank));
            } else {
                break;
            }
            ++tiles;
        }
        if (tiles >= 2)
            done(cross);
    }
    return out;
}

} // namespace

std::vector<std::string> PlayCrossWords(const BoardPlay& play, const Board& board, const TileSet& set,
                                        TileWriting how)
{
    std::vector<std::string> out;
    std::vector<ScoredWord> words = PlayedWords(play, board, set, nullptr, nullptr, how);
    for (std::size_t i = 1; i < words.size(); ++i)
        out.push_back(std::move(words[i].word));
    return out;
}

std::vector<ScoredWord> PlayScoredWords(const BoardPlay& play, const Board& board, const BoardLayout& layout,
                                        const std::array<int64_t, 256>& points, const TileSet& set,
                                        TileWriting how)
{
    return PlayedWords(play, board, set, &layout, &points, how);
}

void PlayLeave(const BoardPlay& play, std::string_view rack, std::string& leave)
{
    leave.assign(rack.begin(), rack.end());
    for (int32_t k = 0; k < play.length; ++k) {
        if (!((play.placed >> k) & 1u))
            continue;
        const char want = (play.blanks >> k) & 1u ? '#' : play.codes[static_cast<std::size_t>(k)];
        const std::size_t at = leave.find(want);
        if (at != std::string::npos)
            leave.erase(at, 1);
    }
}

std::string PlayLeave(const BoardPlay& play, std::string_view rack)
{
    std::string leave;
    PlayLeave(play, rack, leave);
    return leave;
}

void ApplyPlay(const BoardPlay& play, Board& board)
{
    for (int32_t k = 0; k < play.length; ++k)
        if ((play.placed >> k) & 1u)
            board.At(play.Row(k), play.Column(k)) =
                BoardCell{play.codes[static_cast<std::size_t>(k)], ((play.blanks >> k) & 1u) != 0};
}

PlayOrder::PlayOrder(const TileSet& set)
{
    // A code of no tile (English plays any byte) after the tiles, by its value.
    const auto tiles = static_cast<uint16_t>(set.Tiles().size());
    for (int32_t c = 0; c < 256; ++c) {
        const int32_t t = set.TileOf(static_cast<char>(c));
        rank_[static_cast<std::size_t>(c)] = static_cast<uint16_t>(2 * (t >= 0 ? t : tiles + c));
    }
}

bool PlayOrder::WordBefore(const BoardPlay& a, const BoardPlay& b) const
{
    const int32_t n = std::min(a.length, b.length);
    for (int32_t k = 0; k < n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const uint32_t ra = rank_[static_cast<unsigned char>(a.codes[i])] + ((a.blanks >> k) & 1u);
        const uint32_t rb = rank_[static_cast<unsigned char>(b.codes[i])] + ((b.blanks >> k) & 1u);
        if (ra != rb)
            return ra < rb;
    }
    return a.length < b.length;
}

uint64_t PlayOrder::Prefix(const BoardPlay& play) const
{
    // Ranks are below 1023 (a set has fewer than 200 codes for its tiles):
    // ten bits each, one more than the rank so that a word's end is below
    // every tile.
    uint64_t out = 0;
    for (int32_t k = 0; k < 6; ++k) {
        const uint64_t rank = k < play.length ? rank_[static_cast<unsigned char>(play.codes[static_cast<std::size_t>(k)])] +
                                                    ((play.blanks >> k) & 1u) + 1u
                                              : 0u;
        out = out << 10 | rank;
    }
    return out;
}

BestPlays::BestPlays(std::size_t count, const TileSet& set) : count_(count), before_(set) {}

int64_t BestPlays::Floor() const
{
    return count_ > 0 && heap_.size() == count_ ? heap_.front().score : INT64_MIN;
}

void BestPlays::Add(const BoardPlay& play)
{
    if (count_ == 0)
        return;
    // A heap whose top is the last kept: `before_` as the heap's "less".
    if (heap_.size() < count_) {
        heap_.push_back(play);
        std::push_heap(heap_.begin(), heap_.end(), before_);
        return;
    }
    if (!before_(play, heap_.front()))
        return;
    std::pop_heap(heap_.begin(), heap_.end(), before_);
    heap_.back() = play;
    std::push_heap(heap_.begin(), heap_.end(), before_);
}

std::vector<BoardPlay> BestPlays::Take()
{
    std::sort_heap(heap_.begin(), heap_.end(), before_);
    std::vector<BoardPlay> out = std::move(heap_);
    heap_.clear();
    return out;
}

void SortPlays(std::vector<BoardPlay>& plays, const TileSet& set)
{
    const PlayOrder before(set);
    // The plays are large: a small key of each is sorted, the score and the
    // square in one number when the scores allow (they nearly always do),
    // and the plays are moved once, into their places.
    // 16 bytes, so that the radix passes move little: `first` holds the
    // play's index in its low 32 bits, the packed score and square above.
    struct Key {
        uint64_t first;  // above bit 31, below: better
        uint64_t second; // the word's first tiles, when the first ties
        uint32_t Index() const { return static_cast<uint32_t>(first); }
    };
    std::vector<Key> keys(plays.size());
    int64_t high = std::numeric_limits<int64_t>::min(), low = std::numeric_limits<int64_t>::max();
    for (const BoardPlay& p : plays) {
        high = std::max(high, p.score);
        low = std::min(low, p.score);
    }
    // row, column (5 bits each below 32) and direction in 11 bits, the
    // score's place among the scores in the 21 above.
    int64_t range = 0;
    const bool packed = !plays.empty() && plays.size() <= UINT32_MAX && !__builtin_sub_overflow(high, low, &range) &&
                        range < (int64_t{1} << 21);
    // A few plays sort faster with comparisons than with radix passes.
    if (packed && plays.size() >= 256) {
        for (std::size_t i = 0; i < plays.size(); ++i) {
            const BoardPlay& p = plays[i];
            const uint64_t square = static_cast<uint64_t>(p.row) << 6 | static_cast<uint64_t>(p.column) << 1 |
                                    (p.across ? 0u : 1u);
            keys[i] = {(static_cast<uint64_t>(high - p.score) << 11 | square) << 32 | i, before.Prefix(p)};
        }
        // Radix passes of 11 bits, as many as the keys have bits (two for
        // scores less than 2048 apart), stable: then only the runs of equal
        // keys need the words.
        int32_t bits = 11;
        while (bits < 32 && (static_cast<uint64_t>(range) << 11 >> bits) != 0)
            ++bits;
        std::vector<Key> other(keys.size());
        std::vector<uint32_t> count(2048);
        for (int32_t shift = 32; shift < 32 + bits; shift += 11) {
            std::fill(count.begin(), count.end(), 0u);
            for (const Key& k : keys)
                ++count[(k.first >> shift) & 2047u];
            uint32_t at = 0;
            for (uint32_t& c : count)
                at += std::exchange(c, at);
            for (const Key& k : keys)
                other[count[(k.first >> shift) & 2047u]++] = k;
            keys.swap(other);
        }
        std::vector<Key>().swap(other); // gone before the plays are moved
        const auto word = [&](const Key& a, const Key& b) {
            if (a.second != b.second)
                return a.second < b.second;
            return before.WordBefore(plays[a.Index()], plays[b.Index()]);
        };
        for (std::size_t from = 0; from < keys.size();) {
            std::size_t to = from + 1;
            while (to < keys.size() && keys[to].first >> 32 == keys[from].first >> 32)
                ++to;
            if (to - from > 1)
                std::sort(keys.begin() + static_cast<std::ptrdiff_t>(from), keys.begin() + static_cast<std::ptrdiff_t>(to),
                          word);
            from = to;
        }
    } else {
        for (std::size_t i = 0; i < plays.size(); ++i)
            keys[i] = {i, 0};
        std::sort(keys.begin(), keys.end(),
                  [&](const Key& a, const Key& b) { return before(plays[a.Index()], plays[b.Index()]); });
    }
    // Moved into their places: gathered into a copy, whose loads do not
    // wait on one another, unless the copy would be large; then in place, a
    // cycle of the permutation at a time, which needs no second array.
    constexpr std::size_t kGatherMost = std::size_t{1} << 18;
    if (plays.size() <= kGatherMost) {
        std::vector<BoardPlay> sorted;
        sorted.reserve(plays.size());
        for (const Key& k : keys)
            sorted.push_back(plays[k.Index()]);
        std::copy(sorted.begin(), sorted.end(), plays.begin());
        return;
    }
    std::vector<bool> placed(plays.size(), false);
    for (std::size_t start = 0; start < plays.size(); ++start) {
        if (placed[start] || keys[start].Index() == start)
            continue;
        const BoardPlay first = plays[start];
        std::size_t at = start;
        while (keys[at].Index() != start) {
            plays[at] = plays[keys[at].Index()];
            placed[at] = true;
            at = keys[at].Index();
        }
        plays[at] = first;
        placed[at] = true;
    }
}

LimitedPlays::LimitedPlays(std::vector<BoardPlay>& plays, std::size_t limit, const TileSet& set)
    : plays_(plays), limit_(limit), set_(set), best_(limit, set)
{
}

void LimitedPlays::Add(const BoardPlay& play)
{
    found_ += play.variants;
    if (!picking_) {
        if (plays_.size() < limit_) {
            plays_.push_back(play);
            return;
        }
        // One more than the limit: the best are picked from now on.
        picking_ = true;
        for (const BoardPlay& kept : plays_)
            best_.Add(kept);
        std::vector<BoardPlay>().swap(plays_);
    }
    best_.Add(play);
}

uint64_t LimitedPlays::Finish()
{
    if (picking_)
        plays_ = best_.Take();
    else
        SortPlays(plays_, set_);
    return found_;
}

} // namespace qv
