#include "cli/SortedPlays.h"

#include "base/Error.h"

#include <algorithm>
#include <queue>
#include <type_traits>

namespace qv::find {

static_assert(std::is_trivially_copyable_v<RankedPlacement>, "plays go to the file as bytes");

namespace {

Error CannotWrite() { return Error("cannot write the temporary file of the sorted plays"); }

double Valued(const EquityOf& equity, const BoardPlay& play)
{
    return equity ? equity(play) : static_cast<double>(play.score);
}

} // namespace

bool RanksBefore(const RankedPlacement& a, const RankedPlacement& b, RankBy by, const PlayOrder& order)
{
    if (by == RankBy::Equity && a.equity != b.equity)
        return a.equity > b.equity;
    if (a.play.score != b.play.score)
        return a.play.score > b.play.score;
    if (a.equity != b.equity)
        return a.equity > b.equity;
    return order(a.play, b.play);
}

SortedPlays::SortedPlays(const TileSet& set, std::size_t chunk, RankBy by, EquityOf equity)
    : order_(set), chunk_(std::max<std::size_t>(chunk, 1)), by_(by), equity_(std::move(equity))
{
}

SortedPlays::~SortedPlays()
{
    if (file_)
        std::fclose(file_);
}

void SortedPlays::Add(const BoardPlay& play)
{
    if (plays_.size() == chunk_)
        Spill();
    plays_.push_back({play, Valued(equity_, play)});
    ++count_;
}

void SortedPlays::Sort()
{
    std::sort(plays_.begin(), plays_.end(),
              [this](const RankedPlacement& a, const RankedPlacement& b) { return RanksBefore(a, b, by_, order_); });
}

void SortedPlays::Spill()
{
    if (!file_ && !(file_ = std::tmpfile()))
        throw CannotWrite();
    Sort();
    if (std::fwrite(plays_.data(), sizeof(RankedPlacement), plays_.size(), file_) != plays_.size())
        throw CannotWrite();
    runs_.push_back((runs_.empty() ? 0 : runs_.back()) + plays_.size());
    plays_.clear();
}

void SortedPlays::Each(const std::function<void(const RankedPlacement&)>& take)
{
    if (runs_.empty()) {
        Sort();
        for (const RankedPlacement& p : plays_)
            take(p);
        std::vector<RankedPlacement>().swap(plays_);
        count_ = 0;
        return;
    }
    if (!plays_.empty())
        Spill();
    std::vector<RankedPlacement>().swap(plays_);
    if (std::fflush(file_) != 0)
        throw CannotWrite();
    // Each run read back a block at a time; the heap holds each run's next
    // play, the best on top.
    struct Run {
        uint64_t next, end;
        std::vector<RankedPlacement> block;
        std::size_t at = 0;
    };
    constexpr std::size_t kBlock = 4096;
    std::vector<Run> runs;
    for (std::size_t i = 0; i < runs_.size(); ++i)
        runs.push_back({i == 0 ? 0 : runs_[i - 1], runs_[i], {}, 0});
    const auto refill = [&](Run& r) {
        const std::size_t n = static_cast<std::size_t>(std::min<uint64_t>(kBlock, r.end - r.next));
        r.block.resize(n);
        r.at = 0;
        if (n == 0)
            return;
        if (fseeko(file_, static_cast<off_t>(r.next * sizeof(RankedPlacement)), SEEK_SET) != 0 ||
            std::fread(r.block.data(), sizeof(RankedPlacement), n, file_) != n)
            throw Error("cannot read the temporary file of the sorted plays");
        r.next += n;
    };
    const auto later = [&](std::size_t a, std::size_t b) {
        return RanksBefore(runs[b].block[runs[b].at], runs[a].block[runs[a].at], by_, order_);
    };
    std::priority_queue<std::size_t, std::vector<std::size_t>, decltype(later)> heap(later);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        refill(runs[i]);
        if (!runs[i].block.empty())
            heap.push(i);
    }
    while (!heap.empty()) {
        const std::size_t i = heap.top();
        heap.pop();
        Run& r = runs[i];
        take(r.block[r.at]);
        if (++r.at == r.block.size())
            refill(r);
        if (!r.block.empty())
            heap.push(i);
    }
    std::fclose(file_);
    file_ = nullptr;
    runs_.clear();
    count_ = 0;
}

TopPlays::TopPlays(std::size_t count, const TileSet& set, RankBy by, EquityOf equity)
    : count_(count), order_(set), by_(by), equity_(std::move(equity))
{
}

int64_t TopPlays::Floor() const
{
    return by_ == RankBy::Score && count_ > 0 && heap_.size() == count_ ? heap_.front().play.score : INT64_MIN;
}

void TopPlays::Add(const BoardPlay& play)
{
    if (count_ == 0)
        return;
    const RankedPlacement p{play, Valued(equity_, play)};
    const auto before = [this](const RankedPlacement& a, const RankedPlacement& b) {
        return RanksBefore(a, b, by_, order_);
    };
    if (heap_.size() < count_) {
        heap_.push_back(p);
        std::push_heap(heap_.begin(), heap_.end(), before);
    } else if (before(p, heap_.front())) {
        std::pop_heap(heap_.begin(), heap_.end(), before);
        heap_.back() = p;
        std::push_heap(heap_.begin(), heap_.end(), before);
    }
}

std::vector<RankedPlacement> TopPlays::Take()
{
    std::sort_heap(heap_.begin(), heap_.end(),
                   [this](const RankedPlacement& a, const RankedPlacement& b) { return RanksBefore(a, b, by_, order_); });
    return std::move(heap_);
}

} // namespace qv::find
