#include "ui/SearchTexts.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(ElapsedTimeText, ShowsMinutesSecondsAndMillisecondsButNoHours)
{
    const struct {
        int64_t ms;
        const char* text;
    } cases[] = {
        {0, "Time: 0 (m.) 0 (s.) 0 (ms.)"},
        {999, "Time: 0 (m.) 0 (s.) 999 (ms.)"},
        {75'500, "Time: 1 (m.) 15 (s.) 500 (ms.)"},
        {3'599'999, "Time: 59 (m.) 59 (s.) 999 (ms.)"},
        {3'720'000, "Time: 2 (m.) 0 (s.) 0 (ms.)"}, // 1 h 2 min
    };
    for (const auto& c : cases)
        EXPECT_EQ(qv::ElapsedTimeText(c.ms), c.text) << c.ms;
}

TEST(SearchCounts, Texts)
{
    EXPECT_EQ(qv::MatchCountsStatus(0, 0), "Matches: 0 Perfect: 0");
    EXPECT_EQ(qv::MatchCountsStatus(1234, 56), "Matches: 1234 Perfect: 56");
    EXPECT_EQ(qv::FoundText(0), "Found: 0 matches.");
}

TEST(ProgressText, WholePercentsAndOneHundredOnlyWhenDone)
{
    const std::size_t huge = SIZE_MAX - 7;
    const struct {
        std::size_t done, total;
        const char* text;
    } cases[] = {
        {0, 200, "Loading 0%"},    {1, 200, "Loading 0%"},        {199, 200, "Loading 99%"},
        {200, 200, "Loading 100%"}, {0, 0, "Loading 100%"},       {300, 200, "Loading 100%"},
        {huge / 2, huge, "Loading 50%"}, {huge - 1, huge, "Loading 99%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qv::ProgressText("Loading", c.done, c.total), c.text) << c.done << " of " << c.total;
}

} // namespace
