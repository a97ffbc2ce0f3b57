#include "engine/board/PlayScores.h"

#include "engine/board/BoardPosition.h"

#include <limits>

namespace qv {

namespace {

// a + b and a * b held at INT64_MAX, as the solver holds its scores.
int64_t Add(int64_t a, int64_t b)
{
    int64_t out = 0;
    return __builtin_add_overflow(a, b, &out) ? std::numeric_limits<int64_t>::max() : out;
}
int64_t Times(int64_t a, int64_t b)
{
    int64_t out = 0;
    return __builtin_mul_overflow(a, b, &out) ? std::numeric_limits<int64_t>::max() : out;
}

} // namespace

PlayBreakdown BreakDownPlay(const BoardPlay& play, const Board& board, const BoardLayout& layout,
                            const TileSet& set, const std::array<int64_t, 256>& points)
{
    const auto value = [&](char code, bool blank) { return blank ? 0 : points[static_cast<unsigned char>(code)]; };
    PlayBreakdown out;
    WordScore main;
    main.word = PlayWord(play, set);
    int64_t sum = 0;
    int32_t placed = 0;
    for (int32_t k = 0; k < play.length; ++k) {
        const bool fresh = (play.placed >> k) & 1u;
        const int32_t r = play.Row(k), c = play.Column(k);
        int64_t v = value(play.codes[static_cast<std::size_t>(k)], (play.blanks >> k) & 1u);
        if (fresh) {
            ++placed;
            v = Times(v, layout.LetterFactor(r, c));
            main.wordFactor *= layout.WordFactor(r, c);
        }
        sum = Add(sum, v);
    }
    main.score = Times(sum, main.wordFactor);
    out.words.push_back(std::move(main));

    const int32_t n = board.Size();
    const int32_t dr = play.across ? 1 : 0, dc = play.across ? 0 : 1;
    for (int32_t k = 0; k < play.length; ++k) {
        if (!((play.placed >> k) & 1u))
            continue;
        const int32_t r = play.Row(k), c = play.Column(k);
        int32_t r0 = r, c0 = c;
        while (r0 - dr >= 0 && c0 - dc >= 0 && !board.Empty(r0 - dr, c0 - dc)) {
            r0 -= dr;
            c0 -= dc;
        }
        WordScore cross;
        int64_t crossSum = 0;
        int32_t tiles = 0;
        for (int32_t rr = r0, cc = c0; rr < n && cc < n; rr += dr, cc += dc) {
            if (rr == r && cc == c) {
                const char code = play.codes[static_cast<std::size_t>(k)];
                const bool blank = (play.blanks >> k) & 1u;
                cross.word += TileText(code, blank, set, false);
                crossSum = Add(crossSum, Times(value(code, blank), layout.LetterFactor(r, c)));
                cross.wordFactor = layout.WordFactor(r, c);
            } else if (!board.Empty(rr, cc)) {
                const BoardCell& cell = board.At(rr, cc);
                cross.word += TileText(cell.code, cell.blank, set, false);
                crossSum = Add(crossSum, value(cell.code, cell.blank));
            } else {
                break;
            }
            ++tiles;
        }
        if (tiles < 2)
            continue;
        cross.score = Times(crossSum, cross.wordFactor);
        out.words.push_back(std::move(cross));
    }
    if (placed == layout.rackSize)
        out.bonus = layout.bonus;
    return out;
}

} // namespace qv
