// Leave values: a table lookup by the leave's number, the fallback, and what
// ranking by equity adds to finding the plays of a position.
#include "engine/board/BoardLayout.h"
#include "engine/board/BoardSolver.h"
#include "engine/equity/Equity.h"
#include "engine/equity/LeaveTable.h"
#include "engine/equity/LeaveValues.h"
#include "engine/play/Game.h"
#include "engine/tiles/LetterValues.h"
#include "engine/tiles/TileSet.h"
#include "tests/support/BundledWords.h"
#include "tests/support/EnglishPoints.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using qvtest::EnglishPoints;

// Leaves of 1 to 6 tiles drawn from the bag, in the order drawn.
std::vector<std::string> Leaves(const qv::TileSet& set, std::size_t count)
{
    std::string bag;
    for (std::size_t t = 0; t < set.Tiles().size(); ++t)
        bag.append(static_cast<std::size_t>(set.Tiles()[t].count), set.CodeOf(t));
    bag.append(static_cast<std::size_t>(set.Blanks()), '#');
    std::mt19937 rng(5);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < count; ++i) {
        std::shuffle(bag.begin(), bag.end(), rng);
        out.push_back(bag.substr(0, 1 + rng() % 6));
    }
    return out;
}

void BM_LeaveLookup(benchmark::State& state)
{
    const qv::TileSet english = qv::TileSet::English();
    auto table = std::make_shared<qv::LeaveTable>(english);
    const qv::LeaveValues values(english, EnglishPoints(), table);
    const std::vector<std::string> leaves = Leaves(english, 4096);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(values.Value(leaves[i]));
        i = (i + 1) & 4095;
    }
}
BENCHMARK(BM_LeaveLookup);

void BM_LeaveFallback(benchmark::State& state)
{
    const qv::TileSet english = qv::TileSet::English();
    const qv::LeaveValues values(english, EnglishPoints());
    const std::vector<std::string> leaves = Leaves(english, 4096);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(values.Value(leaves[i]));
        i = (i + 1) & 4095;
    }
}
BENCHMARK(BM_LeaveFallback);

// Positions from score-only games on the bundled list: the board and the
// rack of every fifth turn.
struct Positions {
    qv::TileSet set = qv::TileSet::English();
    std::array<int64_t, 256> points = EnglishPoints();
    qv::BoardLayout layout = qv::ParseBoardLayout(qv::kClassicLayoutText, "classic");
    std::unique_ptr<qv::BoardSolver> solver;
    std::vector<std::pair<qv::Board, std::string>> positions;
    Positions()
    {
        std::vector<std::string> words(BundledWords().begin(), BundledWords().end());
        solver = std::make_unique<qv::BoardSolver>(set, words, points);
        std::mt19937 rng(3);
        std::string bag;
        for (std::size_t t = 0; t < set.Tiles().size(); ++t)
            bag.append(static_cast<std::size_t>(set.Tiles()[t].count), set.CodeOf(t));
        bag += "##";
        std::vector<qv::BoardPlay> plays;
        for (int game = 0; game < 10; ++game) {
            std::string b = bag;
            std::shuffle(b.begin(), b.end(), rng);
            qv::Board board(layout.size);
            std::string rack;
            for (int turn = 0; turn < 20 && !b.empty(); ++turn) {
                while (rack.size() < 7 && !b.empty()) {
                    rack += b.back();
                    b.pop_back();
                }
                solver->Generate(board, layout, rack, plays);
                if (turn % 5 == 0)
                    positions.emplace_back(board, rack);
                if (plays.empty())
                    break;
                const qv::BoardPlay* top = &plays[0];
                for (const qv::BoardPlay& p : plays)
                    top = p.score > top->score ? &p : top;
                std::string leave;
                qv::PlayLeave(*top, rack, leave);
                qv::ApplyPlay(*top, board);
                rack = leave;
            }
        }
    }
};

const Positions& Bundled()
{
    static const Positions p;
    return p;
}

// arg 0: plays found; 1: found, then ranked by equity (a table's values).
void BM_FindAndRank(benchmark::State& state)
{
    const Positions& p = Bundled();
    auto table = std::make_shared<qv::LeaveTable>(p.set);
    const qv::LeaveValues values(p.set, p.points, table);
    qv::EquityContext ctx;
    ctx.leaves = &values;
    ctx.bag = 50;
    std::vector<qv::BoardPlay> plays;
    std::size_t i = 0, found = 0;
    for (auto _ : state) {
        const auto& [board, rack] = p.positions[i];
        p.solver->Generate(board, p.layout, rack, plays);
        qv::SortPlays(plays, p.set);
        found += plays.size();
        if (state.range(0) == 1)
            benchmark::DoNotOptimize(qv::RankPlays(plays, rack, p.set, ctx));
        i = (i + 1) % p.positions.size();
    }
    state.counters["plays"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FindAndRank)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
