#include "engine/play/SelfPlay.h"

#include "engine/text/Parallel.h"
#include "engine/tiles/TileSet.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace qv {

int32_t RunThreads(int32_t asked)
{
    if (asked > 0)
        return asked;
    const unsigned hw = std::thread::hardware_concurrency();
    return hw == 0 ? 1 : static_cast<int32_t>(hw);
}

AutoplayResult Autoplay(const BoardSolver& solver, const BoardLayout& layout, const TileSet& set,
                        const std::array<int64_t, 256>& points, const Player& a, const Player& b,
                        const AutoplayOptions& options)
{
    const auto t0 = std::chrono::steady_clock::now();
    const int32_t threads = RunThreads(options.threads);
    struct Pair {
        GameResult aFirst, bFirst;
    };
    std::vector<Pair> pairs(options.pairs);
    std::atomic<uint64_t> next{0}, done{0};
    FirstFailure failure;
    const auto work = [&] {
        try {
            GamePlayer player(solver, layout, set, points);
            for (uint64_t i; (i = next.fetch_add(1)) < options.pairs;) {
                if (failure.Failed() || (options.stop && options.stop->load()))
                    return;
                const uint64_t seed = MixSeed(options.seed, i);
                pairs[i].aFirst = player.Play(a, b, seed);
                pairs[i].bFirst = player.Play(b, a, seed);
                done.fetch_add(1);
            }
        } catch (...) {
            failure.Catch();
        }
    };
    std::vector<std::thread> pool;
    for (int32_t t = 0; t < threads; ++t)
        pool.emplace_back(work);
    while (done.load() < options.pairs && !failure.Failed()) {
        if (options.stop && options.stop->load())
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (options.progress)
            options.progress(done.load(), options.pairs);
    }
    for (std::thread& t : pool)
        t.join();
    failure.Rethrow();
    if (options.stop && options.stop->load())
        throw Stopped{};

    AutoplayResult r;
    r.threads = threads;
    r.pairs = options.pairs;
    r.games = 2 * options.pairs;
    double shareSum = 0, shareSquares = 0;
    int64_t spread = 0;
    for (const Pair& p : pairs) {
        double share = 0;
        // Seat 0 moved first: a in aFirst, b in bFirst.
        const std::array<std::array<int64_t, 2>, 2> ab = {
            std::array<int64_t, 2>{p.aFirst.score[0], p.aFirst.score[1]},
            std::array<int64_t, 2>{p.bFirst.score[1], p.bFirst.score[0]}};
        for (const auto& g : ab) {
            r.players[0].points += g[0];
            r.players[1].points += g[1];
            spread += g[0] - g[1];
            if (g[0] > g[1]) {
                ++r.players[0].wins;
                ++r.players[1].losses;
                share += 0.5;
            } else if (g[0] < g[1]) {
                ++r.players[1].wins;
                ++r.players[0].losses;
            } else {
                ++r.players[0].draws;
                ++r.players[1].draws;
                share += 0.25;
            }
        }
        shareSum += share;
        shareSquares += share * share;
    }
    const auto n = static_cast<double>(options.pairs);
    if (n > 0) {
        r.winRate = shareSum / n;
        r.spread = static_cast<double>(spread) / (2 * n);
        const double variance = n > 1 ? std::max(0.0, (shareSquares - n * r.winRate * r.winRate) / (n - 1)) : 0.25;
        const double half = 1.96 * std::sqrt(variance / n);
        // A share of games: the normal interval of a few pairs can pass 0 or 1.
        r.low = std::max(0.0, r.winRate - half);
        r.high = std::min(1.0, r.winRate + half);
    }
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return r;
}

} // namespace qv
