#include "engine/equity/Equity.h"

#include "engine/tiles/TileSet.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace qv {

int64_t RackPoints(std::string_view codes, const LeaveValues& leaves)
{
    int64_t sum = 0;
    for (char c : codes)
        if (c != '#')
            sum += leaves.Points(c);
    return sum;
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

void LeaveAfter(const BoardPlay& play, std::string_view rack, std::string& out)
{
    out.assign(rack.begin(), rack.end());
    for (int i = 0; i < play.length; ++i) {
        if (!(play.placed >> i & 1u))
            continue;
        const char tile = (play.blanks >> i & 1u) ? '#' : play.codes[static_cast<std::size_t>(i)];
        const std::size_t at = out.find(tile);
        if (at != std::string::npos)
            out.erase(at, 1);
    }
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
    LeaveAfter(play, rack_, leave);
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

// A double as a whole number that orders as the double does, best (the
// highest) first.
uint64_t Descending(double d)
{
    if (d == 0)
        d = 0; // -0 and 0 alike
    uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    bits = bits >> 63 ? ~bits : bits | (uint64_t{1} << 63); // ascending
    return ~bits;
}

struct Key {
    uint64_t first;
    uint32_t index;
};

// Stable, by `first`: a byte a pass, the passes where every key has the
// same byte skipped (scores are small numbers, so most are).
void RadixSort(std::vector<Key>& keys)
{
    std::vector<Key> other(keys.size());
    uint64_t differ = 0;
    for (const Key& k : keys)
        differ |= k.first ^ keys[0].first;
    for (int shift = 0; shift < 64; shift += 8) {
        if (((differ >> shift) & 0xFF) == 0)
            continue;
        std::array<uint32_t, 257> at{};
        for (const Key& k : keys)
            ++at[((k.first >> shift) & 0xFF) + 1];
        for (std::size_t b = 1; b < at.size(); ++b)
            at[b] += at[b - 1];
        for (const Key& k : keys)
            other[at[(k.first >> shift) & 0xFF]++] = k;
        keys.swap(other);
    }
}

} // namespace

std::vector<RankedPlay> RankPlays(const std::vector<BoardPlay>& plays, std::string_view rack, const TileSet& set,
                                  const EquityContext& ctx, RankBy by)
{
    // Every candidate valued first (index: the plays, then the exchanges,
    // then the pass, which is also the order of their kinds), sorted by
    // number, and only then made into RankedPlays, each once.
    const int32_t most = ctx.bag > 0 ? set.MaxExchange(ctx.bag, static_cast<int32_t>(rack.size())) : 0;
    std::vector<std::string> exchanges = Exchanges(rack, most);
    const std::size_t count = plays.size() + exchanges.size() + 1;
    std::vector<double> equity(count), value(count);
    // A candidate's leave: its rack places, or (rarely) its own string.
    constexpr uint32_t kOwn = uint32_t{1} << 31;
    std::vector<uint32_t> places(count);
    std::vector<std::string> own;
    // Many plays keep the same tiles (the same word elsewhere, a blank on
    // another square): a leave is valued once per set of rack places.
    LeaveCache cache(rack, ctx);
    double part = 0;
    const auto add = [&](std::size_t i, uint32_t p, const auto& slow) {
        if (p != LeaveCache::kNotCached) {
            places[i] = p;
            cache.Valued(p, value[i], part);
        } else {
            places[i] = kOwn | static_cast<uint32_t>(own.size());
            own.emplace_back();
            slow(own.back());
        }
    };
    for (std::size_t i = 0; i < plays.size(); ++i) {
        add(i, cache.Places(plays[i]), [&](std::string& leave) { cache.Leave(plays[i], leave, value[i], part); });
        equity[i] = static_cast<double>(plays[i].score) + part;
    }
    for (std::size_t e = 0; e < exchanges.size(); ++e) {
        const std::size_t i = plays.size() + e;
        add(i, cache.Places(exchanges[e]), [&](std::string& leave) { cache.Without(exchanges[e], leave, value[i], part); });
        equity[i] = part;
    }
    {
        const std::size_t i = count - 1;
        places[i] = kOwn | static_cast<uint32_t>(own.size());
        own.emplace_back(rack);
        value[i] = ctx.leaves && ctx.bag > 0 ? ctx.leaves->Value(own.back()) : 0;
        equity[i] = PlayEquity(0, own.back(), ctx);
    }
    const auto score = [&plays](std::size_t i) { return i < plays.size() ? plays[i].score : int64_t{0}; };

    std::vector<Key> keys(count);
    for (uint32_t i = 0; i < count; ++i)
        keys[i] = {Descending(by == RankBy::Equity ? equity[i] : static_cast<double>(score(i))), i};
    RadixSort(keys);
    // Runs of the same first key, by the other key; the index (the kind,
    // then the order given) last, as the radix sort left them.
    for (std::size_t lo = 0; lo < count;) {
        std::size_t hi = lo + 1;
        while (hi < count && keys[hi].first == keys[lo].first)
            ++hi;
        if (hi - lo > 1)
            std::stable_sort(keys.begin() + static_cast<std::ptrdiff_t>(lo),
                             keys.begin() + static_cast<std::ptrdiff_t>(hi), [&](const Key& a, const Key& b) {
                                 const double sa = by == RankBy::Equity ? static_cast<double>(score(a.index))
                                                                        : equity[a.index];
                                 const double sb = by == RankBy::Equity ? static_cast<double>(score(b.index))
                                                                        : equity[b.index];
                                 return sa > sb;
                             });
        lo = hi;
    }

    std::vector<RankedPlay> out(count);
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t i = keys[k].index;
        RankedPlay& r = out[k];
        r.kind = i < plays.size() ? PlayKind::Place : i + 1 < count ? PlayKind::Exchange : PlayKind::Pass;
        r.play = i < plays.size() ? i : 0;
        r.score = score(i);
        if (r.kind == PlayKind::Exchange)
            r.exchanged = std::move(exchanges[i - plays.size()]);
        if (places[i] & kOwn)
            r.leave = std::move(own[places[i] & ~kOwn]);
        else
            cache.LeaveOf(places[i], r.leave);
        r.leaveValue = value[i];
        r.equity = equity[i];
    }
    return out;
}

} // namespace qv
