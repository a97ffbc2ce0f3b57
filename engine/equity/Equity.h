#pragma once
#include "engine/board/BoardSolver.h"
#include "engine/equity/LeaveValues.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class TileSet;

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
};

// The rule, as the field's engines value a play:
// - while the bag holds tiles, equity = score + the value of the tiles kept;
// - with the bag empty, a play that uses the whole rack goes out and earns
//   twice the opponent's rack points (they lose them, the player gains
//   them); any other play (or a pass) keeps tiles and costs
//   10 + twice their points, since the opponent may go out next.
double PlayEquity(int64_t score, std::string_view leave, const EquityContext& ctx);

// The tiles of `rack` a play leaves, into `out` (cleared): a placed blank
// takes a '#', a placed tile its code.
void LeaveAfter(const BoardPlay& play, std::string_view rack, std::string& out);

// Every distinct exchange of 1 to `most` tiles of the rack (the same tiles
// in another order are one exchange), each as the codes exchanged, sorted.
std::vector<std::string> Exchanges(std::string_view rack, int32_t most);

// One play of a ranking: a placement, an exchange or the pass.
struct RankedPlay {
    PlayKind kind = PlayKind::Place;
    std::size_t play = 0;   // Place: index into the plays ranked
    int64_t score = 0;
    std::string exchanged;  // Exchange: the tiles given back (codes)
    std::string leave;      // the tiles kept (codes, in rack order)
    double leaveValue = 0;
    double equity = 0;
};

// The placements, the exchanges the bag allows (set.MaxExchange) and the
// pass, each with its leave and equity, best first by `by` (ties: equity or
// score, then placements before exchanges before the pass, then the order
// given).
std::vector<RankedPlay> RankPlays(const std::vector<BoardPlay>& plays, std::string_view rack, const TileSet& set,
                                  const EquityContext& ctx, RankBy by = RankBy::Equity);

// Points of the tiles as the leave values count them (a blank 0).
int64_t RackPoints(std::string_view codes, const LeaveValues& leaves);

} // namespace qv
