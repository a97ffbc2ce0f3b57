#include "settings/StoredSettings.h"
#include "settings/WindowPlace.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <unistd.h>

namespace {

// The window (300 x 280) keeps a stored position while any corner of it shows
// on some screen; otherwise, or when the position overflows, it opens at the
// default.
TEST(PlaceWindow, KeepsWhatShowsAndMovesWhatCannot)
{
    const std::vector<qv::ScreenRect> one{{0, 0, 1024, 768}};
    // A second screen to the left of the first, taller.
    const std::vector<qv::ScreenRect> two{{0, 0, 1024, 768}, {-1280, -200, 1280, 1024}};
    const struct {
        const char* name;
        qv::WindowPos stored;
        const std::vector<qv::ScreenRect>& screens;
        qv::WindowPos placed;
    } cases[] = {
        {"default", {285, 95}, one, {285, 95}},
        {"origin", {0, 0}, one, {0, 0}},
        {"bottom-right corner shows", {-299, -279}, one, {-299, -279}},
        {"one pixel too far left", {-300, 0}, one, {285, 95}},
        {"one pixel too far up", {0, -280}, one, {285, 95}},
        {"top-left corner shows", {1023, 767}, one, {1023, 767}},
        {"just past the right edge", {1024, 0}, one, {285, 95}},
        {"just below the bottom", {0, 768}, one, {285, 95}},
        {"on the second screen", {-1000, -150}, two, {-1000, -150}},
        {"in the gap above the first", {100, -500}, two, {285, 95}},
        {"largest x", {INT32_MAX, 95}, one, {285, 95}},
        {"smallest y", {285, INT32_MIN}, one, {285, 95}},
        {"both extremes", {INT32_MAX, INT32_MIN}, two, {285, 95}},
        {"smallest x", {INT32_MIN, INT32_MAX}, two, {285, 95}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qv::WindowPos got = qv::PlaceWindow(c.stored, 300, 280, c.screens);
        EXPECT_EQ(got.x, c.placed.x);
        EXPECT_EQ(got.y, c.placed.y);
    }
    // No screen known at all: nothing can show, so the default.
    EXPECT_EQ(qv::PlaceWindow({10, 10}, 300, 280, {}), qv::kDefaultWindowPos);
}

TEST(ExecutableDir, IsTheFolderOfThisProgramWithItsSeparator)
{
    const std::string dir = qv::ExecutableDir();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.front(), '/');
    EXPECT_EQ(dir.back(), '/');
    EXPECT_EQ(::access((dir + "settings_tests").c_str(), X_OK), 0) << dir;
}

} // namespace
