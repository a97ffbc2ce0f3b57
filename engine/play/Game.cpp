#include "engine/play/Game.h"

#include "base/Error.h"
#include "engine/board/BoardSolver.h"
#include "engine/equity/Equity.h"
#include "engine/tiles/TileSet.h"

#include <algorithm>

namespace qv {

namespace {
// No game of real tiles comes near this; a bag of odd tiles stops here.
constexpr int32_t kMaxTurns = 400;
constexpr int kScorelessTurnsEnd = 6;
} // namespace

uint64_t MixSeed(uint64_t seed, uint64_t index)
{
    // splitmix64 of the two
    uint64_t z = seed + 0x9E3779B97F4A7C15ull * (index + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

GamePlayer::GamePlayer(const BoardSolver& solver, const BoardLayout& layout, const TileSet& set,
                       const std::array<int64_t, 256>& points)
    : solver_(solver), layout_(layout), set_(set), points_(points), board_(layout.size)
{
    if (!set.HasCounts())
        throw Error("the tile set " + set.EnglishName() + " gives no tile counts: no game can be played with it");
    for (std::size_t t = 0; t < set.Tiles().size(); ++t)
        fullBag_.append(static_cast<std::size_t>(set.Tiles()[t].count), set.CodeOf(t));
    fullBag_.append(static_cast<std::size_t>(set.Blanks()), '#');
}

int64_t GamePlayer::RackPoints(std::string_view rack) const
{
    int64_t sum = 0;
    for (char c : rack)
        if (c != '#')
            sum += points_[static_cast<unsigned char>(c)];
    return sum;
}

GamePlayer::Move GamePlayer::Choose(const Player& player, const Board& board, std::string_view rack, int32_t bag,
                                    int64_t opponentRackPoints)
{
    solver_.Generate(board, layout_, rack, plays_);
    Move best;
    const int32_t most = set_.MaxExchange(bag, static_cast<int32_t>(rack.size()));
    if (player.kind == Player::Kind::Score || !player.leaves) {
        const BoardPlay* top = nullptr;
        for (const BoardPlay& p : plays_)
            if (!top || p.score > top->score)
                top = &p;
        if (top) {
            best.kind = Move::Kind::Place;
            best.play = *top;
            best.score = top->score;
            best.equity = static_cast<double>(top->score);
        } else if (most >= static_cast<int32_t>(rack.size()) && !rack.empty()) {
            // Nothing to place: a fresh rack beats a pass.
            best.kind = Move::Kind::Exchange;
            best.exchanged.assign(rack.begin(), rack.end());
        }
        return best;
    }
    EquityContext ctx;
    ctx.leaves = player.leaves;
    ctx.bag = bag;
    ctx.opponentRackPoints = opponentRackPoints;
    ctx.rackSize = layout_.rackSize;
    best.kind = Move::Kind::Pass;
    best.equity = PlayEquity(0, rack, ctx);
    // Each set of kept tiles valued once.
    LeaveCache cache(rack, ctx);
    double value = 0, part = 0;
    for (const BoardPlay& p : plays_) {
        cache.Leave(p, leave_, value, part);
        const double e = static_cast<double>(p.score) + part;
        if (e > best.equity || (best.kind == Move::Kind::Pass && e == best.equity)) {
            best.kind = Move::Kind::Place;
            best.play = p;
            best.score = p.score;
            best.equity = e;
        }
    }
    if (most > 0) {
        for (std::string& ex : Exchanges(rack, most)) {
            cache.Without(ex, leave_, value, part);
            const double e = part;
            if (e > best.equity) {
                best.kind = Move::Kind::Exchange;
                best.exchanged = std::move(ex);
                best.score = 0;
                best.equity = e;
            }
        }
    }
    return best;
}

GameResult GamePlayer::Play(const Player& first, const Player& second, uint64_t seed, RackObserver* observer)
{
    std::mt19937_64 rng(seed);
    std::string bag = fullBag_;
    std::shuffle(bag.begin(), bag.end(), rng);
    board_ = Board(layout_.size);
    std::array<std::string, 2> racks;
    const auto draw = [&bag, this](std::string& rack) {
        while (static_cast<int32_t>(rack.size()) < layout_.rackSize && !bag.empty()) {
            rack += bag.back();
            bag.pop_back();
        }
    };
    draw(racks[0]);
    draw(racks[1]);
    const Player* players[2] = {&first, &second};
    GameResult result;
    int scoreless = 0;
    for (int seat = 0; result.turns < kMaxTurns; seat ^= 1) {
        ++result.turns;
        std::string& rack = racks[static_cast<std::size_t>(seat)];
        const auto bagSize = static_cast<int32_t>(bag.size());
        const Move move = Choose(*players[seat], board_, rack, bagSize, RackPoints(racks[static_cast<std::size_t>(seat ^ 1)]));
        if (observer && bagSize > 0 && static_cast<int32_t>(rack.size()) == layout_.rackSize)
            observer->Rack(rack, move.equity);
        if (move.kind == Move::Kind::Place) {
            ApplyPlay(move.play, board_);
            PlayLeave(move.play, rack, leave_);
            rack = leave_;
            result.score[static_cast<std::size_t>(seat)] += move.score;
            scoreless = move.score == 0 ? scoreless + 1 : 0;
            draw(rack);
            if (rack.empty()) {
                // Out: the opponent's tiles change hands.
                const int64_t left = RackPoints(racks[static_cast<std::size_t>(seat ^ 1)]);
                result.score[static_cast<std::size_t>(seat)] += left;
                result.score[static_cast<std::size_t>(seat ^ 1)] -= left;
                return result;
            }
        } else {
            if (move.kind == Move::Kind::Exchange) {
                for (char c : move.exchanged)
                    rack.erase(rack.find(c), 1);
                draw(rack);
                bag += move.exchanged;
                std::shuffle(bag.begin(), bag.end(), rng);
            }
            ++scoreless;
        }
        if (scoreless >= kScorelessTurnsEnd)
            break;
    }
    for (std::size_t s = 0; s < 2; ++s)
        result.score[s] -= RackPoints(racks[s]);
    return result;
}

} // namespace qv
