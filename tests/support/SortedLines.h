#pragma once
// Lines sorted the way the word list sorts its own: for tests that check a
// list against separate lines, and the sort's limits on small offset types.
#include "engine/text/Collation.h"
#include "engine/text/KeySort.h"
#include "engine/text/Progress.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qvtest {

// Throws as SortOrderByKeys does, the lines left as they were.
template <typename Offset>
void SortByKeys(std::vector<std::string>& lines, const qv::Collation& coll)
{
    const qv::Progress none;
    qv::ProgressTicker ticker(none, lines.size());
    const std::vector<qv::detail::SortItem> order = qv::detail::SortOrderByKeys<Offset>(
        lines.size(), [&](std::size_t i) -> std::string_view { return lines[i]; }, coll, ticker);
    std::vector<std::string> sorted;
    sorted.reserve(lines.size());
    for (const qv::detail::SortItem& item : order)
        sorted.push_back(std::move(lines[item.index]));
    lines = std::move(sorted);
}

} // namespace qvtest
