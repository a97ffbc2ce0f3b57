#include "engine/equity/Equity.h"

#include "engine/tiles/TileSet.h"

#include <algorithm>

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

std::vector<RankedPlay> RankPlays(const std::vector<BoardPlay>& plays, std::string_view rack, const TileSet& set,
                                  const EquityContext& ctx, RankBy by)
{
    std::vector<RankedPlay> out;
    out.reserve(plays.size() + 130);
    for (std::size_t i = 0; i < plays.size(); ++i) {
        RankedPlay r;
        r.play = i;
        r.score = plays[i].score;
        LeaveAfter(plays[i], rack, r.leave);
        r.leaveValue = ctx.leaves && ctx.bag > 0 ? ctx.leaves->Value(r.leave) : 0;
        r.equity = PlayEquity(r.score, r.leave, ctx);
        out.push_back(std::move(r));
    }
    const int32_t most = ctx.bag > 0 ? set.MaxExchange(ctx.bag, static_cast<int32_t>(rack.size())) : 0;
    for (std::string& ex : Exchanges(rack, most)) {
        RankedPlay r;
        r.kind = PlayKind::Exchange;
        r.leave.assign(rack.begin(), rack.end());
        for (char c : ex)
            r.leave.erase(r.leave.find(c), 1);
        r.exchanged = std::move(ex);
        r.leaveValue = ctx.leaves ? ctx.leaves->Value(r.leave) : 0;
        r.equity = PlayEquity(0, r.leave, ctx);
        out.push_back(std::move(r));
    }
    RankedPlay pass;
    pass.kind = PlayKind::Pass;
    pass.leave.assign(rack.begin(), rack.end());
    pass.leaveValue = ctx.leaves && ctx.bag > 0 ? ctx.leaves->Value(pass.leave) : 0;
    pass.equity = PlayEquity(0, pass.leave, ctx);
    out.push_back(std::move(pass));

    // The keys sorted on their own, then the plays moved once: cheaper than
    // moving the plays through a stable sort.
    struct Key {
        double first, second;
        uint32_t kind, index;
    };
    std::vector<Key> keys(out.size());
    for (uint32_t i = 0; i < keys.size(); ++i) {
        const RankedPlay& r = out[i];
        const auto score = static_cast<double>(r.score);
        keys[i] = {by == RankBy::Equity ? r.equity : score, by == RankBy::Equity ? score : r.equity,
                   static_cast<uint32_t>(r.kind), i};
    }
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.first != b.first)
            return a.first > b.first;
        if (a.second != b.second)
            return a.second > b.second;
        return a.kind != b.kind ? a.kind < b.kind : a.index < b.index;
    });
    std::vector<RankedPlay> sorted;
    sorted.reserve(out.size());
    for (const Key& k : keys)
        sorted.push_back(std::move(out[k.index]));
    return sorted;
}

} // namespace qv
