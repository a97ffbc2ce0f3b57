#pragma once
#include "engine/text/Progress.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Collation;
class SearchIndex;

// The order of the match list in its sorted mode: ascending by collation key,
// words with equal keys (equal but for case, say) in the order they came.
void SortAsMatchList(std::vector<std::string_view>& words, const Collation& coll);

// Each word's rank in collation order: equal keys, equal ranks. stop: see
// StopFlag.
std::vector<uint32_t> RanksByCollation(const std::vector<std::string_view>& words, const Collation& coll,
                                       const StopFlag* stop = nullptr);

// Every word of an index ranked by collation key once, so that many results
// of the same list sort by comparing numbers. Sort gives what SortAsMatchList
// gives for the same words.
class CollationRanks {
public:
    CollationRanks(const SearchIndex& index, const Collation& coll);
    // The words must be views into the index's text, as its walks give them;
    // a word from elsewhere is ranked by its key.
    void Sort(std::vector<std::string_view>& words) const;
    std::size_t ExtraBytes() const;

private:
    const Collation& coll_;
    const std::string* text_;
    std::vector<uint32_t> offsets_; // ascending: each word's start in the text
    // For each block of kBlock bytes of the text, the first word starting in
    // it or after: a word's place is found in a step or two rather than by
    // bisection, which missed the cache at every step.
    static constexpr unsigned kBlockBits = 5;
    std::vector<uint32_t> blocks_;
    std::vector<uint32_t> ranks_;   // equal keys, equal ranks
};

} // namespace qv
