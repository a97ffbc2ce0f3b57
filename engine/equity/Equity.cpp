#include "engine/equity/Equity.h"

#include "base/Error.h"
#include "engine/board/Unseen.h"
#include "engine/tiles/TileSet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numeric>
#include <unordered_map>

namespace qv {

int64_t RackPoints(std::string_view codes, const LeaveValues& leaves)
{
    int64_t sum = 0;
    for (char c : codes)
        if (c != '#')
            sum += leaves.Points(c);
    return sum;
}

EquityContext PositionContext(const LeaveValues& leaves, const UnseenTiles* unseen, const TileSet& set,
                              int32_t rackSize)
{
    EquityContext ctx;
    ctx.leaves = &leaves;
    ctx.rackSize = rackSize;
    if (!unseen) {
        ctx.bag = rackSize + 1;
        ctx.bagKnown = false;
        return ctx;
    }
    ctx.bag = unseen->bag;
    for (std::size_t t = 0; t < unseen->counts.size(); ++t)
        ctx.opponentRackPoints += unseen->counts[t] * leaves.Points(set.CodeOf(t));
    return ctx;
}

double PlayEquity(int64_t score, std::string_view leave, const EquityContext& ctx)
{
    const auto s = static_cast<double>(score);
    if (!ctx.leaves)
        return s;
    if (ctx.bag > 0)
        return s + ctx.leaves->Value(leave);
    if (leave.empty())
        return s + 2.0 * static_cast<double>(ctx.opponentRackPoints);
    return s - 10.0 - 2.0 * static_cast<double>(RackPoints(leave, *ctx.leaves));
}

LeaveCache::LeaveCache(std::string_view rack, const EquityContext& ctx) : rack_(rack), ctx_(ctx)
{
    if (rack_.size() <= kMaxCached)
        known_.assign(std::size_t{1} << rack_.size(), 0);
}

uint32_t LeaveCache::Places(const BoardPlay& play) const
{
    std::array<char, kMaxBoardSize> placed{};
    std::size_t n = 0;
    for (int i = 0; i < play.length; ++i)
        if (play.placed >> i & 1u)
            placed[n++] = (play.blanks >> i & 1u) ? '#' : play.codes[static_cast<std::size_t>(i)];
    return Places(std::string_view(placed.data(), n));
}

uint32_t LeaveCache::Places(std::string_view taken) const
{
    // Each tile takes the first free place of its tile on the rack: the
    // same tiles taken give the same places.
    if (known_.empty())
        return kNotCached;
    uint32_t mask = 0;
    for (char tile : taken) {
        std::size_t k = 0;
        while (k < rack_.size() && ((mask >> k & 1u) || rack_[k] != tile))
            ++k;
        if (k == rack_.size())
            return kNotCached;
        mask |= 1u << k;
    }
    return mask;
}

void LeaveCache::LeaveOf(uint32_t places, std::string& leave) const
{
    leave.clear();
    for (std::size_t k = 0; k < rack_.size(); ++k)
        if (!(places >> k & 1u))
            leave += rack_[k];
}

void LeaveCache::Valued(uint32_t places, double& value, double& part)
{
    if (!known_[places]) {
        known_[places] = 1;
        if (values_.empty())
            values_.resize(known_.size() * 2);
        std::string leave;
        LeaveOf(places, leave);
        values_[2 * places] = ctx_.leaves && ctx_.bag > 0 ? ctx_.leaves->Value(leave) : 0;
        values_[2 * places + 1] = PlayEquity(0, leave, ctx_);
    }
    value = values_[2 * places];
    part = values_[2 * places + 1];
}

void LeaveCache::Leave(const BoardPlay& play, std::string& leave, double& value, double& part)
{
    const uint32_t places = Places(play);
    if (places != kNotCached) {
        LeaveOf(places, leave);
        Valued(places, value, part);
        return;
    }
    PlayLeave(play, rack_, leave);
    value = ctx_.leaves && ctx_.bag > 0 ? ctx_.leaves->Value(leave) : 0;
    part = PlayEquity(0, leave, ctx_);
}

void LeaveCache::Without(std::string_view taken, std::string& leave, double& value, double& part)
{
    const uint32_t places = Places(taken);
    if (places != kNotCached) {
        LeaveOf(places, leave);
        Valued(places, value, part);
        return;
    }
    leave.assign(rack_.begin(), rack_.end());
    for (char c : taken)
        if (const std::size_t at = leave.find(c); at != std::string::npos)
            leave.erase(at, 1);
    value = ctx_.leaves && ctx_.bag > 0 ? ctx_.leaves->Value(leave) : 0;
    part = PlayEquity(0, leave, ctx_);
}

std::vector<std::string> Exchanges(std::string_view rack, int32_t most)
{
    std::string sorted(rack);
    std::sort(sorted.begin(), sorted.end());
    // Each distinct tile with its copies; every choice of how many of each.
    std::vector<std::pair<char, int>> kinds;
    for (char c : sorted) {
        if (!kinds.empty() && kinds.back().first == c)
            ++kinds.back().second;
        else
            kinds.emplace_back(c, 1);
    }
    std::vector<std::string> out;
    std::vector<int> take(kinds.size(), 0);
    while (true) {
        std::size_t i = 0;
        while (i < kinds.size() && take[i] == kinds[i].second)
            take[i++] = 0;
        if (i == kinds.size())
            break;
        ++take[i];
        std::string ex;
        for (std::size_t k = 0; k < kinds.size(); ++k)
            ex.append(static_cast<std::size_t>(take[k]), kinds[k].first);
        if (static_cast<int32_t>(ex.size()) <= most)
            out.push_back(std::move(ex));
    }
    std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return out;
}

namespace {

// The rack places `play` takes: each placed tile the first free place of
// its tile (a placed blank a '#'), a tile not on the rack taking none, as
// PlayLeave takes them.
uint32_t TakenBy(const BoardPlay& play, const std::array<uint32_t, 256>& placesOf)
{
    uint32_t taken = 0;
    for (uint32_t rest = play.placed; rest; rest &= rest - 1) {
        const int i = __builtin_ctz(rest);
        const char tile = (play.blanks >> i & 1u) ? '#' : play.codes[static_cast<std::size_t>(i)];
        const uint32_t free = placesOf[static_cast<unsigned char>(tile)] & ~taken;
        taken |= free & (0u - free);
    }
    return taken;
}

uint32_t TakenBy(std::string_view tiles, const std::array<uint32_t, 256>& placesOf)
{
    uint32_t taken = 0;
    for (char tile : tiles) {
        const uint32_t free = placesOf[static_cast<unsigned char>(tile)] & ~taken;
        taken |= free & (0u - free);
    }
    return taken;
}

void Kept(uint32_t taken, std::string_view rack, std::string& out)
{
    out.clear();
    for (std::size_t k = 0; k < rack.size(); ++k)
        if (!(taken >> k & 1u))
            out += rack[k];
}

// The distinct exchanges of 1 to `most` tiles as rack places (a tile's
// copies taken from its first place on), in Exchanges' order; no string
// for the usual rack, Exchanges' own for a long one.
std::vector<uint32_t> ExchangePlaces(std::string_view rack, int32_t most, const std::array<uint32_t, 256>& placesOf)
{
    std::vector<uint32_t> out;
    constexpr int32_t kPacked = 7; // tiles whose codes a key holds
    if (rack.size() > 12 || most > kPacked) {
        for (const std::string& ex : Exchanges(rack, most))
            out.push_back(TakenBy(ex, placesOf));
        return out;
    }
    // Key: the tile count, then the codes sorted, a byte each, as a
    // string compares them (unsigned).
    std::vector<std::pair<uint64_t, uint32_t>> keyed;
    const uint32_t all = (uint32_t{1} << rack.size()) - 1;
    for (uint32_t m = 1; m <= all; ++m) {
        const int n = __builtin_popcount(m);
        if (n > most)
            continue;
        std::array<unsigned char, kPacked> codes{};
        int got = 0;
        bool first = true; // every copy before one taken is taken too
        for (uint32_t rest = m; rest && first; rest &= rest - 1) {
            const int k = __builtin_ctz(rest);
            const auto c = static_cast<unsigned char>(rack[static_cast<std::size_t>(k)]);
            first = (placesOf[c] & ((uint32_t{1} << k) - 1) & ~m) == 0;
            int at = got++;
            for (; at > 0 && codes[static_cast<std::size_t>(at - 1)] > c; --at)
                codes[static_cast<std::size_t>(at)] = codes[static_cast<std::size_t>(at - 1)];
            codes[static_cast<std::size_t>(at)] = c;
        }
        if (!first)
            continue;
        uint64_t key = static_cast<uint64_t>(n) << 56;
        for (int k = 0; k < n; ++k)
            key |= static_cast<uint64_t>(codes[static_cast<std::size_t>(k)]) << (8 * (6 - k));
        keyed.emplace_back(key, m);
    }
    std::sort(keyed.begin(), keyed.end());
    out.reserve(keyed.size());
    for (const auto& [key, m] : keyed)
        out.push_back(m);
    return out;
}

// Pairs best first: counted into buckets by the whole part of their first
// key (equity or score), which orders as the key does, then each bucket,
// a few pairs, sorted whole; a plain sort when the keys spread too wide.
template <typename Pair, typename Before>
void SortPairs(std::vector<Pair>& pairs, bool byEquity, const Before& before)
{
    if (pairs.size() < 64) {
        std::sort(pairs.begin(), pairs.end(), before);
        return;
    }
    const auto key = [byEquity](const Pair& p) {
        return byEquity ? std::floor(p.equity) : static_cast<double>(p.score);
    };
    double low = key(pairs[0]), high = low;
    for (const Pair& p : pairs) {
        low = std::min(low, key(p));
        high = std::max(high, key(p));
    }
    if (!std::isfinite(low) || !std::isfinite(high) || high - low > 4.0 * static_cast<double>(pairs.size())) {
        std::sort(pairs.begin(), pairs.end(), before);
        return;
    }
    // Bucket 0 the highest key.
    const auto bucket = [&](const Pair& p) { return static_cast<std::size_t>(high - key(p)); };
    std::vector<uint32_t> at(static_cast<std::size_t>(high - low) + 2, 0);
    for (const Pair& p : pairs)
        ++at[bucket(p) + 1];
    for (std::size_t b = 1; b < at.size(); ++b)
        at[b] += at[b - 1];
    std::vector<Pair> sorted(pairs.size());
    for (const Pair& p : pairs)
        sorted[at[bucket(p)]++] = p;
    // at[b] is now where bucket b ends.
    uint32_t from = 0;
    for (std::size_t b = 0; b + 1 < at.size(); ++b) {
        if (at[b] - from > 1)
            std::sort(sorted.begin() + from, sorted.begin() + at[b], before);
        from = at[b];
    }
    pairs.swap(sorted);
}

} // namespace

std::string RankedLeave(const RankedPlay& r, std::string_view rack)
{
    std::string out;
    Kept(r.taken, rack, out);
    return out;
}

std::string RankedExchanged(const RankedPlay& r, std::string_view rack)
{
    std::string out;
    Kept(~r.taken, rack, out);
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<RankedPlay> RankPlays(const std::vector<BoardPlay>& plays, std::string_view rack, const TileSet& set,
                                  const EquityContext& ctx, RankBy by)
{
    if (rack.size() > kMaxRankedRack)
        throw Error("a rack of more than " + std::to_string(kMaxRankedRack) + " tiles cannot be ranked");
    // Every candidate (the plays, then the exchanges, then the pass: the
    // order of their kinds too) is a score and the rack places it takes;
    // no string is made for any of them.
    const int32_t most =
        ctx.bag > 0 && ctx.bagKnown ? set.MaxExchange(ctx.bag, static_cast<int32_t>(rack.size())) : 0;
    std::array<uint32_t, 256> placesOf{};
    for (std::size_t k = 0; k < rack.size(); ++k)
        placesOf[static_cast<unsigned char>(rack[k])] |= uint32_t{1} << k;
    const std::vector<uint32_t> exchanges = ExchangePlaces(rack, most, placesOf);
    const std::size_t count = plays.size() + exchanges.size() + 1;
    std::vector<uint32_t> taken(count);
    for (std::size_t i = 0; i < plays.size(); ++i)
        taken[i] = TakenBy(plays[i], placesOf);
    std::copy(exchanges.begin(), exchanges.end(), taken.begin() + static_cast<std::ptrdiff_t>(plays.size()));
    taken[count - 1] = 0; // the pass keeps the rack
    const auto score = [&plays](std::size_t i) { return i < plays.size() ? plays[i].score : int64_t{0}; };

    // The few distinct leaves (one per set of places taken), each valued
    // once: `leafOf` numbers them as first met (a table by the places for
    // a rack of usual size, a map past it).
    constexpr std::size_t kTabled = 12;
    std::vector<uint32_t> leafOf(rack.size() <= kTabled ? std::size_t{1} << rack.size() : 0, UINT32_MAX);
    std::unordered_map<uint32_t, uint32_t> leafMap;
    std::vector<double> leafValue, leafPart;
    std::vector<uint32_t> leaf(count);
    int64_t low = INT64_MAX, high = INT64_MIN;
    std::string kept;
    for (std::size_t i = 0; i < count; ++i) {
        uint32_t& id = leafOf.empty() ? leafMap.try_emplace(taken[i], UINT32_MAX).first->second : leafOf[taken[i]];
        if (id == UINT32_MAX) {
            id = static_cast<uint32_t>(leafValue.size());
            Kept(taken[i], rack, kept);
            if (ctx.leaves && ctx.bag > 0) {
                // PlayEquity's own sum, the table read once.
                leafValue.push_back(ctx.leaves->Value(kept));
                leafPart.push_back(0.0 + leafValue.back());
            } else {
                leafValue.push_back(0);
                leafPart.push_back(PlayEquity(0, kept, ctx));
            }
        }
        leaf[i] = id;
        low = std::min(low, score(i));
        high = std::max(high, score(i));
    }
    const auto equityOf = [&](int64_t s, uint32_t id) { return static_cast<double>(s) + leafPart[id]; };
    const auto before = [&](int64_t sa, uint32_t a, int64_t sb, uint32_t b) {
        const double ea = equityOf(sa, a), eb = equityOf(sb, b);
        if (by == RankBy::Equity)
            return ea != eb ? ea > eb : sa > sb;
        return sa != sb ? sa > sb : ea > eb;
    };

    std::vector<uint32_t> order(count);
    const auto leaves = static_cast<uint64_t>(leafValue.size());
    const uint64_t span = static_cast<uint64_t>(high - low) + 1;
    if (span <= (uint64_t{1} << 24) / leaves) {
        // A play's rank depends on its score and its leaf alone, and there
        // are few such pairs: the pairs are sorted, and the candidates
        // counted into their pair's place, in the order given.
        struct Pair {
            double equity;
            int64_t score;
            uint32_t at; // into pairAt
        };
        std::vector<uint32_t> pairAt(span * leaves, UINT32_MAX);
        std::vector<Pair> pairs;
        for (std::size_t i = 0; i < count; ++i) {
            const uint64_t p = static_cast<uint64_t>(score(i) - low) * leaves + leaf[i];
            if (pairAt[p] == UINT32_MAX) {
                pairAt[p] = 0;
                pairs.push_back({equityOf(score(i), leaf[i]), score(i), static_cast<uint32_t>(p)});
            }
        }
        const auto pairBefore = [by](const Pair& a, const Pair& b) {
            if (by == RankBy::Equity)
                return a.equity != b.equity ? a.equity > b.equity : a.score > b.score;
            return a.score != b.score ? a.score > b.score : a.equity > b.equity;
        };
        SortPairs(pairs, by == RankBy::Equity, pairBefore);
        // Pairs that tie share a rank; the first place of each rank.
        std::vector<uint32_t> at(pairs.size() + 1, 0);
        uint32_t rank = 0;
        for (std::size_t k = 0; k < pairs.size(); ++k) {
            if (k && pairBefore(pairs[k - 1], pairs[k]))
                ++rank;
            pairAt[pairs[k].at] = rank;
        }
        std::vector<uint32_t> rankOf(count);
        for (std::size_t i = 0; i < count; ++i) {
            rankOf[i] = pairAt[static_cast<uint64_t>(score(i) - low) * leaves + leaf[i]];
            ++at[rankOf[i] + 1];
        }
        for (std::size_t r = 1; r < at.size(); ++r)
            at[r] += at[r - 1];
        for (uint32_t i = 0; i < count; ++i)
            order[at[rankOf[i]]++] = i;
    } else {
        std::iota(order.begin(), order.end(), 0u);
        std::stable_sort(order.begin(), order.end(),
                         [&](uint32_t a, uint32_t b) { return before(score(a), leaf[a], score(b), leaf[b]); });
    }

    std::vector<RankedPlay> out(count);
    for (std::size_t k = 0; k < count; ++k) {
        const uint32_t i = order[k];
        RankedPlay& r = out[k];
        r.kind = i < plays.size() ? PlayKind::Place : i + 1 < count ? PlayKind::Exchange : PlayKind::Pass;
        r.play = i < plays.size() ? i : 0;
        r.score = score(i);
        r.taken = taken[i];
        r.leaveValue = leafValue[leaf[i]];
        r.equity = equityOf(r.score, leaf[i]);
    }
    return out;
}

} // namespace qv
