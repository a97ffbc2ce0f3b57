#include "settings/BoardSettings.h"
#include "settings/StoredSettings.h"
#include "settings/WindowPlace.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <unistd.h>

namespace {

// The window (300 x 280, title bar 20 high) keeps a stored position while its
// whole title bar can be reached on some screen; a window that still shows
// moves just far enough for its title bar to show on the screen it covers
// most; one that shows nowhere, or whose position overflows, opens at the
// default.
TEST(PlaceWindow, KeepsWhatCanBeDraggedAndMovesWhatCannot)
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
        {"title bar one pixel above the top", {285, -1}, one, {285, 0}},
        {"title bar above the top, the rest shows", {285, -200}, one, {285, 0}},
        {"bottom-right corner shows, title bar above", {-299, -279}, one, {0, 0}},
        {"title bar on the bottom edge", {285, 748}, one, {285, 748}},
        {"title bar partly below the bottom", {285, 760}, one, {285, 748}},
        {"grip of the title bar left of the screen", {-260, 95}, one, {-260, 95}},
        {"less than the grip left", {-261, 95}, one, {0, 95}},
        {"grip of the title bar right of the screen", {984, 95}, one, {984, 95}},
        {"less than the grip right", {985, 95}, one, {724, 95}},
        {"top-left corner shows", {1023, 767}, one, {724, 748}},
        {"one pixel too far left", {-300, 0}, one, {285, 95}},
        {"one pixel too far up", {0, -280}, one, {285, 95}},
        {"just past the right edge", {1024, 0}, one, {285, 95}},
        {"just below the bottom", {0, 768}, one, {285, 95}},
        {"on the second screen", {-1000, -150}, two, {-1000, -150}},
        // Mostly on the first screen, title bar in the gap above it.
        {"title bar above the shorter screen", {100, -100}, two, {100, 0}},
        {"in the gap above the first", {100, -500}, two, {285, 95}},
        {"largest x", {INT32_MAX, 95}, one, {285, 95}},
        {"smallest y", {285, INT32_MIN}, one, {285, 95}},
        {"both extremes", {INT32_MAX, INT32_MIN}, two, {285, 95}},
        {"smallest x", {INT32_MIN, INT32_MAX}, two, {285, 95}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qv::WindowPos got = qv::PlaceWindow(c.stored, 300, 280, 20, c.screens);
        EXPECT_EQ(got.x, c.placed.x);
        EXPECT_EQ(got.y, c.placed.y);
    }
    // No screen known at all: nothing can show, so the default.
    EXPECT_EQ(qv::PlaceWindow({10, 10}, 300, 280, 20, {}), qv::kDefaultWindowPos);
    // A window wider than its screen keeps its left edge on it.
    EXPECT_EQ(qv::PlaceWindow({-50, -10}, 2000, 280, 20, one), (qv::WindowPos{0, 0}));
    // A narrow window needs its whole title bar side to side.
    EXPECT_EQ(qv::PlaceWindow({-1, 10}, 30, 280, 20, one), (qv::WindowPos{0, 10}));
}

TEST(ExecutableDir, IsTheFolderOfThisProgramWithItsSeparator)
{
    const std::string dir = qv::ExecutableDir();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.front(), '/');
    EXPECT_EQ(dir.back(), '/');
    EXPECT_EQ(::access((dir + "settings_tests").c_str(), X_OK), 0) << dir;
}

// The Board window's section: absent until written, written beside the
// other sections without touching them, and read back.
TEST(BoardSettings, WrittenOnlyWhenAskedAndReadBack)
{
    qvtest::ScratchFolder folder{"qv_board_ini"};
    const std::string before = "[Window]\r\nPosX=10\r\nPosY=20\r\n";
    const std::string ini = folder.Put("quorvel.ini", before);
    EXPECT_FALSE(qv::ReadBoardSettings(ini).has_value());
    EXPECT_FALSE(qv::ReadBoardSettings(folder.PathOf("none.ini")).has_value());

    const qv::BoardSettings written{-40, 30, 800, 600, "/home/me/my.board", "/home/me/game 1.cgp", "40,0,90"};
    qv::WriteBoardSettings(ini, written);
    const std::optional<qv::BoardSettings> read = qv::ReadBoardSettings(ini);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->posX, -40);
    EXPECT_EQ(read->posY, 30);
    EXPECT_EQ(read->width, 800);
    EXPECT_EQ(read->height, 600);
    EXPECT_EQ(read->layout, "/home/me/my.board");
    EXPECT_EQ(read->file, "/home/me/game 1.cgp");
    EXPECT_EQ(read->columns, "40,0,90");
    EXPECT_EQ(qv::BoardPositionPath(ini), folder.PathOf("quorvel-board.cgp"));
    // The main window's section is as it was.
    const qv::StoredSettings main = qv::ReadStoredSettings(ini);
    EXPECT_EQ(main.posX, 10);
    EXPECT_EQ(main.posY, 20);

    // What cannot be read keeps its default.
    const std::string odd = folder.Put("odd.ini", "[Board]\nPosX=5\nPosY=6\nWidth=wide\nHeight=-3\nLayout=\n");
    const std::optional<qv::BoardSettings> kept = qv::ReadBoardSettings(odd);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->width, 0);
    EXPECT_EQ(kept->height, 0);
    EXPECT_EQ(kept->layout, "classic");
    // A section without a position counts as absent.
    EXPECT_FALSE(qv::ReadBoardSettings(folder.Put("half.ini", "[Board]\nPosX=5\n")).has_value());
}

// Proper nouns: off without the key, written alone into the section, and
// kept by a later write of the window's place.
TEST(BoardSettings, ProperNounsReadBackBesideThePlace)
{
    qvtest::ScratchFolder folder{"qv_board_nouns"};
    const std::string ini = folder.Put("quorvel.ini", "[Window]\r\nPosX=10\r\n");
    EXPECT_FALSE(qv::ReadBoardProperNouns(ini));
    EXPECT_FALSE(qv::ReadBoardProperNouns(folder.PathOf("none.ini")));
    qv::WriteBoardProperNouns(ini, true);
    EXPECT_TRUE(qv::ReadBoardProperNouns(ini));
    EXPECT_FALSE(qv::ReadBoardSettings(ini).has_value());
    qv::WriteBoardSettings(ini, {1, 2, 3, 4, "large", "", ""});
    EXPECT_TRUE(qv::ReadBoardProperNouns(ini));
    qv::WriteBoardProperNouns(ini, false);
    EXPECT_FALSE(qv::ReadBoardProperNouns(ini));
    EXPECT_EQ(qv::ReadBoardSettings(ini)->layout, "large");
}

} // namespace
