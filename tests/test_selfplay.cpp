// Games and mirrored self-play on the bundled list.
#include "engine/board/BoardLayout.h"
#include "engine/board/BoardSolver.h"
#include "engine/equity/LeaveValues.h"
#include "engine/play/Game.h"
#include "engine/play/LeaveGen.h"
#include "engine/play/SelfPlay.h"
#include "engine/tiles/LetterValues.h"
#include "engine/tiles/TileSet.h"
#include "tests/support/BundledWords.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct English {
    qv::TileSet set = qv::TileSet::English();
    std::array<int64_t, 256> points{};
    qv::BoardLayout layout = qv::ParseBoardLayout(qv::kClassicLayoutText, "classic");
    std::unique_ptr<qv::BoardSolver> solver;

    explicit English(bool words = true)
    {
        for (char c = 'A'; c <= 'Z'; ++c)
            points[static_cast<unsigned char>(c)] = qv::LetterValue(qv::kDefaultLetterValues, c);
        std::vector<std::string> list;
        if (words)
            for (std::string_view w : BundledWords())
                list.emplace_back(w);
        solver = std::make_unique<qv::BoardSolver>(set, list, points);
    }
};

const English& Bundled()
{
    static const English english;
    return english;
}

TEST(Game, SixScorelessTurnsEndIt)
{
    // No words: nothing can be placed, so the players exchange or pass.
    const English none(false);
    const qv::LeaveValues fallback(none.set, none.points);
    const qv::Player score{qv::Player::Kind::Score, nullptr};
    const qv::Player equity{qv::Player::Kind::Equity, &fallback};
    qv::GamePlayer game(*none.solver, none.layout, none.set, none.points);
    for (const qv::Player* p : {&score, &equity}) {
        const qv::GameResult r = game.Play(*p, *p, 5);
        EXPECT_EQ(r.turns, 6);
        // Each loses the points of the tiles still held.
        EXPECT_LT(r.score[0], 0);
        EXPECT_LT(r.score[1], 0);
    }
}

TEST(Game, TheSameSeedPlaysTheSameGame)
{
    const English& en = Bundled();
    const qv::LeaveValues fallback(en.set, en.points);
    const qv::Player equity{qv::Player::Kind::Equity, &fallback};
    const qv::Player score{qv::Player::Kind::Score, nullptr};
    qv::GamePlayer a(*en.solver, en.layout, en.set, en.points), b(*en.solver, en.layout, en.set, en.points);
    const qv::GameResult first = a.Play(equity, score, 11);
    a.Play(score, score, 12); // buffers from another game
    const qv::GameResult again = a.Play(equity, score, 11);
    const qv::GameResult other = b.Play(equity, score, 11);
    EXPECT_EQ(first.score, again.score);
    EXPECT_EQ(first.score, other.score);
    EXPECT_EQ(first.turns, other.turns);
    EXPECT_GT(first.score[0] + first.score[1], 200); // a real game was played
}

TEST(Autoplay, DeterministicForASeedOnAnyThreads)
{
    const English& en = Bundled();
    const qv::LeaveValues fallback(en.set, en.points);
    const qv::Player equity{qv::Player::Kind::Equity, &fallback};
    const qv::Player score{qv::Player::Kind::Score, nullptr};
    qv::AutoplayOptions o;
    o.pairs = 6;
    o.seed = 3;
    o.threads = 1;
    const qv::AutoplayResult one = qv::Autoplay(*en.solver, en.layout, en.set, en.points, equity, score, o);
    o.threads = 3;
    const qv::AutoplayResult three = qv::Autoplay(*en.solver, en.layout, en.set, en.points, equity, score, o);
    EXPECT_EQ(one.games, 12u);
    EXPECT_EQ(one.players[0].points, three.players[0].points);
    EXPECT_EQ(one.players[1].points, three.players[1].points);
    EXPECT_EQ(one.players[0].wins, three.players[0].wins);
    EXPECT_DOUBLE_EQ(one.winRate, three.winRate);
    // Few pairs make a wide interval, but never past what a share can be
    // (two pairs of this seed, one won and one split: 50 % +- 98 %).
    qv::AutoplayOptions few = o;
    few.pairs = 2;
    few.seed = 4;
    const qv::AutoplayResult wide = qv::Autoplay(*en.solver, en.layout, en.set, en.points, equity, score, few);
    EXPECT_GT(wide.high - wide.low, 0.5);
    EXPECT_GE(wide.low, 0.0);
    EXPECT_LE(wide.high, 1.0);
    o.seed = 4;
    const qv::AutoplayResult another = qv::Autoplay(*en.solver, en.layout, en.set, en.points, equity, score, o);
    EXPECT_NE(one.players[0].points + one.players[1].points, another.players[0].points + another.players[1].points);
    // Score against itself on mirrored tiles: every pair splits evenly.
    const qv::AutoplayResult mirror = qv::Autoplay(*en.solver, en.layout, en.set, en.points, score, score, o);
    EXPECT_DOUBLE_EQ(mirror.winRate, 0.5);
    EXPECT_EQ(mirror.players[0].points, mirror.players[1].points);
}

// The equity player keeps good tiles, the score-only one does not: with the
// fallback alone it wins well over half the games.
TEST(Autoplay, EquityBeatsScoreOnly)
{
    const English& en = Bundled();
    const qv::LeaveValues fallback(en.set, en.points);
    const qv::Player equity{qv::Player::Kind::Equity, &fallback};
    const qv::Player score{qv::Player::Kind::Score, nullptr};
    qv::AutoplayOptions o;
    o.pairs = 300;
    o.seed = 1;
    o.threads = 4;
    const qv::AutoplayResult r = qv::Autoplay(*en.solver, en.layout, en.set, en.points, equity, score, o);
    EXPECT_GT(r.low, 0.5) << "won " << r.winRate << " [" << r.low << ", " << r.high << "]";
    EXPECT_GT(r.spread, 0);
    EXPECT_EQ(r.players[0].wins + r.players[0].draws + r.players[0].losses, r.games);
}

// A table made by two short generations, the same on one thread or three.
TEST(LeaveGen, DeterministicForASeedOnAnyThreads)
{
    const English& en = Bundled();
    qv::LeaveGenOptions o;
    o.generations = 2;
    o.games = 8;
    o.seed = 9;
    o.threads = 1;
    const auto one = qv::MakeLeaves(*en.solver, en.layout, en.set, en.points, o);
    o.threads = 3;
    const auto three = qv::MakeLeaves(*en.solver, en.layout, en.set, en.points, o);
    EXPECT_EQ(one->Serialise(), three->Serialise());
    EXPECT_EQ(one->Info().generations, 2);
    EXPECT_EQ(one->Info().games, 16u);
    // Blanks and S are the leaves racks do best with, even from few games.
    EXPECT_GT(one->Value(one->Rank("#")), one->Value(one->Rank("Q")));

    // Stopped after its first generation and resumed from the file: the
    // same table as the run that was not stopped.
    const qvtest::ScratchFolder dir("qvleavegen");
    o.out = dir.PathOf("t.leaves");
    o.generations = 1;
    qv::MakeLeaves(*en.solver, en.layout, en.set, en.points, o);
    o.generations = 2;
    o.resume = true;
    o.threads = 2;
    const auto resumed = qv::MakeLeaves(*en.solver, en.layout, en.set, en.points, o);
    EXPECT_EQ(resumed->Info().generations, 2);
    EXPECT_EQ(resumed->Info().games, 16u);
    for (uint32_t r = 0; r < one->Index().Size(); ++r)
        ASSERT_EQ(resumed->Raw(r), one->Raw(r)) << r;
    EXPECT_EQ(qv::LeaveTable::Load(o.out, en.set)->Raw(one->Rank("#")), one->Raw(one->Rank("#")));
}

} // namespace
