#pragma once
#include "engine/board/BoardLayout.h"
#include "engine/board/BoardSolver.h"
#include "engine/equity/LeaveTable.h"
#include "engine/text/Progress.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace qv {

class TileSet;

struct LeaveGenOptions {
    int32_t generations = 5;
    uint64_t games = 20000; // a generation's
    uint64_t seed = 1;
    int32_t threads = 0;
    // Seconds for the whole run, shared evenly by the generations still to
    // play; 0: none. A generation out of time keeps the games it finished.
    double timeBudget = 0;
    // Where each generation's table is written (atomically, as it ends).
    std::string out;
    // Go on from the table at `out`, from the generation after its own.
    bool resume = false;
    std::string command; // for the header
    // A line of progress (no newline), from the calling thread.
    std::function<void(const std::string&)> log;
    const StopFlag* stop = nullptr;
};

// Makes a leave table by self-play, in generations. In each, games are
// played with both players choosing by the previous generation's equity
// (the first by the fallback); every full rack a player moves from while
// the bag holds tiles records the equity of the move it chose, for each of
// the leaves of 1 to 6 tiles the rack holds. A leave's value is the mean
// over the racks that held it less the mean of all racks, shrunk toward
// what its sub-leaves add up to by the weight of kShrink racks, so that a
// leave seen rarely takes its parts' value. Sums are kept in fixed point,
// so the table is the same for a seed on any number of threads (unless the
// time budget cuts a generation short).
std::shared_ptr<const LeaveTable> MakeLeaves(const BoardSolver& solver, const BoardLayout& layout, const TileSet& set,
                                             const std::array<int64_t, 256>& points, const LeaveGenOptions& options);

// The racks a leave's own mean counts as much as its parts' sum.
inline constexpr double kShrink = 20.0;

} // namespace qv
