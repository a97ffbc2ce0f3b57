#pragma once
#include "engine/board/Board.h"
#include "engine/board/BoardLayout.h"
#include "engine/board/BoardSolver.h"
#include "engine/equity/LeaveValues.h"

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class TileSet;

// How a player picks its move: the highest score, or the highest equity by
// a table or the fallback (leaves).
struct Player {
    enum class Kind : uint8_t { Score, Equity };
    Kind kind = Kind::Score;
    const LeaveValues* leaves = nullptr; // Equity only
};

// What a finished game gives.
struct GameResult {
    std::array<int64_t, 2> score{}; // by seat: 0 moved first
    int32_t turns = 0;
};

// Hears every rack a player moved from while the bag held tiles, with the
// equity of the move it chose (leave generation records these).
class RackObserver {
public:
    virtual ~RackObserver() = default;
    virtual void Rack(std::string_view rack, double equity) = 0;
};

// Plays whole games on one thread, its buffers kept from game to game.
//
// The rules: each player draws to a full rack from a shuffled full bag;
// each turn a player places tiles, exchanges (when the set's rule allows
// it for the bag), or passes. The game ends when a player uses the last
// tile of the rack with the bag empty (that player gains the opponent's
// rack points, the opponent loses them), or after six scoreless turns in a
// row (each loses the points of the own rack).
class GamePlayer {
public:
    // points: each code's points as the board scores them. The set must
    // have counts.
    GamePlayer(const BoardSolver& solver, const BoardLayout& layout, const TileSet& set,
               const std::array<int64_t, 256>& points);

    // One game: seat 0 moves first. The bag is shuffled from seed, and
    // tiles given back in exchanges are mixed in from the same seed, so two
    // games of one seed draw the same tiles until their moves differ.
    GameResult Play(const Player& first, const Player& second, uint64_t seed, RackObserver* observer = nullptr);

    // The move a player makes, as the game would (for tests).
    struct Move {
        enum class Kind : uint8_t { Place, Exchange, Pass };
        Kind kind = Kind::Pass;
        BoardPlay play;
        std::string exchanged;
        int64_t score = 0;
        double equity = 0;
    };
    Move Choose(const Player& player, const Board& board, std::string_view rack, int32_t bag,
                int64_t opponentRackPoints);

private:
    int64_t RackPoints(std::string_view rack) const;

    const BoardSolver& solver_;
    const BoardLayout& layout_;
    const TileSet& set_;
    std::array<int64_t, 256> points_;
    std::string fullBag_;
    std::vector<BoardPlay> plays_;
    std::string leave_;
    Board board_;
};

// A well-mixed 64-bit seed from a run's seed and an index (a pair of
// games, a game): each gets its own, whatever thread plays it.
uint64_t MixSeed(uint64_t seed, uint64_t index);

} // namespace qv
