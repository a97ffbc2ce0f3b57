// The board solver against a step-by-step reference written here from the
// rules: every span of every line, every word of the span's length, every
// way of taking its new tiles from the rack; then a short hand-scored table.
#include "engine/board/BoardLayout.h"
#include "engine/board/BoardPosition.h"
#include "engine/board/BoardSolver.h"
#include "engine/tiles/LetterValues.h"
#include "engine/tiles/TileSet.h"
#include "engine/tiles/TileSetFile.h"
#include "engine/words/WordGraph.h"
#include "tests/support/BoardText.h"
#include "tests/support/BundledWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using qv::Board;
using qv::BoardLayout;
using qv::BoardPlay;

// ---- Reference ------------------------------------------------------------

struct Game {
    qv::TileSet set;
    std::vector<std::string> words; // coded
    std::array<int64_t, 256> points{};
    BoardLayout layout;
    // For the reference: the words, and the words of each length.
    std::set<std::string> dict;
    std::map<std::size_t, std::vector<std::string>> byLength;

    void Index()
    {
        dict = std::set<std::string>(words.begin(), words.end());
        for (const std::string& w : dict)
            byLength[w.size()].push_back(w);
    }
};

// A play written so that the engine's and the reference's compare: direction,
// first square, tiles ('*' after a blank), which are placed, score.
std::string Key(bool across, int row, int column, const std::string& codes, uint32_t placed, uint32_t blanks,
                int64_t score)
{
    std::ostringstream s;
    s << (across ? 'A' : 'D') << ' ' << row << ',' << column << ' ';
    for (std::size_t k = 0; k < codes.size(); ++k) {
        s << codes[k];
        if ((blanks >> k) & 1u)
            s << '*';
        if ((placed >> k) & 1u)
            s << '+';
    }
    s << ' ' << score;
    return s.str();
}

std::string KeyOf(const BoardPlay& p)
{
    return Key(p.across, p.row, p.column, std::string(p.codes.data(), p.length), p.placed, p.blanks, p.score);
}

std::multiset<std::string> ReferencePlays(const Game& g, const Board& board, const std::string& rack)
{
    const std::set<std::string>& dict = g.dict;
    std::array<int, 256> have{};
    int blanks = 0;
    for (char c : rack)
        (c == '#' ? (void)++blanks : (void)++have[static_cast<unsigned char>(c)]);
    const int n = board.Size();
    const bool bare = board.Bare();
    const auto value = [&](const qv::BoardCell& c) {
        return c.blank ? int64_t{0} : g.points[static_cast<unsigned char>(c.code)];
    };
    const auto filled = [&](int r, int c) { return r >= 0 && c >= 0 && r < n && c < n && !board.Empty(r, c); };

    std::multiset<std::string> out;
    for (const bool across : {true, false}) {
        const int dr = across ? 0 : 1, dc = across ? 1 : 0; // along the line
        for (int line = 0; line < n; ++line) {
            for (int s = 0; s < n; ++s) {
                for (int e = s + 1; e < n; ++e) {
                    const int len = e - s + 1;
                    const auto sq = [&](int k, int& r, int& c) {
                        r = across ? line : s + k;
                        c = across ? s + k : line;
                    };
                    int r0, c0, r1, c1;
                    sq(0, r0, c0);
                    sq(len - 1, r1, c1);
                    // The span is the whole word: nothing just before or after it.
                    if (filled(r0 - dr, c0 - dc) || filled(r1 + dr, c1 + dc))
                        continue;
                    std::vector<int> empties;
                    bool touches = false, start = false;
                    for (int k = 0; k < len; ++k) {
                        int r, c;
                        sq(k, r, c);
                        if (board.Empty(r, c)) {
                            empties.push_back(k);
                            touches = touches || filled(r - dc, c - dr) || filled(r + dc, c + dr);
                        } else {
                            touches = true;
                        }
                        start = start || (r == g.layout.startRow && c == g.layout.startColumn);
                    }
                    if (empties.empty() || empties.size() > rack.size() || (bare ? !start : !touches))
                        continue;
                    const auto same = g.byLength.find(static_cast<std::size_t>(len));
                    if (same == g.byLength.end())
                        continue;
                    for (const std::string& w : same->second) {
                        bool fits = true;
                        for (int k = 0; k < len && fits; ++k) {
                            int r, c;
                            sq(k, r, c);
                            fits = board.Empty(r, c) || board.At(r, c).code == w[static_cast<std::size_t>(k)];
                        }
                        if (!fits)
                            continue;
                        // The rack must hold the new tiles, blanks making up for the missing.
                        std::array<int, 256> need{};
                        int missing = 0;
                        for (int k : empties)
                            if (++need[static_cast<unsigned char>(w[static_cast<std::size_t>(k)])] >
                                have[static_cast<unsigned char>(w[static_cast<std::size_t>(k)])])
                                ++missing;
                        if (missing > blanks)
                            continue;
                        // Cross-words: their letters and the points of the tiles already there.
                        std::map<int, std::pair<int64_t, bool>> cross; // k -> (points of old tiles, has one)
                        for (int k : empties) {
                            int r, c;
                            sq(k, r, c);
                            std::string cw;
                            int64_t pts = 0;
                            int rr = r, cc = c;
                            while (filled(rr - dc, cc - dr)) {
                                rr -= dc;
                                cc -= dr;
                            }
                            for (; rr < n && cc < n; rr += dc, cc += dr) {
                                if (rr == r && cc == c) {
                                    cw += w[static_cast<std::size_t>(k)];
                                } else if (filled(rr, cc)) {
                                    cw += board.At(rr, cc).code;
                                    pts += value(board.At(rr, cc));
                                } else {
                                    break;
                                }
                            }
                            if (cw.size() >= 2) {
                                fits = fits && dict.count(cw) > 0;
                                cross[k] = {pts, true};
                            }
                        }
                        if (!fits)
                            continue;
                        // A single tile making an across word is listed across only.
                        if (!across && empties.size() == 1 && cross.count(empties[0]))
                            continue;
                        const std::size_t m = empties.size();
                        for (uint32_t b = 0; b < (1u << m); ++b) {
                            if (__builtin_popcount(b) > blanks)
                                continue;
                            std::array<int, 256> use{};
                            bool ok = true;
                            for (std::size_t i = 0; i < m; ++i) {
                                const auto t = static_cast<unsigned char>(w[static_cast<std::size_t>(empties[i])]);
                                if (!((b >> i) & 1u))
                                    ok = ok && ++use[t] <= have[t];
                            }
                            if (!ok)
                                continue;
                            int64_t main = 0, mult = 1, crossTotal = 0;
                            uint32_t placed = 0, blankBits = 0;
                            for (int k = 0; k < len; ++k) {
                                int r, c;
                                sq(k, r, c);
                                if (!board.Empty(r, c)) {
                                    main += value(board.At(r, c));
                                    if (board.At(r, c).blank)
                                        blankBits |= 1u << k;
                                    continue;
                                }
                                const std::size_t i = static_cast<std::size_t>(
                                    std::find(empties.begin(), empties.end(), k) - empties.begin());
                                const bool isBlank = (b >> i) & 1u;
                                placed |= 1u << k;
                                if (isBlank)
                                    blankBits |= 1u << k;
                                const int64_t v = isBlank ? 0
                                                          : g.points[static_cast<unsigned char>(w[static_cast<std::size_t>(k)])] *
                                                            g.layout.LetterFactor(r, c);
                                main += v;
                                mult *= g.layout.WordFactor(r, c);
                                if (cross.count(k))
                                    crossTotal += (cross[k].first + v) * g.layout.WordFactor(r, c);
                            }
                            const int64_t score = main * mult + crossTotal +
                                                  (static_cast<int>(m) == g.layout.rackSize ? g.layout.bonus : 0);
                            out.insert(Key(across, r0, c0, w, placed, blankBits, score));
                        }
                    }
                }
            }
        }
    }
    return out;
}

// ---- Fixtures -------------------------------------------------------------

BoardLayout Classic() { return qv::FindBoardLayout("classic", {QV_DATA_DIR "/boards"}); }

// English over the bundled words made of the letters AEINRST (2 to 8 of them).
const Game& English()
{
    static const Game g = [] {
        Game out{qv::TileSet::English(), {}, {}, Classic(), {}, {}};
        std::string codes;
        for (std::string_view w : BundledWords()) {
            if (w.size() < 2 || w.size() > 8 || w.find_first_not_of("AEINRST") != std::string_view::npos)
                continue;
            if (out.set.CodeWord(w, qv::TextEncoding::Utf8, codes))
                out.words.push_back(codes);
        }
        for (char c = 'A'; c <= 'Z'; ++c)
            out.points[static_cast<unsigned char>(c)] = qv::LetterValue(qv::kDefaultLetterValues, c);
        out.Index();
        return out;
    }();
    return g;
}

// Spanish over Debian's list, words of 2 to 6 tiles among a few, CH, LL, RR
// and Ñ included.
const Game& Spanish()
{
    static const Game g = [] {
        Game out{qv::LoadTileSet(QV_DATA_DIR "/tiles/spanish.tiles"), {}, {}, Classic(), {}, {}};
        const std::string allowed = out.set.CodeRack("A E I O S R N L C H T CH LL RR Ñ");
        std::ifstream in("/usr/share/dict/spanish", std::ios::binary);
        std::string line, codes;
        while (std::getline(in, line)) {
            if (out.set.CodeWord(line, qv::TextEncoding::Utf8, codes) && codes.size() >= 2 && codes.size() <= 6 &&
                codes.find_first_not_of(allowed) == std::string::npos)
                out.words.push_back(codes);
        }
        for (std::size_t i = 0; i < out.set.Tiles().size(); ++i)
            out.points[static_cast<unsigned char>(out.set.CodeOf(i))] = out.set.Tiles()[i].points;
        out.Index();
        return out;
    }();
    return g;
}

// Plays random games: each turn compares the full lists, then puts a random
// play (and now and then a stray tile that makes no word) on the board.
void CompareGames(const Game& g, const std::string& tiles, int games, int turns, unsigned seed)
{
    const qv::BoardSolver solver(g.set, g.words, g.points);
    std::mt19937 rng(seed);
    std::size_t compared = 0, nonEmpty = 0;
    for (int game = 0; game < games; ++game) {
        Board board(g.layout.size);
        for (int turn = 0; turn < turns; ++turn) {
            std::string rack;
            const int blanks = static_cast<int>(rng() % 3);
            rack.append(static_cast<std::size_t>(blanks), '#');
            while (rack.size() < 7)
                rack += tiles[rng() % tiles.size()];
            const auto expected = ReferencePlays(g, board, rack);
            const auto plays = solver.Plays(board, g.layout, rack);
            std::multiset<std::string> got;
            for (const BoardPlay& p : plays)
                got.insert(KeyOf(p));
            ++compared;
            if (got != expected) {
                std::vector<std::string> missing, extra;
                std::set_difference(expected.begin(), expected.end(), got.begin(), got.end(),
                                    std::back_inserter(missing));
                std::set_difference(got.begin(), got.end(), expected.begin(), expected.end(),
                                    std::back_inserter(extra));
                ADD_FAILURE() << "game " << game << " turn " << turn << " rack " << rack << "\n"
                              << qvtest::BoardText(board, g.set) << "missing " << missing.size()
                              << (missing.empty() ? "" : " e.g. " + missing[0]) << ", extra " << extra.size()
                              << (extra.empty() ? "" : " e.g. " + extra[0]);
                return;
            }
            if (plays.empty())
                continue;
            ++nonEmpty;
            qv::ApplyPlay(plays[rng() % plays.size()], board);
            if (rng() % 4 == 0) {
                const int r = static_cast<int>(rng() % static_cast<unsigned>(g.layout.size));
                const int c = static_cast<int>(rng() % static_cast<unsigned>(g.layout.size));
                if (board.Empty(r, c))
                    board.At(r, c) = qv::BoardCell{tiles[rng() % tiles.size()], rng() % 2 == 0};
            }
        }
    }
    // The games must have reached positions with plays.
    EXPECT_GT(nonEmpty, compared / 2);
}

TEST(BoardSolver, EnglishMatchesTheReferenceOnRandomGames)
{
    ASSERT_GT(English().words.size(), 1000u);
    CompareGames(English(), "AEINRSTAEINRSTAEIOU", 4, 9, 22u);
}

TEST(BoardSolver, SpanishWithMultiLetterTilesMatchesTheReference)
{
    const Game& g = Spanish();
    ASSERT_GT(g.words.size(), 500u) << "is wspanish installed?";
    const std::string tiles = g.set.CodeRack("A E I O S R N L C H T A E I O CH LL RR Ñ");
    // Words with each multi-letter tile are there to be played.
    for (const char* t : {"CH", "LL", "RR", "Ñ"}) {
        const char code = g.set.CodeRack(t)[0];
        EXPECT_TRUE(std::any_of(g.words.begin(), g.words.end(),
                                [code](const std::string& w) { return w.find(code) != std::string::npos; }))
            << t;
    }
    CompareGames(g, tiles, 4, 9, 7u);
}

TEST(BoardSolver, LargeLetterValuesScoreExactly)
{
    // Values near the top of a letter value's range: a word's sum times its
    // premiums is past 32 bits, the reference's 64-bit count is exact.
    Game g = English();
    for (char c = 'A'; c <= 'Z'; ++c)
        g.points[static_cast<unsigned char>(c)] = 2147483647 - (c - 'A') * 1000003;
    CompareGames(g, "AEINRSTAEINRSTAEIOU", 2, 7, 31u);
}

// ---- Best N and stopping --------------------------------------------------

TEST(BoardSolver, BestPlaysAreTheFirstOfTheSortedList)
{
    // Random games: at each turn the best 1, 5 and 1000 kept while the
    // plays come equal the first of all of them sorted, in order.
    std::size_t checked = 0, cut = 0;
    for (const Game* which : {&English(), &Spanish()}) {
        const Game& g = *which;
        const qv::BoardSolver solver(g.set, g.words, g.points);
        const std::string tiles =
            g.set.PlaysBytes() ? "AEINRSTAEINRSTAEIOU" : g.set.CodeRack("A E I O S R N L C H T CH LL RR Ñ");
        std::mt19937 rng(which == &English() ? 41u : 43u);
        for (int game = 0; game < 3; ++game) {
            Board board(g.layout.size);
            for (int turn = 0; turn < 8; ++turn) {
                std::string rack(rng() % 3, '#');
                while (rack.size() < 7)
                    rack += tiles[rng() % tiles.size()];
                std::vector<BoardPlay> all = solver.Plays(board, g.layout, rack);
                if (all.empty())
                    continue;
                const BoardPlay next = all[rng() % all.size()];
                qv::SortPlays(all, g.set);
                for (const std::size_t n : {std::size_t{1}, std::size_t{5}, std::size_t{1000}}) {
                    qv::BestPlays best(n, g.set);
                    solver.Generate(board, g.layout, rack, best);
                    const std::vector<BoardPlay> kept = best.Take();
                    ASSERT_EQ(kept.size(), std::min(n, all.size())) << rack;
                    for (std::size_t i = 0; i < kept.size(); ++i)
                        ASSERT_EQ(KeyOf(kept[i]), KeyOf(all[i])) << rack << " best " << n << " at " << i;
                    ++checked;
                    cut += all.size() > n ? 1 : 0;
                }
                qv::ApplyPlay(next, board);
            }
        }
    }
    // Most lists were longer than what was kept.
    EXPECT_GT(cut, checked / 2);
}

TEST(BoardSolver, PruningKeepsTheSameBestPlays)
{
    // Counts what reaches the keeper, which still says its floor.
    struct Counting : qv::PlaySink {
        explicit Counting(qv::BestPlays& keeper) : to(keeper) {}
        void Add(const BoardPlay& p) override
        {
            ++given;
            to.Add(p);
        }
        int64_t Floor() const override { return to.Floor(); }
        qv::BestPlays& to;
        uint64_t given = 0;
    };
    // Random games of both sets, a negative value (no pruning then) among
    // them, blanks each way, the best 1, 5 and 200: the same plays in the
    // same order, and fewer given when pruned (a few per cent fewer over this
    // small list; the time a big one saves is in docs/performance.md).
    uint64_t plain = 0, pruned = 0;
    for (const int eValue : {1, -2}) {
        for (const Game* which : {&English(), &Spanish()}) {
            Game g = *which;
            if (which == &English())
                g.points[static_cast<unsigned char>('E')] = eValue;
            else if (eValue < 0)
                continue;
            const qv::BoardSolver solver(g.set, g.words, g.points);
            const std::string tiles =
                g.set.PlaysBytes() ? "AEINRSTAEINRSTAEIOU" : g.set.CodeRack("A E I O S R N L C H T CH LL RR Ñ");
            std::mt19937 rng(which == &English() ? 47u : 53u);
            for (int game = 0; game < 2; ++game) {
                Board board(g.layout.size);
                for (int turn = 0; turn < 10; ++turn) {
                    std::string rack(rng() % 4, '#');
                    while (rack.size() < 7)
                        rack += tiles[rng() % tiles.size()];
                    for (const bool fold : {false, true}) {
                        for (const std::size_t n : {std::size_t{1}, std::size_t{5}, std::size_t{200}}) {
                            qv::BestPlays all(n, g.set), best(n, g.set);
                            Counting a(all), b(best);
                            solver.Generate(board, g.layout, rack, a, nullptr, {fold, false});
                            solver.Generate(board, g.layout, rack, b, nullptr, {fold, true});
                            const std::vector<BoardPlay> x = all.Take(), y = best.Take();
                            ASSERT_EQ(x.size(), y.size()) << rack << " turn " << turn;
                            for (std::size_t i = 0; i < x.size(); ++i) {
                                ASSERT_EQ(KeyOf(x[i]), KeyOf(y[i])) << rack << " best " << n << " at " << i;
                                ASSERT_EQ(x[i].variants, y[i].variants);
                            }
                            if (eValue < 0) {
                                ASSERT_EQ(a.given, b.given) << "no bound with a negative value";
                            } else {
                                plain += a.given;
                                pruned += b.given;
                            }
                        }
                    }
                    const std::vector<BoardPlay> plays = solver.Plays(board, g.layout, rack);
                    if (!plays.empty())
                        qv::ApplyPlay(plays[rng() % plays.size()], board);
                }
            }
        }
    }
    EXPECT_LT(pruned, plain) << "the bound skipped nothing";
}

TEST(BoardSolver, BestPlaysBreakTiesByTheWord)
{
    // Every play of AT on a bare board scores 4: the coordinate, then the
    // word, decide (AT before TA).
    const Game& en = English();
    std::string at, ta;
    ASSERT_TRUE(en.set.CodeWord("AT", qv::TextEncoding::Utf8, at));
    ASSERT_TRUE(en.set.CodeWord("TA", qv::TextEncoding::Utf8, ta));
    const qv::BoardSolver solver(en.set, {at, ta}, en.points);
    qv::BestPlays best(3, en.set);
    solver.Generate(Board(en.layout.size), en.layout, at, best);
    std::vector<std::string> got;
    for (const BoardPlay& p : best.Take())
        got.push_back(qv::PlayCoordinate(p) + " " + qv::PlayWord(p, en.set));
    EXPECT_EQ(got, (std::vector<std::string>{"H7 AT", "H7 TA", "8G AT"}));
    EXPECT_TRUE(best.Take().empty());
}

TEST(BoardSolver, TiesFollowTheSetsOrderOfTiles)
{
    // Blanks on a bare board: every play scores 0, so at each square
    // the words decide, tile by tile in the set's order (Ą after A, not
    // after Z), a word before the longer one it starts.
    const qv::TileSet pl = qv::LoadTileSet(QV_DATA_DIR "/tiles/polish.tiles");
    std::array<int64_t, 256> points{};
    for (std::size_t i = 0; i < pl.Tiles().size(); ++i)
        points[static_cast<unsigned char>(pl.CodeOf(i))] = pl.Tiles()[i].points;
    std::vector<std::string> words;
    for (const char* w : {"ZA", "ĄA", "BA", "AA", "ŻA", "AAA"}) {
        std::string codes;
        ASSERT_TRUE(pl.CodeWord(w, qv::TextEncoding::Utf8, codes)) << w;
        words.push_back(codes);
    }
    const BoardLayout layout = Classic();
    const qv::BoardSolver solver(pl, words, points);
    const auto wordsAt = [&](const std::vector<BoardPlay>& plays) {
        std::vector<std::string> got;
        for (const BoardPlay& p : plays)
            if (qv::PlayCoordinate(p) == "H7")
                got.push_back(qv::PlayWord(p, pl));
        return got;
    };
    const std::vector<std::string> want = {"aa", "aaa", "ąa", "ba", "za", "ża"};
    std::vector<BoardPlay> plays = solver.Plays(Board(layout.size), layout, "###");
    qv::SortPlays(plays, pl);
    EXPECT_EQ(wordsAt(plays), want);
    qv::BestPlays best(1000, pl);
    solver.Generate(Board(layout.size), layout, "###", best);
    EXPECT_EQ(wordsAt(best.Take()), want);
    // A tile goes before a blank standing for the same tile, which goes
    // before the next tile.
    std::string rack = pl.CodeRack("A") + "#";
    plays = solver.Plays(Board(layout.size), layout, rack);
    qv::SortPlays(plays, pl);
    std::vector<std::string> got;
    for (const BoardPlay& p : plays)
        if (qv::PlayCoordinate(p) == "H7")
            got.push_back(qv::PlayWord(p, pl));
    EXPECT_EQ(got, (std::vector<std::string>{"Aa", "aA", "ąA", "bA", "zA", "żA"}));
}

TEST(BoardSolver, SortPlaysMatchesThePlayOrder)
{
    // Random games in both sets: SortPlays (which packs score and square
    // into one number) gives the plays it was given in PlayOrder.
    for (const Game* which : {&English(), &Spanish()}) {
        const Game& g = *which;
        const qv::BoardSolver solver(g.set, g.words, g.points);
        const qv::PlayOrder before(g.set);
        const std::string tiles =
            g.set.PlaysBytes() ? "AEINRSTAEINRSTAEIOU" : g.set.CodeRack("A E I O S R N L C H T CH LL RR Ñ");
        std::mt19937 rng(which == &English() ? 47u : 53u);
        Board board(g.layout.size);
        for (int turn = 0; turn < 10; ++turn) {
            std::string rack(rng() % 3, '#');
            while (rack.size() < 7)
                rack += tiles[rng() % tiles.size()];
            std::vector<BoardPlay> plays = solver.Plays(board, g.layout, rack);
            if (plays.empty())
                continue;
            std::multiset<std::string> had;
            for (const BoardPlay& p : plays)
                had.insert(KeyOf(p));
            const BoardPlay next = plays[rng() % plays.size()];
            qv::SortPlays(plays, g.set);
            EXPECT_TRUE(std::is_sorted(plays.begin(), plays.end(), before)) << rack;
            std::multiset<std::string> have;
            for (const BoardPlay& p : plays)
                have.insert(KeyOf(p));
            EXPECT_EQ(have, had) << rack;
            qv::ApplyPlay(next, board);
        }
    }
    // Many plays (more than are gathered into a copy: moved in place),
    // scores as far apart as packing allows and farther: the order holds
    // all the same.
    const Game& en = English();
    std::mt19937 rng(59u);
    struct Spread {
        std::size_t plays;
        uint32_t scores;
    };
    for (const Spread spread : {Spread{300000, 40}, Spread{5000, (1u << 21) - 1}, Spread{5000, 1u << 30}}) {
        std::vector<BoardPlay> many(spread.plays);
        for (BoardPlay& p : many) {
            p.score = static_cast<int64_t>(rng() % spread.scores) - (spread.scores > 40 ? 1000 : 0);
            p.row = static_cast<int8_t>(rng() % 3);
            p.column = static_cast<int8_t>(rng() % 3);
            p.across = rng() % 2 == 0;
            p.length = static_cast<uint8_t>(2 + rng() % 8);
            p.blanks = static_cast<uint32_t>(rng() & rng());
            for (int32_t k = 0; k < p.length; ++k)
                p.codes[static_cast<std::size_t>(k)] = static_cast<char>('A' + rng() % 3);
        }
        // Both ends of the spread, so that it is as wide as said.
        many[0].score = spread.scores > 40 ? -1000 : 0;
        many[1].score = static_cast<int64_t>(spread.scores) - 1 - (spread.scores > 40 ? 1000 : 0);
        std::multiset<std::string> had;
        for (const BoardPlay& p : many)
            had.insert(KeyOf(p));
        qv::SortPlays(many, en.set);
        EXPECT_TRUE(std::is_sorted(many.begin(), many.end(), qv::PlayOrder(en.set))) << spread.scores;
        std::multiset<std::string> have;
        for (const BoardPlay& p : many)
            have.insert(KeyOf(p));
        EXPECT_EQ(have, had) << spread.scores;
    }
    std::vector<BoardPlay> far(4);
    far[0].score = INT64_MIN;
    far[1].score = INT64_MAX;
    far[2].score = 0;
    far[2].row = 3;
    far[3].score = 0;
    far[3].row = 2;
    qv::SortPlays(far, en.set);
    EXPECT_EQ(far[0].score, INT64_MAX);
    EXPECT_EQ(far[1].row, 2);
    EXPECT_EQ(far[2].row, 3);
    EXPECT_EQ(far[3].score, INT64_MIN);
}

TEST(BoardSolver, StopEndsAGeneration)
{
    const Game& g = English();
    const qv::BoardSolver solver(g.set, g.words, g.points);
    const Board bare(g.layout.size);
    const std::string rack = "#######";
    const std::size_t all = solver.Plays(bare, g.layout, rack).size();
    qv::StopFlag stop{true};
    std::vector<BoardPlay> plays;
    EXPECT_THROW(solver.Generate(bare, g.layout, rack, plays, &stop), qv::Stopped);
    EXPECT_TRUE(plays.empty());
    // Set while it runs, from the first play found: it ends soon after.
    struct StopAtFirst : qv::PlaySink {
        explicit StopAtFirst(qv::StopFlag& flag) : stop(flag) {}
        void Add(const BoardPlay&) override
        {
            stop = true;
            ++count;
        }
        qv::StopFlag& stop;
        std::size_t count = 0;
    };
    stop = false;
    StopAtFirst sink(stop);
    EXPECT_THROW(solver.Generate(bare, g.layout, rack, sink, &stop), qv::Stopped);
    EXPECT_GE(sink.count, 1u);
    EXPECT_LT(sink.count, all / 4) << "of " << all;
    // Not set, it runs to the end.
    stop = false;
    solver.Generate(bare, g.layout, rack, plays, &stop);
    EXPECT_EQ(plays.size(), all);
}

// ---- Folded blanks --------------------------------------------------------

// The folded plays against every variant: one play per word on its squares
// with the same tiles placed, counting its variants, scoring the best of
// them, and the first of them in SortPlays' order; LimitedPlays counts the
// variants. Returns how many folded plays stood for more than one variant.
std::size_t CheckFolded(const qv::BoardSolver& solver, const qv::TileSet& set, const Board& board,
                        const BoardLayout& layout, const std::string& rack, const std::string& what)
{
    std::vector<BoardPlay> all = solver.Plays(board, layout, rack);
    qv::SortPlays(all, set);
    const std::vector<BoardPlay> folded = solver.Plays(board, layout, rack, qv::GenerateOptions{true});
    // A play's squares and tiles without its blanks: what its variants share.
    const auto shape = [](const BoardPlay& p) {
        return Key(p.across, p.row, p.column, std::string(p.codes.data(), p.length), p.placed, 0, 0);
    };
    std::map<std::string, std::vector<const BoardPlay*>> variants; // sorted, best first
    for (const BoardPlay& p : all)
        variants[shape(p)].push_back(&p);
    uint64_t total = 0;
    std::size_t many = 0;
    std::set<std::string> seen;
    for (const BoardPlay& p : folded) {
        const std::string key = shape(p);
        EXPECT_TRUE(seen.insert(key).second) << what << ": " << key << " twice";
        const auto it = variants.find(key);
        if (it == variants.end()) {
            ADD_FAILURE() << what << ": " << KeyOf(p) << " is no play";
            continue;
        }
        EXPECT_EQ(p.variants, it->second.size()) << what << ": " << key;
        EXPECT_EQ(KeyOf(p), KeyOf(*it->second.front())) << what << ": not the best of its variants";
        total += p.variants;
        many += p.variants > 1 ? 1 : 0;
    }
    EXPECT_EQ(seen.size(), variants.size()) << what;
    EXPECT_EQ(total, all.size()) << what;
    std::vector<BoardPlay> kept;
    qv::LimitedPlays limited(kept, 10, set);
    solver.Generate(board, layout, rack, limited, nullptr, qv::GenerateOptions{true});
    EXPECT_EQ(limited.Finish(), all.size()) << what;
    return many;
}

TEST(BoardSolver, FoldedBlanksCountEveryVariantAndPlayTheBest)
{
    struct Case {
        const char* name;
        const char* board; // CGP on the classic board
        const char* rack;
        int eValue;        // E's value: below 0, a blank is worth more than the tile
    };
    const Case cases[] = {
        {"bare board, premiums under the blanks", "15/15/15/15/15/15/15/15/15/15/15/15/15/15/15", "##ATE", 1},
        {"every tile a blank", "15/15/15/15/15/15/15/7EAT5/15/15/15/15/15/15/15", "#######", 1},
        // Two A and two E in one word with one of each on the rack: one of
        // each pair must be the blank.
        {"blanks a tile short must cover", "15/15/15/15/15/15/15/7R7/15/15/15/15/15/15/15", "AE##NST", 1},
        {"cross-words under the blanks", "15/15/15/15/5AT8/15/15/7RAT5/15/15/15/15/15/15/15", "S##EAI", 1},
        {"a blank already on the board", "15/15/15/15/15/15/15/7sAT5/15/15/15/15/15/15/15", "#E#R", 1},
        {"a tile worth less than a blank", "15/15/15/15/15/15/15/7RAT5/15/15/15/15/15/15/15", "EE#E#S", -3},
        {"no blank", "15/15/15/15/15/15/15/7RAT5/15/15/15/15/15/15/15", "EESINT", 1},
    };
    std::size_t many = 0;
    for (const Case& c : cases) {
        Game g = English();
        g.points[static_cast<unsigned char>('E')] = c.eValue;
        const qv::BoardSolver solver(g.set, g.words, g.points);
        const qv::BoardPosition pos = qv::ParseCgp(c.board, g.set, g.layout, c.name);
        const std::string rack = qv::ParseBoardRack(c.rack, g.set, g.layout, c.name, qv::RackTyping::Notation);
        many += CheckFolded(solver, g.set, pos.board, g.layout, rack, c.name);
    }
    EXPECT_GT(many, 100u);
    // Multi-letter tiles, over random positions of a game.
    const Game& es = Spanish();
    const qv::BoardSolver solver(es.set, es.words, es.points);
    const std::string tiles = es.set.CodeRack("A E I O S R N L C H T CH LL RR Ñ");
    std::mt19937 rng(5u);
    Board board(es.layout.size);
    for (int turn = 0; turn < 6; ++turn) {
        std::string rack(1 + rng() % 4, '#');
        while (rack.size() < 7)
            rack += tiles[rng() % tiles.size()];
        CheckFolded(solver, es.set, board, es.layout, rack, "Spanish turn " + std::to_string(turn));
        const std::vector<BoardPlay> plays = solver.Plays(board, es.layout, rack);
        if (!plays.empty())
            qv::ApplyPlay(plays[rng() % plays.size()], board);
    }
}

// ---- Hand-scored ----------------------------------------------------------

struct Scored {
    const char* name;
    const char* board;  // a CGP position on the classic board
    const char* rack;
    const char* coord;
    const char* word;
    int score;
};

TEST(BoardSolver, HandScoredPlays)
{
    // Values: A E I N R S T 1, B C 3, H 4; classic squares: 8H word x2
    // (the start), 8L letter x2, 5E word x2, 4E and 11H plain.
    const std::vector<std::string> list = {"AT", "BE", "EAT", "CAT", "CATS", "RETAINS", "AH", "HA"};
    const Game& en = English();
    std::vector<std::string> coded;
    std::string codes;
    for (const std::string& w : list) {
        ASSERT_TRUE(en.set.CodeWord(w, qv::TextEncoding::Utf8, codes));
        coded.push_back(codes);
    }
    const qv::BoardSolver solver(en.set, coded, en.points);
    const Scored cases[] = {
        // CAT lies on 8H..8J: its word x2 is under an old tile and does not count.
        {"premium under an old tile", "15/15/15/15/15/15/15/7CAT5/15/15/15/15/15/15/15", "S", "8H", "CATS", 6},
        // E on 5E (word x2) makes BE down and EAT across: both doubled.
        {"word premium doubles the cross-word", "15/15/15/15/5AT8/15/15/15/15/15/15/15/15/15/15", "BE", "E4",
         "BE", 8 + 6},
        {"full rack bonus", "15/15/15/15/15/15/15/15/15/15/15/15/15/15/15", "RETAINS", "8H", "RETAINS", 16 + 50},
        {"a blank scores 0", "15/15/15/15/15/15/15/15/15/15/15/15/15/15/15", "#ETAINS", "8H", "rETAINS", 14 + 50},
        {"a blank on the board scores 0", "15/15/15/15/15/15/15/7cAT5/15/15/15/15/15/15/15", "S", "8H", "cATS", 3},
        // One tile under CAT (down): CATS down only, listed once.
        {"single tile down", "15/15/15/15/15/15/15/7C7/7A7/7T7/15/15/15/15/15", "S", "H8", "CATS", 6},
    };
    for (const Scored& c : cases) {
        const qv::BoardPosition pos = qv::ParseCgp(c.board, en.set, en.layout, c.name);
        const std::string rack = qv::ParseBoardRack(c.rack, en.set, en.layout, c.name, qv::RackTyping::Notation);
        int found = 0, withWord = 0;
        for (const BoardPlay& p : solver.Plays(pos.board, en.layout, rack)) {
            const std::string word = qv::PlayWord(p, en.set);
            if (word == c.word && p.placed != 0)
                ++withWord;
            if (word == c.word && qv::PlayCoordinate(p) == c.coord) {
                ++found;
                EXPECT_EQ(p.score, c.score) << c.name;
            }
        }
        EXPECT_EQ(found, 1) << c.name;
        if (std::string(c.rack).size() == 1) {
            EXPECT_EQ(withWord, 1) << c.name << ": a single tile is one play";
        }
    }
}

TEST(BoardSolver, TilesAreComparedAsTilesNotLetters)
{
    const Game& es = Spanish();
    std::string chal;
    ASSERT_TRUE(es.set.CodeWord("chal", qv::TextEncoding::Utf8, chal));
    const qv::BoardSolver solver(es.set, {chal}, es.points);
    const std::string rack = qv::ParseBoardRack("AL", es.set, es.layout, "rack", qv::RackTyping::Notation);
    // C and H apart never make the CH of CHAL; the CH tile does.
    const auto apart = qv::ParseCgp("15/15/15/15/15/15/15/7CH6/15/15/15/15/15/15/15", es.set, es.layout, "apart");
    EXPECT_TRUE(solver.Plays(apart.board, es.layout, rack).empty());
    const auto tile = qv::ParseCgp("15/15/15/15/15/15/15/7[CH]7/15/15/15/15/15/15/15", es.set, es.layout, "tile");
    // Across from 8H and down from H8.
    auto plays = solver.Plays(tile.board, es.layout, rack);
    qv::SortPlays(plays, es.set);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(qv::PlayWord(plays[0], es.set), "CHAL");
    EXPECT_EQ(qv::PlayCoordinate(plays[0]), "8H");
    EXPECT_EQ(qv::PlayCoordinate(plays[1]), "H8");
    // CH 5, A 1, L 1 (8J and 10H are plain); the same score sorts across first.
    EXPECT_EQ(plays[0].score, 5 + 1 + 1);
    EXPECT_EQ(plays[1].score, 5 + 1 + 1);
    // A blank standing for CH on the board is written in lower case.
    const auto blank = qv::ParseCgp("15/15/15/15/15/15/15/7[ch]7/15/15/15/15/15/15/15", es.set, es.layout, "b");
    auto blankPlays = solver.Plays(blank.board, es.layout, rack);
    qv::SortPlays(blankPlays, es.set);
    ASSERT_EQ(blankPlays.size(), 2u);
    EXPECT_EQ(qv::PlayWord(blankPlays[0], es.set), "chAL");
    EXPECT_EQ(blankPlays[0].score, 1 + 1);
}

// ---- Word graph -----------------------------------------------------------

TEST(WordGraph, HoldsExactlyItsWords)
{
    // Unsorted, with duplicates and an empty word; labels above 127 too.
    const std::vector<std::string> words = {"car", "cars", "cat", "", "cat", "at", "\xC8\x01", "a", "bat", "bats"};
    const qv::WordGraph g(words);
    for (const std::string& w : words)
        EXPECT_EQ(g.Contains(w), !w.empty()) << w;
    for (const char* w : {"c", "ca", "ba", "batss", "b", "catx", "\xC8"})
        EXPECT_FALSE(g.Contains(w)) << w;
    EXPECT_FALSE(qv::WordGraph(std::vector<std::string>()).Contains("a"));
}

TEST(WordGraph, SharesEndings)
{
    // Ten words ending in the same long tail keep one copy of the tail.
    std::vector<std::string> words;
    for (char c = 'a'; c < 'k'; ++c)
        words.push_back(std::string(1, c) + "ingeniously");
    const qv::WordGraph g(words);
    EXPECT_LT(g.EdgeCount(), 1u + 10u + 11u + 1u);
    for (const std::string& w : words)
        EXPECT_TRUE(g.Contains(w));
    EXPECT_FALSE(g.Contains("kingeniously"));
}

TEST(WordGraph, RandomListsRoundTrip)
{
    std::mt19937 rng(5);
    for (int round = 0; round < 20; ++round) {
        std::set<std::string> in;
        std::vector<std::string> probes;
        for (int i = 0; i < 300; ++i) {
            std::string w;
            const int len = 1 + static_cast<int>(rng() % 7);
            for (int k = 0; k < len; ++k)
                w += static_cast<char>('a' + rng() % 4);
            (i % 3 == 0 ? probes.push_back(w) : (void)in.insert(w));
        }
        const qv::WordGraph g(std::vector<std::string>(in.begin(), in.end()));
        for (const std::string& w : in)
            EXPECT_TRUE(g.Contains(w)) << w;
        for (const std::string& w : probes)
            EXPECT_EQ(g.Contains(w), in.count(w) > 0) << w;
    }
}

} // namespace
