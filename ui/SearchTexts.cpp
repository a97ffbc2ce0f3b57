#include "ui/SearchTexts.h"

#include <algorithm>
#include <cstdint>

namespace qv {

std::string ElapsedTimeText(int64_t ms)
{
    return "Time: " + std::to_string((ms / 60000) % 60) + " (m.) " + std::to_string((ms / 1000) % 60) +
           " (s.) " + std::to_string(ms % 1000) + " (ms.)";
}

std::string MatchCountsStatus(std::size_t matches, std::size_t perfect)
{
    return "Matches: " + std::to_string(matches) + " Perfect: " + std::to_string(perfect);
}

std::string ProgressText(const std::string& what, std::size_t done, std::size_t total)
{
    std::size_t percent = 100;
    if (done < total) {
        // done * 100 must not wrap, whatever the size.
        percent = total <= SIZE_MAX / 100 ? done * 100 / total : done / (total / 100);
        percent = std::min<std::size_t>(percent, 99);
    }
    return what + " " + std::to_string(percent) + "%";
}

std::string FoundText(std::size_t matches)
{
    return "Found: " + std::to_string(matches) + " matches.";
}

} // namespace qv
