// The layout file, the board file and CGP readers, their writers, and the
// errors they report.
#include "base/Error.h"
#include "engine/board/BoardLayout.h"
#include "engine/board/BoardPosition.h"
#include "engine/tiles/TileSet.h"
#include "engine/tiles/TileSetFile.h"
#include "tests/support/BoardText.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>
#include <sys/stat.h>

namespace {

const std::vector<std::string> kBoards = {QV_DATA_DIR "/boards"};

qv::TileSet Spanish() { return qv::LoadTileSet(QV_DATA_DIR "/tiles/spanish.tiles"); }

std::string ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const qv::Error& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(BoardLayout, BundledLayouts)
{
    const qv::BoardLayout classic = qv::FindBoardLayout("Classic", kBoards);
    ASSERT_EQ(classic.size, 15);
    EXPECT_EQ(classic.rackSize, 7);
    EXPECT_EQ(classic.bonus, 50);
    EXPECT_EQ(classic.startRow, 7);
    EXPECT_EQ(classic.startColumn, 7);
    int letter2 = 0, letter3 = 0, word2 = 0, word3 = 0;
    for (int r = 0; r < 15; ++r) {
        for (int c = 0; c < 15; ++c) {
            // The board looks the same turned or mirrored.
            EXPECT_EQ(classic.LetterFactor(r, c), classic.LetterFactor(c, r));
            EXPECT_EQ(classic.WordFactor(r, c), classic.WordFactor(14 - r, c));
            letter2 += classic.LetterFactor(r, c) == 2;
            letter3 += classic.LetterFactor(r, c) == 3;
            word2 += classic.WordFactor(r, c) == 2;
            word3 += classic.WordFactor(r, c) == 3;
        }
    }
    EXPECT_EQ(letter2, 24);
    EXPECT_EQ(letter3, 12);
    EXPECT_EQ(word2, 17); // the centre included
    EXPECT_EQ(word3, 8);
    EXPECT_EQ(classic.WordFactor(0, 0), 3);
    EXPECT_EQ(classic.WordFactor(7, 7), 2);

    const qv::BoardLayout large = qv::FindBoardLayout("large", kBoards);
    ASSERT_EQ(large.size, 21);
    EXPECT_EQ(large.startRow, 10);
    EXPECT_EQ(large.WordFactor(0, 0), 4);
    EXPECT_EQ(large.WordFactor(20, 20), 4);
    EXPECT_EQ(large.WordFactor(10, 10), 2);
}

std::string Squares(const qv::BoardLayout& l)
{
    std::string out;
    for (std::size_t i = 0; i < l.letterFactor.size(); ++i)
        out += std::to_string(l.letterFactor[i]) + std::to_string(l.wordFactor[i]);
    return out;
}

// The classic layout plays without any boards folder: the copy compiled in
// is data/boards/classic.board byte for byte, and reads the same.
TEST(BoardLayout, ClassicIsCompiledIn)
{
    std::ifstream in(kBoards[0] + "/classic.board", std::ios::binary);
    const std::string file{std::istreambuf_iterator<char>(in), {}};
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(qv::kClassicLayoutText, file);

    const qv::BoardLayout fromFile = qv::ParseBoardLayout(file, kBoards[0] + "/classic.board");
    const qvtest::ScratchFolder empty("qvnoboards");
    for (const std::vector<std::string>& folders :
         {std::vector<std::string>{}, {empty.PathOf("boards")}, {empty.Root().string()}}) {
        const qv::BoardLayout built = qv::FindBoardLayout("CLASSIC", folders);
        EXPECT_EQ(built.size, fromFile.size);
        EXPECT_EQ(built.rackSize, fromFile.rackSize);
        EXPECT_EQ(built.bonus, fromFile.bonus);
        EXPECT_EQ(built.startRow, fromFile.startRow);
        EXPECT_EQ(built.startColumn, fromFile.startColumn);
        EXPECT_EQ(Squares(built), Squares(fromFile));
    }
    // Only classic is compiled in.
    EXPECT_EQ(ErrorOf([] { qv::FindBoardLayout("large", {}); }), "Unknown layout large");
}

TEST(BoardLayout, Errors)
{
    const qvtest::ScratchFolder dir("qvboard");
    const std::string row15(15, '.');
    std::string rows;
    for (int i = 0; i < 15; ++i)
        rows += row15 + "\n";
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"a row short", "size 15\n" + rows.substr(16), "x: 14 rows of squares; a board of size 15 needs 15"},
        {"a square too many", "size 15\n" + row15 + ".\n" + rows.substr(16), "x, line 2: 16 squares; the board is 15 wide"},
        {"unknown square", "size 3\n...\n.x.\n...\n", "x, line 3: 'x' is no square (. d t q D T Q) and the line no setting (size, rack, bonus, start)"},
        {"size too big", "size 27\n", "x, line 1: a board is 2 to 26 squares wide"},
        {"not a number", "size 1x\n", "x, line 1: '1x' is not a whole number (0 to 9999)"},
        {"rack too big", "size 3\nrack 4\n...\n...\n...\n", "x: a rack holds 1 to 3 tiles on this board"},
        {"start off the board", "size 3\nrack 2\nstart 4A\n...\n...\n...\n", "x, line 3: '4A' is no square of the board (row then column: 8H)"},
        {"setting after rows", "size 2\n..\nbonus 5\n..\n", "x, line 3: 'bonus' after the rows"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf([&] { qv::ParseBoardLayout(c.text, "x"); }), c.message) << c.name;
    // A missing name names the folders it was looked for in; a missing path
    // was looked for nowhere else.
    EXPECT_EQ(ErrorOf([&] { qv::FindBoardLayout("square", kBoards); }),
              "Unknown layout square (looked in " QV_DATA_DIR "/boards)");
    EXPECT_EQ(ErrorOf([&] { qv::FindBoardLayout("Square", {"./boards", "/a/boards", "/b/boards"}); }),
              "Unknown layout Square (looked in ./boards, /a/boards, /b/boards)");
    EXPECT_EQ(ErrorOf([&] { qv::FindBoardLayout("square", {}); }), "Unknown layout square");
    EXPECT_EQ(ErrorOf([&] { qv::FindBoardLayout("large", {dir.Root().string()}); }),
              "Unknown layout large (looked in " + dir.Root().string() + ")");
    EXPECT_EQ(ErrorOf([&] { qv::FindBoardLayout(dir.PathOf("none.board"), kBoards); }),
              "Unknown layout " + dir.PathOf("none.board"));
    // A file of that name that cannot be read is reported, not passed over
    // for the next folder's or the compiled-in one.
    std::filesystem::create_directory(dir.PathOf("classic.board"));
    EXPECT_EQ(ErrorOf([&] { qv::FindBoardLayout("classic", {dir.Root().string(), QV_DATA_DIR "/boards"}); }),
              "Cannot open file " + dir.PathOf("classic.board"));
    EXPECT_EQ(ErrorOf([&] { qv::FindBoardLayout("/dev/zero", kBoards); }), "Cannot open file /dev/zero");
    const std::string fifo = dir.PathOf("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(ErrorOf([&] { qv::FindBoardLayout(fifo, kBoards); }), "Cannot open file " + fifo);
    const std::string own = dir.Put("own.board", "size 2\nrack 2\nbonus 9\nstart 1B\nQ .\n. t\n");
    const qv::BoardLayout l = qv::FindBoardLayout(own, kBoards);
    EXPECT_EQ(l.size, 2);
    EXPECT_EQ(l.bonus, 9);
    EXPECT_EQ(l.startColumn, 1);
    EXPECT_EQ(l.WordFactor(0, 0), 4);
    EXPECT_EQ(l.LetterFactor(1, 1), 3);
}

TEST(BoardPosition, ReadsBoardFilesAndCgpAlike)
{
    const qv::TileSet es = Spanish();
    const qv::BoardLayout layout = qv::FindBoardLayout("classic", kBoards);
    std::string text = "# a comment\n";
    for (int r = 0; r < 15; ++r)
        text += r == 7 ? ". . . . . . . [CH] A [ll] Ñ o . . .\r\n" : "...............\n";
    const qv::BoardPosition file = qv::ParseBoardText(text, es, layout, "f");
    EXPECT_FALSE(file.rack);
    EXPECT_EQ(es.LettersOf(file.board.At(7, 7).code), "CH");
    EXPECT_FALSE(file.board.At(7, 7).blank);
    EXPECT_EQ(es.LettersOf(file.board.At(7, 9).code), "LL");
    EXPECT_TRUE(file.board.At(7, 9).blank);
    EXPECT_EQ(es.LettersOf(file.board.At(7, 10).code), "Ñ");
    EXPECT_TRUE(file.board.At(7, 11).blank);
    EXPECT_TRUE(file.board.Empty(7, 12));

    const qv::BoardPosition cgp =
        qv::ParseCgp("15/15/15/15/15/15/15/7[CH]A[ll]Ño3/15/15/15/15/15/15/15 [RR]?ÑA/XYZ 0/0 0 lex X;", es,
                     layout, "c");
    EXPECT_TRUE(cgp.board == file.board);
    ASSERT_TRUE(cgp.rack);
    EXPECT_EQ(*cgp.rack, es.CodeRack("RR # Ñ A"));

    // The writers read back to the same board; a CGP file is read as CGP.
    EXPECT_TRUE(qv::ParseBoardText(qvtest::BoardText(file.board, es), es, layout, "w").board == file.board);
    const qv::BoardPosition back = qv::ParseBoardText(qv::BoardCgp(file.board, es, es.CodeRack("A #")) + "\n",
                                                      es, layout, "w");
    EXPECT_TRUE(back.board == file.board);
    EXPECT_EQ(*back.rack, es.CodeRack("A #"));
    // Two R tiles on a rack stay two, not the RR tile.
    const std::string rr = es.CodeRack("R R RR");
    EXPECT_EQ(*qv::ParseCgp(qv::BoardCgp(file.board, es, rr), es, layout, "w").rack, rr);
}

// A rack or leave as the window, the JSON output and the rack field show it:
// a blank is '#' whichever glyph it was typed with, and reads back as typed.
TEST(BoardPosition, RackTextShowsBlanksAsTyped)
{
    const qv::TileSet es = Spanish();
    const qv::TileSet en = qv::TileSet::English();
    const qv::BoardLayout layout = qv::FindBoardLayout("classic", kBoards);
    struct Case {
        const char* name;
        const qv::TileSet& set;
        const char* typed;
        const char* text;
    };
    const Case cases[] = {
        {"empty", en, "", ""},
        {"letters", en, "qi", "QI"},
        {"blank typed as ?", en, "S?T", "S#T"},
        {"blank typed as #", en, "#A#", "#A#"},
        {"tiles of several letters", es, "[ch] ? Ñ rr", "CH#ÑRR"},
    };
    for (const Case& c : cases) {
        const std::string codes = qv::ParseBoardRack(c.typed, c.set, layout, "rack");
        EXPECT_EQ(qv::RackText(codes, c.set), c.text) << c.name;
        EXPECT_EQ(qv::ParseBoardRack(c.text, c.set, layout, "again"), codes) << c.name;
    }
}

TEST(BoardPosition, Errors)
{
    const qv::TileSet es = Spanish();
    const qv::BoardLayout layout = qv::FindBoardLayout("classic", kBoards);
    const std::string empty15 = "...............\n";
    std::string board;
    for (int r = 0; r < 15; ++r)
        board += empty15;
    const std::string cgpRows = "15/15/15/15/15/15/15/15/15/15/15/15/15/15/15";
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"a row missing", board.substr(16), "b: 14 rows; the board has 15"},
        {"a cell too many", "." + board, "b, line 1: 16 squares; the board is 15 wide"},
        {"no such tile", "..K" + board.substr(3), "b, line 1, cell 3: 'K' is no tile of the set Spanish"},
        {"mixed case", "[Ch]" + board.substr(1), "b, line 1, cell 1: 'Ch' mixes upper case (a tile) and lower case (a blank)"},
        {"open bracket", "[CH" + board.substr(1), "b, line 1, cell 1: '[' without ']' (no tile of the set has more than 2 letters)"},
        {"not UTF-8", "\xC3" + board.substr(1), "b, line 1, cell 1: not UTF-8 text"},
        {"a huge line", std::string(100000, 'A') + "\n" + board.substr(16), "b, line 1, cell 27: more than 26 squares"},
        {"a NUL", std::string(1, '\0') + board, "b: a NUL byte; a board file is text"},
        {"CGP rows short", "15/15 ABC", "b, line 1: 2 rows; the board has 15"},
        {"CGP row long", "16/" + cgpRows.substr(3), "b, line 1, row 1: 16 squares; the board is 15 wide"},
        {"CGP zero run", "0/" + cgpRows.substr(3), "b, line 1, row 1, cell 1: a run of 0 empty squares"},
        {"CGP too many rows", cgpRows + "/15", "b, line 1: more than 15 rows; the board has 15"},
        {"CGP on two lines", cgpRows + "\n" + cgpRows, "b, line 2: a CGP position is one line"},
        {"CGP rack tile", cgpRows + " AKA/ 0/0 0", "b, line 1, rack: the rack 'AKA' holds a letter no tile of the set Spanish covers"},
        {"CGP rack too long", cgpRows + " AAAAAAAA/ 0/0 0", "b, line 1, rack: the rack 'AAAAAAAA' holds 8 tiles; a rack holds 7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf([&] { qv::ParseBoardText(c.text, es, layout, "b"); }), c.message) << c.name;
    // Tiles are counted, not letters: CHICOSSS is seven.
    EXPECT_EQ(ErrorOf([&] { qv::ParseBoardRack("CHICOSSS", es, layout, "rack"); }), "(no error)");
    EXPECT_EQ(ErrorOf([&] { qv::ParseBoardRack("CHICOSSSS", es, layout, "rack"); }),
              "rack: the rack 'CHICOSSSS' holds 8 tiles; a rack holds 7");
    EXPECT_EQ(ErrorOf([&] { qv::LoadBoardPosition("/dev/zero", es, layout); }), "Cannot open file /dev/zero");
    const qvtest::ScratchFolder dir("qvboard");
    const std::string fifo = dir.PathOf("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(ErrorOf([&] { qv::LoadBoardPosition(fifo, es, layout); }), "Cannot open file " + fifo);
    EXPECT_EQ(ErrorOf([&] { qv::LoadBoardPosition(dir.PathOf("none"), es, layout); }),
              "Cannot open file " + dir.PathOf("none"));
}

} // namespace
