#pragma once
#include "engine/text/Progress.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Collation;

// The order of the match list in its sorted mode: ascending by collation key,
// words with equal keys (equal but for case, say) in the order they came.
void SortAsMatchList(std::vector<std::string_view>& words, const Collation& coll);

// Each word's rank in collation order: equal keys, equal ranks. stop: see
// StopFlag.
std::vector<uint32_t> RanksByCollation(const std::vector<std::string_view>& words, const Collation& coll,
                                       const StopFlag* stop = nullptr);

} // namespace qv
