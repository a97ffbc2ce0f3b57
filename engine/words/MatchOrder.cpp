#include "engine/words/MatchOrder.h"

#include "engine/text/Collation.h"

#include <algorithm>
#include <numeric>

namespace qv {

void SortAsMatchList(std::vector<std::string_view>& words, const Collation& coll)
{
    // Answers come in list order, and most lists are in order already: a
    // comparison a word (a fraction of a key's cost) shows it, and the first
    // pair out of order ends the check.
    bool sorted = true;
    for (std::size_t i = 1; i < words.size() && sorted; ++i)
        sorted = coll.Compare(words[i - 1], words[i]) <= 0;
    if (sorted)
        return;
    struct Keyed {
        std::string key;
        std::string_view word;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(words.size());
    for (std::string_view w : words)
        keyed.push_back({coll.SortKey(w), w});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = keyed[i].word;
}

std::vector<uint32_t> RanksByCollation(const std::vector<std::string_view>& words, const Collation& coll,
                                       const StopFlag* stop)
{
    // Keys back to back in one buffer: a whole list of small strings costs
    // more in allocations than in collation.
    std::string keys;
    std::vector<std::size_t> keyEnd;
    keyEnd.reserve(words.size());
    for (std::string_view w : words) {
        if (keyEnd.size() % 4096 == 0)
            CheckStop(stop);
        keys += coll.SortKey(w);
        keyEnd.push_back(keys.size());
    }
    const auto key = [&](std::size_t i) {
        const std::size_t begin = i == 0 ? 0 : keyEnd[i - 1];
        return std::string_view(keys).substr(begin, keyEnd[i] - begin);
    };
    std::vector<uint32_t> order(words.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return key(a) < key(b); });
    std::vector<uint32_t> ranks(order.size());
    uint32_t rank = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && key(order[i - 1]) != key(order[i]))
            ++rank;
        ranks[order[i]] = rank;
    }
    return ranks;
}

} // namespace qv
