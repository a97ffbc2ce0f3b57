// The unseen tiles and the bag of hand-made positions: blanks typed as
// letters, too many tiles, the end of the game.
#include "base/Error.h"
#include "engine/board/Board.h"
#include "engine/board/BoardLayout.h"
#include "engine/board/BoardPosition.h"
#include "engine/board/Unseen.h"
#include "engine/tiles/TileSet.h"
#include "engine/tiles/TileSetFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

qv::TileSet Set(const std::string& file) { return qv::LoadTileSet(QV_DATA_DIR "/tiles/" + file); }

const qv::BoardLayout& Classic()
{
    static const qv::BoardLayout layout = qv::ParseBoardLayout(qv::kClassicLayoutText, "classic");
    return layout;
}

// The board of a CGP line of the set.
qv::Board Cgp(const std::string& rows, const qv::TileSet& set)
{
    return qv::ParseCgp(rows, set, Classic(), "test").board;
}

int32_t CountOf(const qv::UnseenTiles& u, const qv::TileSet& set, char code)
{
    return u.counts[static_cast<std::size_t>(set.TileOf(code))];
}

std::string ErrorOf(const qv::TileSet& set, const qv::Board& board, const std::string& rack)
{
    try {
        qv::FindUnseen(set, board, rack, 7);
    } catch (const qv::Error& e) {
        return e.what();
    }
    return "no error";
}

// The overfull tiles a TooManyTiles carries, as "CH 2/1 #3/2 lettered": each
// tile's letters (# the blank), how many are seen and how many the bag has.
std::string OverOf(const qv::TileSet& set, const qv::Board& board, const std::string& rack)
{
    try {
        qv::FindUnseen(set, board, rack, 7);
    } catch (const qv::TooManyTiles& e) {
        std::string facts;
        for (const qv::OverfullTile& o : e.Over())
            facts += (o.blank ? "#" + o.letters : o.letters + " ") + std::to_string(o.seen) + "/" +
                     std::to_string(o.inBag) + " ";
        return facts + (e.LetterOver() ? "lettered" : "blanks only");
    }
    return "no TooManyTiles";
}

const std::string kBare = "15/15/15/15/15/15/15/15/15/15/15/15/15/15/15";

TEST(Unseen, TheBagLessTheBoardAndTheRack)
{
    const qv::TileSet english = qv::TileSet::English();
    // CAT on the board, a blank among them standing for A; the rack has the
    // other blank.
    const qv::Board board = Cgp("15/15/15/15/15/15/15/7CaT5/15/15/15/15/15/15/15", english);
    const qv::UnseenTiles u = qv::FindUnseen(english, board, "AEIRST#", 7);
    EXPECT_EQ(u.tiles, 100 - 3 - 7);
    EXPECT_EQ(u.blanks, 0);
    EXPECT_EQ(CountOf(u, english, 'A'), 8); // the board's a is a blank
    EXPECT_EQ(CountOf(u, english, 'C'), 1);
    EXPECT_EQ(CountOf(u, english, 'T'), 4);
    EXPECT_EQ(CountOf(u, english, 'Q'), 1);
    // Vowels A9 E12 I9 O8 U4, less A, E, I of the rack; Y is no vowel.
    EXPECT_EQ(u.vowels, 42 - 3);
    EXPECT_EQ(u.consonants, u.tiles - u.vowels);
    EXPECT_EQ(u.opponentRack, 7);
    EXPECT_EQ(u.bag, 83);

    // Polish writes Y as a vowel; its tiles of letters beyond ASCII count
    // by their code.
    const qv::TileSet polish = Set("polish.tiles");
    const qv::UnseenTiles p = qv::FindUnseen(polish, Cgp(kBare, polish), qv::ParseBoardRack("ŻÓŁWYY#", polish, Classic(), "rack", qv::RackTyping::Notation), 7);
    EXPECT_EQ(p.tiles, polish.BagTiles() - 7);
    std::string codes;
    ASSERT_TRUE(polish.CodeWord("ŻY", qv::TextEncoding::Utf8, codes));
    EXPECT_EQ(CountOf(p, polish, codes[0]), 0);
    EXPECT_EQ(CountOf(p, polish, codes[1]), 2);
    int32_t vowels = 0;
    for (const std::string letter : {"A", "Ą", "E", "Ę", "I", "O", "Ó", "U", "Y"}) {
        ASSERT_TRUE(polish.CodeWord(letter, qv::TextEncoding::Utf8, codes));
        vowels += CountOf(p, polish, codes[0]);
    }
    EXPECT_EQ(p.vowels, vowels);
    EXPECT_EQ(p.blanks, 1);
}

TEST(Unseen, MoreOfATileThanTheBagHoldsIsNamed)
{
    const qv::TileSet english = qv::TileSet::English();
    const qv::TileSet spanish = Set("spanish.tiles");
    struct Case {
        const char* name;
        const qv::TileSet& set;
        std::string cgp, rack, message, over;
    };
    const Case cases[] = {
        // A blank typed in capitals: two Q where the bag has one.
        {"letter", english, "15/15/15/15/15/15/15/6QAT6/7Q7/15/15/15/15/15/15", "E",
         "more tiles than the English bag holds: 2 Q (it holds 1); a blank on the board is written in lower case",
         "Q 2/1 lettered"},
        // The board's q is a blank, so its one Q is fine; the rack's two Z
        // are not.
        {"rack", english, "15/15/15/15/15/15/15/6qAT6/7Q7/15/15/15/15/15/15", "ZZ",
         "more tiles than the English bag holds: 2 Z (it holds 1); a blank on the board is written in lower case",
         "Z 2/1 lettered"},
        {"blanks", english, "15/15/15/15/15/15/15/6qaT6/15/15/15/15/15/15/15", "#",
         "more tiles than the English bag holds: 3 blanks (it holds 2)", "#3/2 blanks only"},
        // A tile of two letters, and every fault at once.
        {"both", spanish, "15/15/15/15/15/15/15/6[CH]A[ch]6/15/15/15/15/15/15/15", "[CH]ÑÑ##",
         "more tiles than the Spanish bag holds: 2 CH (it holds 1), 2 Ñ (it holds 1), 3 blanks (it holds 2); "
         "a blank on the board is written in lower case",
         "CH 2/1 Ñ 2/1 #3/2 lettered"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qv::Board board = Cgp(c.cgp, c.set);
        const std::string rack = qv::ParseBoardRack(c.rack, c.set, Classic(), "rack", qv::RackTyping::Notation);
        EXPECT_EQ(ErrorOf(c.set, board, rack), c.message);
        EXPECT_EQ(OverOf(c.set, board, rack), c.over);
    }
    // A set without counts has no bag to take from.
    const qv::TileSet plain = qv::ParseTileSet("set Mine | Mine | en\nA 1\nB 2\n", "mine.tiles");
    EXPECT_EQ(ErrorOf(plain, qv::Board(15), "AB"), "the Mine tiles give no counts, so the unseen tiles are not known");
}

// The opponent holds a full rack while there are that many unseen, then
// all of them; the bag is the rest.
TEST(Unseen, TheEndOfTheGame)
{
    const qv::TileSet english = qv::TileSet::English();
    // Every tile but `left` of the bag on the board (blanks as blanks),
    // square after square; the rack takes the last seven.
    const auto position = [&english](int32_t left, qv::Board& board, std::string& rack) {
        std::string all;
        for (std::size_t t = 0; t < english.Tiles().size(); ++t)
            all.append(static_cast<std::size_t>(english.Tiles()[t].count), english.CodeOf(t));
        all.append(static_cast<std::size_t>(english.Blanks()), '#');
        rack = all.substr(all.size() - 7);
        all.resize(all.size() - 7 - static_cast<std::size_t>(left));
        board = qv::Board(15);
        for (std::size_t i = 0; i < all.size(); ++i) {
            qv::BoardCell& cell = board.At(static_cast<int32_t>(i / 15), static_cast<int32_t>(i % 15));
            cell.blank = all[i] == '#';
            cell.code = cell.blank ? 'E' : all[i];
        }
    };
    struct Case {
        int32_t left, opponent, bag;
    };
    for (const Case& c : {Case{20, 7, 13}, Case{8, 7, 1}, Case{7, 7, 0}, Case{5, 5, 0}, Case{0, 0, 0}}) {
        qv::Board board;
        std::string rack;
        position(c.left, board, rack);
        const qv::UnseenTiles u = qv::FindUnseen(english, board, rack, 7);
        EXPECT_EQ(u.tiles, c.left);
        EXPECT_EQ(u.opponentRack, c.opponent) << c.left;
        EXPECT_EQ(u.bag, c.bag) << c.left;
        EXPECT_EQ(u.vowels + u.consonants + u.blanks, u.tiles);
    }
}

} // namespace
