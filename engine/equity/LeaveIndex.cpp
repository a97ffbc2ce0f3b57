#include "engine/equity/LeaveIndex.h"

#include "base/Error.h"
#include "engine/tiles/TileSet.h"

#include <algorithm>

namespace qv {

namespace {
constexpr int kR = LeaveIndex::kMaxLeave + 1;
}

LeaveIndex::LeaveIndex(const TileSet& set)
{
    if (!set.HasCounts())
        throw Error("the tile set " + set.EnglishName() + " gives no tile counts: it has no leave values");
    kindOf_.fill(kNoKind);
    for (std::size_t t = 0; t < set.Tiles().size(); ++t) {
        kindOf_[static_cast<unsigned char>(set.CodeOf(t))] = static_cast<int32_t>(codeOf_.size());
        codeOf_.push_back(set.CodeOf(t));
        count_.push_back(std::min(set.Tiles()[t].count, int32_t{kMaxLeave}));
    }
    kindOf_[static_cast<unsigned char>('#')] = static_cast<int32_t>(codeOf_.size());
    codeOf_.push_back('#');
    count_.push_back(std::min(set.Blanks(), int32_t{kMaxLeave}));
    kinds_ = static_cast<int32_t>(codeOf_.size());

    const auto k = static_cast<std::size_t>(kinds_);
    ways_.assign((k + 1) * kR, 0);
    ways_[k * kR] = 1;
    for (std::size_t i = k; i-- > 0;)
        for (int r = 0; r < kR; ++r) {
            uint64_t sum = 0;
            for (int m = 0; m <= std::min(count_[i], int32_t{r}); ++m)
                sum += ways_[(i + 1) * kR + static_cast<std::size_t>(r - m)];
            ways_[i * kR + static_cast<std::size_t>(r)] = sum;
        }
    uint64_t total = 0;
    for (int n = 1; n <= kMaxLeave; ++n) {
        offset_[static_cast<std::size_t>(n)] = static_cast<uint32_t>(std::min<uint64_t>(total, UINT32_MAX));
        total += ways_[static_cast<std::size_t>(n)];
        if (total > kMaxLeaves)
            throw Error("the tile set " + set.EnglishName() + " has too many leaves for a table (more than " +
                        std::to_string(kMaxLeaves) + ")");
    }
    offset_[kMaxLeave + 1] = static_cast<uint32_t>(total);
    size_ = static_cast<uint32_t>(total);
    before_.assign(k * kR * kR, 0);
    for (std::size_t i = 0; i < k; ++i)
        for (int r = 0; r < kR; ++r) {
            uint64_t sum = 0;
            for (int m = 0; m < kR; ++m) {
                before_[(i * kR + static_cast<std::size_t>(r)) * kR + static_cast<std::size_t>(m)] =
                    static_cast<uint32_t>(sum);
                if (m <= r)
                    sum += ways_[(i + 1) * kR + static_cast<std::size_t>(r - m)];
            }
        }
}

uint32_t LeaveIndex::RankSorted(const uint8_t* kinds, int n) const
{
    if (n < 1 || n > kMaxLeave)
        return kNone;
    uint32_t rank = offset_[static_cast<std::size_t>(n)];
    int r = n;
    for (int i = 0; i < n;) {
        const uint8_t kind = kinds[i];
        int m = 1;
        while (i + m < n && kinds[i + m] == kind)
            ++m;
        if (m > count_[kind])
            return kNone;
        rank += before_[(static_cast<std::size_t>(kind) * kR + static_cast<std::size_t>(r)) * kR +
                        static_cast<std::size_t>(m)];
        r -= m;
        i += m;
    }
    return rank;
}

uint32_t LeaveIndex::Rank(std::string_view codes) const
{
    const int n = static_cast<int>(codes.size());
    if (n < 1 || n > kMaxLeave)
        return kNone;
    uint8_t kinds[kMaxLeave];
    for (int i = 0; i < n; ++i) {
        const int32_t kind = kindOf_[static_cast<unsigned char>(codes[static_cast<std::size_t>(i)])];
        if (kind == kNoKind)
            return kNone;
        // Insertion: a leave is a handful of tiles.
        int j = i;
        while (j > 0 && kinds[j - 1] > kind) {
            kinds[j] = kinds[j - 1];
            --j;
        }
        kinds[j] = static_cast<uint8_t>(kind);
    }
    return RankSorted(kinds, n);
}

int LeaveIndex::SizeOf(uint32_t rank) const
{
    int n = 1;
    while (n < kMaxLeave && rank >= offset_[static_cast<std::size_t>(n + 1)])
        ++n;
    return n;
}

std::string LeaveIndex::LeaveOf(uint32_t rank) const
{
    std::string out;
    if (rank >= size_)
        return out;
    const int n = SizeOf(rank);
    uint64_t rest = rank - offset_[static_cast<std::size_t>(n)];
    int r = n;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kinds_) && r > 0; ++i) {
        for (int m = 0; m <= std::min(count_[i], int32_t{r}); ++m) {
            const uint64_t w = ways_[(i + 1) * kR + static_cast<std::size_t>(r - m)];
            if (rest < w) {
                out.append(static_cast<std::size_t>(m), codeOf_[i]);
                r -= m;
                break;
            }
            rest -= w;
        }
    }
    return out;
}

} // namespace qv
