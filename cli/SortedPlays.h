#pragma once
#include "engine/board/BoardSolver.h"
#include "engine/equity/Equity.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

namespace qv::find {

// A placement with its equity, as the board command ranks it.
struct RankedPlacement {
    BoardPlay play;
    double equity = 0;
};

// Whether a ranks before b: by equity then score (or score then equity),
// then in PlayOrder. Scores compare as integers, exact at any size.
bool RanksBefore(const RankedPlacement& a, const RankedPlacement& b, RankBy by, const PlayOrder& order);

// A play's equity, as the caller values it; none given: its score.
using EquityOf = std::function<double(const BoardPlay&)>;

// Plays ranked however many come, in memory that does not grow with them:
// up to `chunk` plays are sorted in memory; past that each full chunk goes
// to a temporary file (removed when done) as a sorted run, and the runs are
// merged as they are read back.
class SortedPlays : public PlaySink {
public:
    explicit SortedPlays(const TileSet& set, std::size_t chunk = std::size_t{1} << 20, RankBy by = RankBy::Score,
                         EquityOf equity = {});
    ~SortedPlays() override;
    SortedPlays(const SortedPlays&) = delete;
    SortedPlays& operator=(const SortedPlays&) = delete;

    // Throws qv::Error when the temporary file cannot be written.
    void Add(const BoardPlay& play) override;
    // Every play given, best first, once; the keeper is empty after.
    void Each(const std::function<void(const RankedPlacement&)>& take);
    uint64_t Count() const { return count_; }
    // The sorted runs written to the temporary file so far.
    std::size_t Runs() const { return runs_.size(); }

private:
    void Spill();
    void Sort();

    PlayOrder order_;
    std::size_t chunk_;
    RankBy by_;
    EquityOf equity_;
    std::vector<RankedPlacement> plays_;
    std::FILE* file_ = nullptr;
    std::vector<uint64_t> runs_; // where each run ends in the file, in plays
    uint64_t count_ = 0;
};

// The best `count` plays by the same ranking, holding no more than `count`.
class TopPlays : public PlaySink {
public:
    TopPlays(std::size_t count, const TileSet& set, RankBy by, EquityOf equity = {});
    void Add(const BoardPlay& play) override;
    // Ranked by score, the last kept one's score once full.
    int64_t Floor() const override;
    // Best first; the keeper is empty after.
    std::vector<RankedPlacement> Take();

private:
    std::size_t count_;
    PlayOrder order_;
    RankBy by_;
    EquityOf equity_;
    std::vector<RankedPlacement> heap_; // the last kept play on top
};

} // namespace qv::find
