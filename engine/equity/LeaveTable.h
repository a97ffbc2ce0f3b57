#pragma once
#include "engine/equity/LeaveIndex.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class TileSet;

// What made a table, as its header says.
struct LeaveTableInfo {
    std::string set;        // the tile set's English name
    std::string command;    // the command line that made it
    uint64_t seed = 0;
    int32_t generations = 0;
    uint64_t games = 0;     // games played in all
};

// The value of every leave of 1 to 6 tiles of a set, in 1/256 points.
//
// The file: text lines, then the values.
//   quorvel-leaves 1
//   set English
//   bag A=9 B=2 ... #=2        the counts the numbering follows
//   leaves 914624
//   generations 5
//   games 400000
//   seed 1
//   command quorvel-find --make-leaves ...
//   (an empty line)
// then one little-endian int16 a leave, in LeaveIndex order: no leave is
// stored, its number is computed from its tiles.
class LeaveTable {
public:
    static constexpr int kVersion = 1;
    // All values 0.
    explicit LeaveTable(const TileSet& set);
    // Reads a table of `set`. Throws qv::Error "<origin>: <what>" for a
    // file that is no table, a damaged one or a table of other tiles.
    static std::shared_ptr<const LeaveTable> Parse(std::string_view bytes, const std::string& origin,
                                                   const TileSet& set);
    static std::shared_ptr<const LeaveTable> Load(const std::string& path, const TileSet& set);
    std::string Serialise() const;
    // Written atomically; throws qv::Error when it cannot be.
    void Save(const std::string& path) const;

    const LeaveIndex& Index() const { return *index_; }
    const std::shared_ptr<const LeaveIndex>& IndexPtr() const { return index_; }
    LeaveTableInfo& Info() { return info_; }
    const LeaveTableInfo& Info() const { return info_; }
    // By number; in points.
    double Value(uint32_t rank) const { return values_[rank] * (1.0 / 256.0); }
    int16_t Raw(uint32_t rank) const { return values_[rank]; }
    void Set(uint32_t rank, double points);
    // kNone: not a leave of the bag.
    uint32_t Rank(std::string_view codes) const { return index_->Rank(codes); }

private:
    static std::string BagLine(const TileSet& set);
    std::shared_ptr<const LeaveIndex> index_;
    std::string bag_;
    LeaveTableInfo info_;
    std::vector<int16_t> values_;
};

} // namespace qv
