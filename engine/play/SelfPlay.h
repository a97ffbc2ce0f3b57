#pragma once
#include "engine/board/BoardLayout.h"
#include "engine/board/BoardSolver.h"
#include "engine/play/Game.h"
#include "engine/text/Progress.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace qv {

class TileSet;

struct AutoplayOptions {
    uint64_t pairs = 1000;
    uint64_t seed = 1;
    int32_t threads = 0; // 0: every hardware thread
    // From the calling thread, a few times a second: pairs done, of all.
    std::function<void(uint64_t done, uint64_t total)> progress;
    const StopFlag* stop = nullptr;
};

struct AutoplaySide {
    uint64_t wins = 0, draws = 0, losses = 0;
    int64_t points = 0; // summed over the games
};

struct AutoplayResult {
    uint64_t pairs = 0, games = 0;
    std::array<AutoplaySide, 2> players; // a, b
    double spread = 0;                    // a's mean score less b's, a game
    // a's share of the games (a draw counts half) and its 95 % interval,
    // the pairs taken as the samples: a pair's two games share their tiles.
    double winRate = 0, low = 0, high = 0;
    double seconds = 0;
    int32_t threads = 0;
};

// Mirrored pairs of games between a and b: each pair's games draw from the
// same shuffled bag, a moving first in one and b in the other. Each pair is
// seeded from (seed, its index), so the figures are the same for a seed on
// any number of threads. Throws Stopped when stop is set.
AutoplayResult Autoplay(const BoardSolver& solver, const BoardLayout& layout, const TileSet& set,
                        const std::array<int64_t, 256>& points, const Player& a, const Player& b,
                        const AutoplayOptions& options);

// The threads a run takes: asked, or the hardware's.
int32_t RunThreads(int32_t asked);

} // namespace qv
