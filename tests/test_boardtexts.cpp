// The Board window's texts, without a window: squares as screen readers
// hear them, the counts of the status line, too many tiles.
#include "ui/frmBoardTexts.h"

#include "engine/board/Unseen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string S(const QString& text) { return text.toStdString(); }

TEST(BoardTexts, SquaresAsScreenReadersHearThem)
{
    const struct {
        int letter, word;
        bool start;
        const char* premium;
    } premiums[] = {
        {1, 1, false, ""},
        {2, 1, false, "double letter"},
        {3, 1, false, "triple letter"},
        {4, 1, false, "letter times 4"},
        {1, 2, false, "double word"},
        {1, 3, false, "triple word"},
        {1, 4, false, "word times 4"},
        {1, 2, true, "double word, start"},
        {1, 1, true, "start"},
    };
    for (const auto& p : premiums)
        EXPECT_EQ(S(TBoardTexts::SquarePremium(p.letter, p.word, p.start)), p.premium) << p.premium;
    EXPECT_EQ(S(TBoardTexts::EmptySquare("H8", "double word")), "H8, double word, empty");
    EXPECT_EQ(S(TBoardTexts::EmptySquare("A2", "")), "A2, empty");
    EXPECT_EQ(S(TBoardTexts::TileSquare("H8", "Q", 10, false)), "H8, Q, 10 points");
    EXPECT_EQ(S(TBoardTexts::TileSquare("H8", "A", 1, false)), "H8, A, 1 point");
    EXPECT_EQ(S(TBoardTexts::TileSquare("C3", "CH", 5, true)), "C3, blank CH, 0 points");
}

TEST(BoardTexts, Counts)
{
    EXPECT_EQ(S(TBoardTexts::PlayCount(1, 3)), "1 play found in 3 ms");
    EXPECT_EQ(S(TBoardTexts::PlayCount(20000, 95)), "20000 plays found in 95 ms");
    EXPECT_EQ(S(TBoardTexts::BestShown(1000000, 6812345, 812)),
              "1000000 of 6812345 plays shown (the best), found in 812 ms");
    EXPECT_EQ(S(TBoardTexts::BestShown(10, 5000000000, 3)), "10 of 5000000000 plays shown (the best), found in 3 ms");
    EXPECT_EQ(S(TBoardTexts::Played("8H", "QAT", 24)), "Played 8H QAT for 24");
    EXPECT_EQ(S(TBoardTexts::LetterLabel(2)), "L×2");
    EXPECT_EQ(S(TBoardTexts::WordLabel(3)), "W×3");
}

// The board and rack's tiles past the bag's, as the window says them: a lone
// blank of a set without blanks, in the singular, and the terminal tool's
// English message apart.
TEST(BoardTexts, TooManyTiles)
{
    const qv::TooManyTiles blank("Mine", {{true, "", 1, 0}});
    EXPECT_EQ(S(TBoardTexts::UnseenTooMany(blank)), "More tiles than the bag holds: 1 blank (the bag has 0)");
    EXPECT_STREQ(blank.what(), "more tiles than the Mine bag holds: 1 blank (it holds 0)");
    const qv::TooManyTiles both("Mine", {{false, "L·L", 3, 1}, {true, "", 2, 0}});
    EXPECT_EQ(S(TBoardTexts::UnseenTooMany(both)), "More tiles than the bag holds: 3 L·L (the bag has 1), 2 blanks "
                                                   "(the bag has 0). A blank on the board is written in lower case.");
}

} // namespace
