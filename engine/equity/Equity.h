#pragma once
#include "engine/board/BoardSolver.h"
#include "engine/equity/LeaveValues.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class TileSet;
struct UnseenTiles;

enum class PlayKind : uint8_t { Place, Exchange, Pass };
enum class RankBy : uint8_t { Equity, Score };

// What a play's equity depends on beyond the play.
struct EquityContext {
    // Null: equity is the score.
    const LeaveValues* leaves = nullptr;
    // Tiles in the bag (the unseen tiles less the opponent's rack).
    int32_t bag = 0;
    // The points on the opponent's rack: what going out earns twice when
    // the bag is empty.
    int64_t opponentRackPoints = 0;
    // Tiles a full rack holds: an exchange needs the bag's leave to take.
    int32_t rackSize = 7;
    // False when the bag could not be counted (a board the set's bag cannot
    // hold): taken as not empty, with no exchange, whose rule needs the bag.
    bool bagKnown = true;
};

// A position's context: its bag and the opponent's rack points from the
// unseen tiles, or, with none (null), a bag taken as not empty and no
// exchange.
EquityContext PositionContext(const LeaveValues& leaves, const UnseenTiles* unseen, const TileSet& set,
                              int32_t rackSize);

// The rule, as the field's engines value a play:
// - while the bag holds tiles, equity = score + the value of the tiles kept;
// - with the bag empty, a play that uses the whole rack goes out and earns
//   twice the opponent's rack points (they lose them, the player gains
//   them); any other play (or a pass) keeps tiles and costs
//   10 + twice their points, since the opponent may go out next.
double PlayEquity(int64_t score, std::string_view leave, const EquityContext& ctx);

// The leaves of one rack's plays, each valued once: the plays of a rack
// keep the same few sets of its tiles over and over. A play's equity is
// its score plus `part` (PlayEquity's share that depends on the leave).
class LeaveCache {
public:
    // Both must outlive the cache.
    LeaveCache(std::string_view rack, const EquityContext& ctx);
    void Leave(const BoardPlay& play, std::string& leave, double& value, double& part);
    // The same for the rack less `taken` (an exchange's tiles).
    void Without(std::string_view taken, std::string& leave, double& value, double& part);

    // The same in two steps, no leave written until asked: the rack places
    // the tiles take (kNotCached for a rack too long, or a tile not on it),
    // then their value and part, and the leave itself.
    static constexpr uint32_t kNotCached = UINT32_MAX;
    uint32_t Places(std::string_view taken) const;
    uint32_t Places(const BoardPlay& play) const;
    void Valued(uint32_t places, double& value, double& part);
    void LeaveOf(uint32_t places, std::string& leave) const;

private:
    static constexpr std::size_t kMaxCached = 12; // rack tiles
    std::string_view rack_;
    const EquityContext& ctx_;
    std::vector<uint8_t> known_;  // by the set of rack places taken
    std::vector<double> values_;  // value, part
};

// Every distinct exchange of 1 to `most` tiles of the rack (the same tiles
// in another order are one exchange), each as the codes exchanged, sorted.
std::vector<std::string> Exchanges(std::string_view rack, int32_t most);

// One play of a ranking: a placement, an exchange or the pass. No string:
// a ranking holds every play, and only the few shown need their tiles.
struct RankedPlay {
    PlayKind kind = PlayKind::Place;
    std::size_t play = 0;   // Place: index into the plays ranked
    int64_t score = 0;
    uint32_t taken = 0;     // the rack places played or exchanged (bit k: rack[k])
    double leaveValue = 0;
    double equity = 0;
};

// The most tiles of a rack RankPlays ranks (a place a bit of `taken`).
inline constexpr std::size_t kMaxRankedRack = 32;

// The placements, the exchanges the bag allows (set.MaxExchange) and the
// pass, each with its leave's value and equity, best first by `by` (ties:
// equity or score, then placements before exchanges before the pass, then
// the order given). Throws qv::Error for a rack over kMaxRankedRack tiles.
std::vector<RankedPlay> RankPlays(const std::vector<BoardPlay>& plays, std::string_view rack, const TileSet& set,
                                  const EquityContext& ctx, RankBy by = RankBy::Equity);

// A ranked play's leave (codes, in rack order), and an exchange's tiles
// given back (codes, sorted, as Exchanges lists them); `rack` as ranked.
std::string RankedLeave(const RankedPlay& r, std::string_view rack);
std::string RankedExchanged(const RankedPlay& r, std::string_view rack);

// Points of the tiles as the leave values count them (a blank 0).
int64_t RackPoints(std::string_view codes, const LeaveValues& leaves);

} // namespace qv
