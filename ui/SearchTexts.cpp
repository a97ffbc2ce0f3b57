#include "ui/SearchTexts.h"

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

std::string FoundText(std::size_t matches)
{
    return "Found: " + std::to_string(matches) + " matches.";
}

} // namespace qv
