// The layout file, the board file and CGP readers, their writers, and the
// errors they report.
#include "base/Error.h"
#include "engine/board/BoardLayout.h"
#include "engine/board/BoardPosition.h"
#include "engine/text/TextEncoding.h"
#include "engine/tiles/TileNotation.h"
#include "engine/tiles/TileSet.h"
#include "engine/tiles/TileSetFile.h"
#include "tests/support/BoardText.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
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
        const std::string codes = qv::ParseBoardRack(c.typed, c.set, layout, "rack", qv::RackTyping::Joined);
        EXPECT_EQ(qv::RackText(codes, c.set), c.text) << c.name;
        EXPECT_EQ(qv::ParseBoardRack(c.text, c.set, layout, "again", qv::RackTyping::Joined), codes) << c.name;
    }
}

// The notation's tiles of a rack, one by one: "blank" for a blank.
std::vector<std::string> TilesOf(const std::string& codes, const qv::TileSet& set)
{
    std::vector<std::string> out;
    for (const std::string& t : qv::RackTiles(codes, set))
        out.push_back(t == "?" ? "blank" : t);
    return out;
}

std::vector<std::string> AllSetFiles()
{
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(QV_DATA_DIR "/tiles"))
        if (e.path().extension() == ".tiles")
            out.push_back(e.path().string());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(TileNotation, ReadsAsWritten)
{
    const qv::TileSet es = Spanish();
    const qv::TileSet ca = qv::LoadTileSet(QV_DATA_DIR "/tiles/catalan.tiles");
    const qv::BoardLayout layout = qv::FindBoardLayout("classic", kBoards);
    struct Case {
        const qv::TileSet& set;
        const char* rack;
        std::vector<std::string> tiles;
        const char* written; // back in the notation
    };
    const Case cases[] = {
        {es, "S?[CH]", {"S", "blank", "CH"}, "S?[CH]"},
        {es, "SCH", {"S", "C", "H"}, "SCH"},
        {es, "s#[ch]", {"S", "blank", "CH"}, "S?[CH]"},
        {es, "[C][H] [LL]L", {"C", "H", "LL", "L"}, "CH[LL]L"},
        {es, "[RR]RR", {"RR", "R", "R"}, "[RR]RR"},
        {es, "ÑÁ", {"Ñ", "A"}, "ÑA"}, // Á is played as A
        {ca, "[L·L]AL", {"L·L", "A", "L"}, "[L·L]AL"},
        {ca, "[NY]NA", {"NY", "N", "A"}, "[NY]NA"},
        {ca, "[QU]E?", {"QU", "E", "blank"}, "[QU]E?"},
    };
    for (const Case& c : cases) {
        const std::string codes = qv::ParseBoardRack(c.rack, c.set, layout, "rack", qv::RackTyping::Notation);
        EXPECT_EQ(TilesOf(codes, c.set), c.tiles) << c.rack;
        EXPECT_EQ(qv::RackNotation(codes, c.set), c.written) << c.rack;
    }
    // On the board too a bare letter is a tile of one letter.
    const qv::BoardPosition llRow =
        qv::ParseCgp("15/15/15/15/15/15/15/7LL[l·l]5/15/15/15/15/15/15/15 [QU]/ 0/0 0", ca, layout, "c");
    EXPECT_EQ(ca.LettersOf(llRow.board.At(7, 7).code), "L");
    EXPECT_EQ(ca.LettersOf(llRow.board.At(7, 8).code), "L");
    EXPECT_EQ(ca.LettersOf(llRow.board.At(7, 9).code), "L·L");
    EXPECT_TRUE(llRow.board.At(7, 9).blank);
    EXPECT_EQ(TilesOf(*llRow.rack, ca), std::vector<std::string>{"QU"});
    // A bare letter on no tile names the tile it may have meant.
    EXPECT_EQ(ErrorOf([&] { qv::ParseBoardRack("QUE", ca, layout, "rack", qv::RackTyping::Notation); }),
              "rack: the rack 'QUE': 'Q' is no tile of the set Catalan; a tile of several letters is written in "
              "brackets, as [QU]");
    EXPECT_EQ(ErrorOf([&] { qv::ParseCgp("15/15/15/15/15/15/15/7L·L5/15/15/15/15/15/15/15", ca, layout, "c"); }),
              "c, row 8, cell 9: '·' is no tile of the set Catalan");
    EXPECT_EQ(ErrorOf([&] { qv::ParseBoardRack("[CHA]", es, layout, "rack", qv::RackTyping::Notation); }),
              "rack: the rack '[CHA]': 'CHA' is no tile of the set Spanish");
}

TEST(TileNotation, RoundTripsInEverySet)
{
    // In every set: each tile of several letters beside the tiles of its
    // letters, as tiles and as blanks, on a rack, on a board, in a CGP line
    // and a board file; and every tile of the set on a board.
    std::vector<qv::TileSet> sets = {qv::TileSet::English()};
    for (const std::string& path : AllSetFiles())
        sets.push_back(qv::LoadTileSet(path));
    ASSERT_GE(sets.size(), 9u);
    const qv::BoardLayout layout = qv::FindBoardLayout("classic", kBoards);
    std::size_t several = 0;
    for (const qv::TileSet& set : sets) {
        const std::string name = set.EnglishName();
        const auto codeOf = [&](const std::string& letters) -> int {
            for (std::size_t i = 0; i < set.Tiles().size(); ++i)
                if (set.Tiles()[i].letters == letters)
                    return static_cast<unsigned char>(set.CodeOf(i));
            return -1;
        };
        std::vector<std::string> racks;
        qv::Board board(layout.size);
        int32_t row = 0;
        for (std::size_t i = 0; i < set.Tiles().size(); ++i) {
            const std::string& letters = set.Tiles()[i].letters;
            // Every tile somewhere, every other one a blank.
            board.At(static_cast<int32_t>(i) / layout.size + 10, static_cast<int32_t>(i) % layout.size) =
                qv::BoardCell{set.CodeOf(i), i % 2 == 1};
            std::string singles;
            std::size_t count = 0;
            qv::ForEachCodePoint(letters, qv::TextEncoding::Utf8, [&](char32_t cp) {
                std::string one;
                qv::AppendUtf8(one, cp);
                const int code = codeOf(one);
                if (code >= 0)
                    singles += static_cast<char>(code);
                ++count;
            });
            if (count < 2)
                continue;
            ++several;
            const std::string tile(1, set.CodeOf(i));
            racks.push_back(tile + singles + "#");
            racks.push_back(singles + tile);
            // On row `row`: the tile, its letters, the tile as a blank, its
            // letters as blanks.
            int32_t column = 0;
            const auto put = [&](char code, bool blank) { board.At(row, column++) = qv::BoardCell{code, blank}; };
            put(set.CodeOf(i), false);
            for (char c : singles)
                put(c, false);
            put(set.CodeOf(i), true);
            for (char c : singles)
                put(c, true);
            ++row;
        }
        racks.push_back("#");
        for (const std::string& rack : racks) {
            const std::string written = qv::RackNotation(rack, set);
            EXPECT_EQ(qv::ParseBoardRack(written, set, layout, "rack", qv::RackTyping::Notation), rack)
                << name << " " << written;
            // The window's rack field reads its own text back too.
            EXPECT_EQ(qv::ParseBoardRack(qv::RackText(rack, set), set, layout, "field", qv::RackTyping::Joined), rack)
                << name << " " << qv::RackText(rack, set);
            const std::string cgp = qv::BoardCgp(board, set, rack);
            const qv::BoardPosition back = qv::ParseCgp(cgp, set, layout, "cgp");
            EXPECT_TRUE(back.board == board) << name << " " << cgp;
            EXPECT_EQ(back.rack.value_or(""), rack) << name << " " << cgp;
        }
        const std::string text = qvtest::BoardText(board, set);
        EXPECT_TRUE(qv::ParseBoardText(text, set, layout, "file").board == board) << name << "\n" << text;
    }
    // Spanish, Catalan: CH LL RR, L·L NY QU.
    EXPECT_EQ(several, 6u);
}

// What the README shows: its table of written tiles reads as it says, and
// every CGP line and the board file of its examples parse.
TEST(TileNotation, TheReadmeExamplesParse)
{
    std::ifstream in(QV_DATA_DIR "/../README.md", std::ios::binary);
    const std::string readme{std::istreambuf_iterator<char>(in), {}};
    ASSERT_FALSE(readme.empty());
    const qv::BoardLayout layout = qv::FindBoardLayout("classic", kBoards);
    const auto setNamed = [](const std::string& name) {
        if (name.empty() || name == "English")
            return qv::TileSet::English();
        std::string file = name;
        for (char& c : file)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return qv::LoadTileSet(QV_DATA_DIR "/tiles/" + file + ".tiles");
    };
    // The table's rows: | `WRITTEN` (Set) | tile, tile, ... |
    std::istringstream lines(readme);
    std::string line;
    std::size_t rows = 0;
    while (std::getline(lines, line)) {
        if (line.rfind("| `", 0) != 0)
            continue;
        const std::size_t close = line.find("` (", 3), paren = line.find(") | ", close);
        if (close == std::string::npos || paren == std::string::npos || line.back() != '|')
            continue;
        const std::string written = line.substr(3, close - 3);
        const qv::TileSet set = setNamed(line.substr(close + 3, paren - close - 3));
        std::vector<std::string> want;
        std::istringstream list(line.substr(paren + 4, line.size() - paren - 6));
        for (std::string t; std::getline(list, t, ',');)
            want.push_back(t.substr(t.find_first_not_of(' ')));
        EXPECT_EQ(TilesOf(qv::ParseBoardRack(written, set, layout, "readme", qv::RackTyping::Notation), set), want)
            << line;
        ++rows;
    }
    EXPECT_GE(rows, 6u);
    // Commands: --cgp 'POSITION' with the set of their --tiles, and a last
    // quoted operand read as the board search reads a RACK.
    const auto quoted = [](const std::string& text, std::size_t from) {
        const std::size_t open = text.find('\'', from), close = open == std::string::npos ? open : text.find('\'', open + 1);
        return close == std::string::npos ? std::string() : text.substr(open + 1, close - open - 1);
    };
    std::size_t cgps = 0;
    for (std::size_t at = readme.find("quorvel-find "); at != std::string::npos;
         at = readme.find("quorvel-find ", at + 1)) {
        // The command, its continued lines included.
        std::size_t end = readme.find('\n', at);
        while (end != std::string::npos && readme[end - 1] == '\\')
            end = readme.find('\n', end + 1);
        const std::string text = readme.substr(at, end - at);
        const std::size_t option = text.find("--cgp '");
        if (option == std::string::npos)
            continue;
        const std::size_t tiles = text.find("--tiles ");
        const qv::TileSet set =
            setNamed(tiles == std::string::npos ? "" : text.substr(tiles + 8, text.find(' ', tiles + 8) - tiles - 8));
        const std::string position = quoted(text, option);
        EXPECT_EQ(ErrorOf([&] { qv::ParseCgp(position, set, layout, "readme"); }), "(no error)") << text;
        const std::size_t after = text.find('\'', option + 7 + position.size() + 1);
        if (after != std::string::npos) {
            const std::string rack = quoted(text, after);
            EXPECT_EQ(ErrorOf([&] { qv::ParseBoardRack(rack, set, layout, "readme", qv::RackTyping::Notation); }),
                      "(no error)")
                << text;
        }
        ++cgps;
    }
    EXPECT_GE(cgps, 2u);
    // The board file of the first example.
    const std::size_t at = readme.find("`board.txt`");
    ASSERT_NE(at, std::string::npos);
    const std::size_t from = readme.find("```\n", at) + 4, to = readme.find("```", from);
    EXPECT_EQ(ErrorOf([&] { qv::ParseBoardText(readme.substr(from, to - from), qv::TileSet::English(), layout, "readme"); }),
              "(no error)");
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
        {"CGP rack tile", cgpRows + " AKA/ 0/0 0", "b, line 1, rack: the rack 'AKA': 'K' is no tile of the set Spanish"},
        {"CGP rack too long", cgpRows + " AAAAAAAA/ 0/0 0", "b, line 1, rack: the rack 'AAAAAAAA' holds 8 tiles; a rack holds 7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf([&] { qv::ParseBoardText(c.text, es, layout, "b"); }), c.message) << c.name;
    // Tiles are counted, not letters: typed in the window, CHICOSSS is
    // seven; in the notation C and H are two, [CH] one.
    EXPECT_EQ(ErrorOf([&] { qv::ParseBoardRack("CHICOSSS", es, layout, "rack", qv::RackTyping::Joined); }), "(no error)");
    EXPECT_EQ(ErrorOf([&] { qv::ParseBoardRack("CHICOSSSS", es, layout, "rack", qv::RackTyping::Joined); }),
              "rack: the rack 'CHICOSSSS' holds 8 tiles; a rack holds 7");
    EXPECT_EQ(ErrorOf([&] { qv::ParseBoardRack("[CH]ICOSSS", es, layout, "rack", qv::RackTyping::Notation); }),
              "(no error)");
    EXPECT_EQ(ErrorOf([&] { qv::ParseBoardRack("CHICOSSS", es, layout, "rack", qv::RackTyping::Notation); }),
              "rack: the rack 'CHICOSSS' holds 8 tiles; a rack holds 7");
    EXPECT_EQ(ErrorOf([&] { qv::LoadBoardPosition("/dev/zero", es, layout); }), "Cannot open file /dev/zero");
    const qvtest::ScratchFolder dir("qvboard");
    const std::string fifo = dir.PathOf("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(ErrorOf([&] { qv::LoadBoardPosition(fifo, es, layout); }), "Cannot open file " + fifo);
    EXPECT_EQ(ErrorOf([&] { qv::LoadBoardPosition(dir.PathOf("none"), es, layout); }),
              "Cannot open file " + dir.PathOf("none"));
}

} // namespace
