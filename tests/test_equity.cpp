// Equity, leaves after a play, exchanges and the pass.
#include "engine/board/BoardSolver.h"
#include "engine/equity/Equity.h"
#include "engine/equity/LeaveValues.h"
#include "engine/tiles/LetterValues.h"
#include "engine/tiles/TileSet.h"
#include "engine/tiles/TileSetFile.h"
#include "tests/support/EnglishPoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>

namespace {

using qvtest::EnglishPoints;

// A play of `word` whose tiles marked in `placed` ('1') are new; '*' after a
// tile makes it a blank.
qv::BoardPlay Play(const std::string& word, const std::string& placed, int64_t score)
{
    qv::BoardPlay p;
    p.score = score;
    int i = 0;
    for (std::size_t k = 0; k < word.size(); ++k) {
        if (word[k] == '*') {
            p.blanks |= 1u << (i - 1);
            continue;
        }
        p.codes[static_cast<std::size_t>(i)] = word[k];
        if (placed[static_cast<std::size_t>(i)] == '1')
            p.placed |= 1u << i;
        ++i;
    }
    p.length = static_cast<uint8_t>(i);
    return p;
}

TEST(Equity, LeaveIsTheRackLessThePlacedTiles)
{
    const struct {
        const char* word;
        const char* placed;
        const char* rack;
        const char* leave;
    } cases[] = {
        {"CAT", "111", "TACKLES", "KLES"},
        {"CAT", "101", "TCXYZ#E", "XYZ#E"},   // A on the board
        {"CA*T", "111", "TC#AAAE", "AAAE"},  // a blank placed takes a '#', not the A kept
        {"SEES", "1111", "SEESXYZ", "XYZ"},   // copies each taken once
    };
    for (const auto& c : cases) {
        std::string leave;
        qv::PlayLeave(Play(c.word, c.placed, 0), c.rack, leave);
        std::multiset<char> got(leave.begin(), leave.end()), want(c.leave, c.leave + std::string(c.leave).size());
        EXPECT_EQ(got, want) << c.word << " from " << c.rack;
    }
}

TEST(Equity, ScorePlusLeaveThenTheEndOfGameRule)
{
    const qv::TileSet english = qv::TileSet::English();
    const qv::LeaveValues leaves(english, EnglishPoints());
    qv::EquityContext ctx;
    ctx.leaves = &leaves;
    ctx.opponentRackPoints = 9;
    const struct {
        int32_t bag;
        int64_t score;
        const char* leave;
        double equity;
    } cases[] = {
        {50, 30, "ERS", 30 + leaves.Value("ERS")},
        {1, 12, "Q", 12 + leaves.Value("Q")},
        {50, 30, "", 30},
        {0, 20, "", 20 + 2 * 9},              // out: twice the opponent's tiles
        {0, 20, "QZ", 20 - 10 - 2 * 20},      // kept: 10 and twice their points
        {0, 20, "#", 20 - 10},                // a blank keeps no points, still not out
    };
    for (const auto& c : cases) {
        ctx.bag = c.bag;
        EXPECT_DOUBLE_EQ(qv::PlayEquity(c.score, c.leave, ctx), c.equity) << c.bag << " " << c.leave;
    }
    ctx.leaves = nullptr;
    EXPECT_DOUBLE_EQ(qv::PlayEquity(17, "QQ", ctx), 17);
}

TEST(Equity, ExchangesAreDistinct)
{
    const struct {
        const char* rack;
        int32_t most;
        std::size_t count;
    } cases[] = {
        {"ABCDEFG", 7, 127}, {"AAB", 3, 5},  // A B AA AB AAB
        {"EEEEEEE", 7, 7},   {"ABCDEFG", 2, 7 + 21}, {"AAB", 0, 0}, {"##AE", 4, 11}};
    for (const auto& c : cases) {
        const std::vector<std::string> ex = qv::Exchanges(c.rack, c.most);
        EXPECT_EQ(ex.size(), c.count) << c.rack;
        EXPECT_EQ(std::set<std::string>(ex.begin(), ex.end()).size(), ex.size()) << c.rack;
        for (const std::string& e : ex)
            EXPECT_LE(static_cast<int32_t>(e.size()), c.most);
    }
}

TEST(Equity, RankedWithExchangesOnlyWhenTheBagAllows)
{
    const qv::TileSet english = qv::TileSet::English();
    const qv::TileSet spanish = qv::LoadTileSet(QV_DATA_DIR "/tiles/spanish.tiles");
    const qv::LeaveValues leaves(english, EnglishPoints());
    const std::string rack = "QAEIRST";
    const struct {
        const qv::TileSet* set;
        int32_t bag;
        std::size_t exchanges;
        std::size_t longest;
    } cases[] = {{&english, 7, 127, 7}, {&english, 6, 0, 0}, {&english, 0, 0, 0},
                 {&spanish, 3, 7 + 21 + 35, 3}, {&spanish, 0, 0, 0}};
    for (const auto& c : cases) {
        qv::EquityContext ctx;
        ctx.leaves = &leaves;
        ctx.bag = c.bag;
        const std::vector<qv::RankedPlay> ranked = qv::RankPlays({}, rack, *c.set, ctx);
        std::size_t exchanges = 0, passes = 0, longest = 0;
        for (const qv::RankedPlay& r : ranked) {
            exchanges += r.kind == qv::PlayKind::Exchange;
            passes += r.kind == qv::PlayKind::Pass;
            if (r.kind == qv::PlayKind::Exchange) {
                longest = std::max(longest, qv::RankedExchanged(r, rack).size());
                EXPECT_EQ(qv::RankedExchanged(r, rack).size() + qv::RankedLeave(r, rack).size(), rack.size());
            }
        }
        EXPECT_EQ(exchanges, c.exchanges) << c.set->EnglishName() << " bag " << c.bag;
        EXPECT_EQ(longest, c.longest);
        EXPECT_EQ(passes, 1u); // always offered
    }
}

TEST(Equity, RankedByEquityOrByScore)
{
    const qv::TileSet english = qv::TileSet::English();
    const qv::LeaveValues leaves(english, EnglishPoints());
    qv::EquityContext ctx;
    ctx.leaves = &leaves;
    ctx.bag = 40;
    const std::string rack = "QUIRSTE";
    // A high score keeping Q and U, against a lower one keeping ERS.
    const std::vector<qv::BoardPlay> plays = {Play("TIE", "111", 20), Play("QUIT", "1111", 18)};
    const std::vector<qv::RankedPlay> byEquity = qv::RankPlays(plays, rack, english, ctx);
    ASSERT_EQ(byEquity.front().kind, qv::PlayKind::Place);
    EXPECT_EQ(byEquity.front().play, 1u);
    EXPECT_DOUBLE_EQ(byEquity.front().equity, 18 + leaves.Value("RSE"));
    EXPECT_DOUBLE_EQ(byEquity.front().leaveValue, leaves.Value("RSE"));
    for (std::size_t i = 1; i < byEquity.size(); ++i)
        EXPECT_GE(byEquity[i - 1].equity, byEquity[i].equity);
    const std::vector<qv::RankedPlay> byScore = qv::RankPlays(plays, rack, english, ctx, qv::RankBy::Score);
    EXPECT_EQ(byScore.front().play, 0u);
    EXPECT_EQ(byScore.front().score, 20);
    EXPECT_EQ(byScore.size(), byEquity.size());
}

TEST(Equity, TiesGoPlacementsThenExchangesThenThePass)
{
    const qv::TileSet english = qv::TileSet::English();
    qv::EquityContext ctx; // no leaves: equity is the score, every one 0 here
    ctx.bag = 50;
    const std::vector<qv::BoardPlay> plays = {Play("AB", "01", 0), Play("BA", "10", 0)};
    const std::vector<qv::RankedPlay> ranked = qv::RankPlays(plays, "AB", english, ctx);
    ASSERT_EQ(ranked.size(), 2u + 3u + 1u);
    EXPECT_EQ(ranked[0].kind, qv::PlayKind::Place);
    EXPECT_EQ(ranked[0].play, 0u); // the order given
    EXPECT_EQ(ranked[1].play, 1u);
    EXPECT_EQ(qv::RankedExchanged(ranked[2], "AB"), "A");
    EXPECT_EQ(qv::RankedExchanged(ranked[3], "AB"), "B");
    EXPECT_EQ(qv::RankedExchanged(ranked[4], "AB"), "AB");
    EXPECT_EQ(qv::RankedLeave(ranked[4], "AB"), "");
    EXPECT_EQ(ranked[5].kind, qv::PlayKind::Pass);
    EXPECT_EQ(qv::RankedLeave(ranked[5], "AB"), "AB");
}

// RankPlays as written plainly: a leave string per play, one sort.
struct Reference {
    qv::PlayKind kind;
    std::size_t play;
    int64_t score;
    std::string exchanged, leave;
    double leaveValue, equity;
};

std::vector<Reference> RankPlainly(const std::vector<qv::BoardPlay>& plays, const std::string& rack,
                                   const qv::TileSet& set, const qv::EquityContext& ctx, qv::RankBy by)
{
    std::vector<Reference> out;
    const auto valued = [&](Reference r) {
        r.leaveValue = ctx.leaves && ctx.bag > 0 ? ctx.leaves->Value(r.leave) : 0;
        r.equity = qv::PlayEquity(r.score, r.leave, ctx);
        out.push_back(r);
    };
    for (std::size_t i = 0; i < plays.size(); ++i) {
        Reference r{qv::PlayKind::Place, i, plays[i].score, "", "", 0, 0};
        qv::PlayLeave(plays[i], rack, r.leave);
        valued(r);
    }
    const int32_t most = ctx.bag > 0 ? set.MaxExchange(ctx.bag, static_cast<int32_t>(rack.size())) : 0;
    for (const std::string& ex : qv::Exchanges(rack, most)) {
        Reference r{qv::PlayKind::Exchange, 0, 0, ex, rack, 0, 0};
        for (char c : ex)
            r.leave.erase(r.leave.find(c), 1);
        valued(r);
    }
    valued({qv::PlayKind::Pass, 0, 0, "", rack, 0, 0});
    std::stable_sort(out.begin(), out.end(), [by](const Reference& a, const Reference& b) {
        const auto sa = static_cast<double>(a.score), sb = static_cast<double>(b.score);
        if (by == qv::RankBy::Equity)
            return a.equity != b.equity ? a.equity > b.equity : sa > sb;
        return sa != sb ? sa > sb : a.equity > b.equity;
    });
    return out;
}

TEST(Equity, RankedAsThePlainWayRanks)
{
    const qv::TileSet english = qv::TileSet::English();
    const qv::LeaveValues leaves(english, EnglishPoints());
    // Racks with 0, 1 and 2 blanks, repeated tiles, a short one, and one
    // past the size whose leaves are kept in a table.
    const char* racks[] = {"AEINRST", "QUIRSTE", "EEE#RSS", "##AEIOU", "A#", "ZZZZZZZ", "AEINRSTLDGBCMP"};
    const struct {
        bool leaves;
        int32_t bag;
        int64_t scoreSpread;
    } contexts[] = {{true, 50, 60}, {true, 3, 60}, {true, 0, 60}, {false, 50, 60}, {true, 50, int64_t{1} << 40}};
    std::mt19937 rng(32);
    for (const char* rack : racks) {
        const std::string r = rack;
        for (const auto& c : contexts) {
            // Plays of random rack tiles (a blank played as a letter, now
            // and then a tile the rack lacks); the scores tie often.
            std::vector<qv::BoardPlay> plays;
            for (int n = 0; n < 400; ++n) {
                qv::BoardPlay p;
                p.length = static_cast<uint8_t>(1 + rng() % std::min<std::size_t>(r.size() + 2, 15));
                for (int k = 0; k < p.length; ++k) {
                    char tile = rng() % 9 == 0 ? 'X' : r[rng() % r.size()];
                    if (tile == '#') {
                        p.blanks |= 1u << k;
                        tile = static_cast<char>('A' + rng() % 26);
                    }
                    p.codes[static_cast<std::size_t>(k)] = tile;
                    if (rng() % 4 != 0)
                        p.placed |= 1u << k;
                }
                p.score = static_cast<int64_t>(rng() % 30) * (c.scoreSpread / 30);
                plays.push_back(p);
            }
            qv::EquityContext ctx;
            ctx.leaves = c.leaves ? &leaves : nullptr;
            ctx.bag = c.bag;
            ctx.opponentRackPoints = 9;
            for (const qv::RankBy by : {qv::RankBy::Equity, qv::RankBy::Score}) {
                const std::vector<qv::RankedPlay> got = qv::RankPlays(plays, r, english, ctx, by);
                const std::vector<Reference> want = RankPlainly(plays, r, english, ctx, by);
                ASSERT_EQ(got.size(), want.size()) << rack;
                for (std::size_t k = 0; k < got.size(); ++k) {
                    SCOPED_TRACE(std::string(rack) + " bag " + std::to_string(c.bag) + " at " + std::to_string(k));
                    ASSERT_EQ(got[k].kind, want[k].kind);
                    EXPECT_EQ(got[k].play, want[k].play);
                    EXPECT_EQ(got[k].score, want[k].score);
                    EXPECT_EQ(qv::RankedLeave(got[k], r), want[k].leave);
                    if (got[k].kind == qv::PlayKind::Exchange) {
                        EXPECT_EQ(qv::RankedExchanged(got[k], r), want[k].exchanged);
                    }
                    EXPECT_EQ(got[k].leaveValue, want[k].leaveValue);
                    EXPECT_EQ(got[k].equity, want[k].equity);
                }
            }
        }
    }
}

} // namespace
