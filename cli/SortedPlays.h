#pragma once
#include "engine/board/BoardSolver.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

namespace qv::find {

// Plays in SortPlays' order however many come, in memory that does not grow
// with them: up to `chunk` plays are sorted in memory; past that each full
// chunk goes to a temporary file (removed when done) as a sorted run, and
// the runs are merged as they are read back.
class SortedPlays : public PlaySink {
public:
    explicit SortedPlays(const TileSet& set, std::size_t chunk = std::size_t{1} << 20);
    ~SortedPlays() override;
    SortedPlays(const SortedPlays&) = delete;
    SortedPlays& operator=(const SortedPlays&) = delete;

    // Throws qv::Error when the temporary file cannot be written.
    void Add(const BoardPlay& play) override;
    // Every play given, best first, once; the keeper is empty after.
    void Each(const std::function<void(const BoardPlay&)>& take);
    uint64_t Count() const { return count_; }
    // The sorted runs written to the temporary file so far.
    std::size_t Runs() const { return runs_.size(); }

private:
    void Spill();

    const TileSet& set_;
    std::size_t chunk_;
    std::vector<BoardPlay> plays_;
    std::FILE* file_ = nullptr;
    std::vector<uint64_t> runs_; // where each run ends in the file, in plays
    uint64_t count_ = 0;
};

} // namespace qv::find
