// Setting up a position by hand: typing tiles (multi-letter ones from their
// letters, blanks in lower case), removing them, undo and redo, playing a
// found play, opening and saving, another set or layout.
#include "base/Error.h"
#include "engine/board/BoardEdit.h"
#include "engine/board/BoardLayout.h"
#include "engine/board/BoardPosition.h"
#include "engine/board/BoardSolver.h"
#include "engine/tiles/LetterValues.h"
#include "engine/text/StrUtil.h"
#include "engine/text/TextEncoding.h"
#include "engine/tiles/TileSet.h"
#include "engine/tiles/TileSetFile.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kBoards = {QV_DATA_DIR "/boards"};

std::shared_ptr<const qv::TileSet> Set(const std::string& name)
{
    if (name == "english")
        return std::make_shared<const qv::TileSet>(qv::TileSet::English());
    return std::make_shared<const qv::TileSet>(qv::LoadTileSet(QV_DATA_DIR "/tiles/" + name + ".tiles"));
}

qv::BoardEdit NewEdit(const std::string& set)
{
    qv::BoardEdit edit(qv::FindBoardLayout("classic", kBoards), Set(set));
    edit.Select(0, 0);
    return edit;
}

// Keys as a string: ' ' is Space (ends a tile), '<' Backspace, '>' Delete,
// '/' turns the direction; anything else is typed.
void Press(qv::BoardEdit& edit, const std::string& keys)
{
    for (std::size_t i = 0; i < keys.size();) {
        uint32_t cp = static_cast<unsigned char>(keys[i]);
        const std::size_t n = cp < 0x80 ? 1 : qv::Utf8Sequence(keys, i, cp);
        ASSERT_NE(n, 0u) << keys;
        i += n;
        if (cp == ' ')
            edit.Separate();
        else if (cp == '<')
            edit.Backspace();
        else if (cp == '>')
            edit.Delete();
        else if (cp == '/')
            edit.TurnDirection();
        else
            edit.Type(static_cast<char32_t>(cp));
    }
}

// The first row's tiles up to the last one, '.' for an empty square.
std::string TopRow(const qv::BoardEdit& edit)
{
    std::string out;
    for (int32_t c = 0; c < edit.GetBoard().Size(); ++c) {
        const qv::BoardCell& cell = edit.GetBoard().At(0, c);
        out += cell.Empty() ? "." : qv::TileNotation(cell.code, cell.blank, edit.Tiles());
    }
    return out.erase(out.find_last_not_of('.') + 1);
}

TEST(BoardEdit, TypingMakesTiles)
{
    struct Case {
        const char* set;
        const char* keys;
        const char* row;
    } const cases[] = {
        {"english", "CAT", "CAT"},
        {"english", "cAt", "cAt"},           // lower case: a blank
        {"english", "C1T", "CT"},            // no tile: refused, nothing moves
        {"spanish", "CHICO", "[CH]ICO"},     // C then H join
        {"spanish", "C HICO", "CHICO"},      // Space keeps them apart
        {"spanish", "chA", "[ch]A"},         // a blank CH
        {"spanish", "cH", "cH"},             // a blank C and an H do not join
        {"spanish", "LLLA", "[LL]LA"},       // the longest tile first, then a new one
        {"spanish", "PERRO", "PE[RR]O"},
        {"spanish", "ñu", "ñu"},
        {"spanish", "ÑU", "ÑU"},
        {"catalan", "L·LA", "[L·L]A"},       // through letters that are no tile
        {"catalan", "QUE", "[QU]E"},         // Q alone is no Catalan tile
        {"catalan", "QA", "A"},              // so a Q not followed by U is dropped
        {"catalan", "ANY", "A[NY]"},
        {"catalan", "AN Y", "AN"},           // Y alone is no tile either
        {"spanish", "CAT<<", "C"},           // Backspace removes the tile before
        {"spanish", "CAT<<X", "CX"},
        {"english", "CAT<<<<", ""},          // and stops at the edge
        {"english", "CAT<<>", "C"},          // Delete removes the selected one
        {"english", "CH/AT", "CHA"},         // then down from the square after H
    };
    for (const Case& c : cases) {
        qv::BoardEdit edit = NewEdit(c.set);
        Press(edit, c.keys);
        EXPECT_EQ(TopRow(edit), c.row) << c.set << " " << c.keys;
    }
}

TEST(BoardEdit, DirectionAndSelection)
{
    qv::BoardEdit edit = NewEdit("english");
    edit.Click(3, 4);
    EXPECT_TRUE(edit.Across());
    edit.Click(3, 4); // the selected square again: down
    EXPECT_FALSE(edit.Across());
    Press(edit, "AT");
    EXPECT_EQ(edit.GetBoard().At(3, 4).code, 'A');
    EXPECT_EQ(edit.GetBoard().At(4, 4).code, 'T');
    EXPECT_EQ(edit.Row(), 5);
    edit.MoveBy(-100, 100); // kept on the board
    EXPECT_EQ(edit.Row(), 0);
    EXPECT_EQ(edit.Column(), 14);
    Press(edit, "XYZ");
    EXPECT_EQ(edit.Row(), 3);
    EXPECT_EQ(edit.GetBoard().At(2, 14).code, 'Z');
    edit.Select(14, 13);
    edit.TurnDirection(); // across again: the last square keeps the selection
    Press(edit, "AB");
    EXPECT_EQ(edit.GetBoard().At(14, 14).code, 'B');
    Press(edit, "<");
    EXPECT_TRUE(edit.GetBoard().Empty(14, 14)); // removed where it stands
    EXPECT_EQ(edit.GetBoard().At(14, 13).code, 'A');
}

TEST(BoardEdit, UndoAndRedoEveryChange)
{
    qv::BoardEdit edit = NewEdit("spanish");
    EXPECT_FALSE(edit.CanUndo());
    // A word typed in one go is one step, a joined tile inside it too.
    Press(edit, "CHO");
    EXPECT_EQ(TopRow(edit), "[CH]O");
    ASSERT_TRUE(edit.Undo());
    EXPECT_EQ(TopRow(edit), "");
    EXPECT_FALSE(edit.Undo());
    ASSERT_TRUE(edit.Redo());
    EXPECT_EQ(TopRow(edit), "[CH]O");
    EXPECT_FALSE(edit.Redo());

    // A move between two runs makes two steps; Space ends a tile, not the
    // run; EndTyping splits a run where the window says a new one starts.
    Press(edit, "L"); // the selection stayed after the O
    edit.Select(0, 3);
    Press(edit, "A");
    EXPECT_EQ(TopRow(edit), "[CH]OLA");
    ASSERT_TRUE(edit.Undo());
    EXPECT_EQ(TopRow(edit), "[CH]OL");
    edit.Select(0, 3);
    Press(edit, "C H");
    EXPECT_EQ(TopRow(edit), "[CH]OLCH");
    ASSERT_TRUE(edit.Undo());
    EXPECT_EQ(TopRow(edit), "[CH]OL");
    edit.Select(0, 3);
    Press(edit, "A");
    edit.EndTyping();
    Press(edit, "S");
    ASSERT_TRUE(edit.Undo());
    EXPECT_EQ(TopRow(edit), "[CH]OLA");

    edit.Select(0, 4);
    Press(edit, "<");
    EXPECT_EQ(TopRow(edit), "[CH]OL");
    edit.Undo();
    EXPECT_EQ(TopRow(edit), "[CH]OLA");
    Press(edit, "E"); // undo leaves the selection where it was: E over A
    EXPECT_EQ(TopRow(edit), "[CH]OLE");
    EXPECT_FALSE(edit.CanRedo()); // a new change drops what could be redone

    edit.SetRackText("ab?");
    edit.Clear();
    EXPECT_FALSE(edit.HasTiles());
    EXPECT_EQ(edit.Rack(), edit.Tiles().CodeRack("AB#")); // New keeps the rack
    edit.Undo();
    EXPECT_EQ(TopRow(edit), "[CH]OLE");
}

TEST(BoardEdit, PlayTakesTilesFromTheRackAndUndoes)
{
    const auto set = Set("english");
    std::array<int64_t, 256> points{};
    for (char c = 'A'; c <= 'Z'; ++c)
        points[static_cast<unsigned char>(c)] = qv::LetterValue(qv::kDefaultLetterValues, c);
    const qv::BoardSolver solver(*set, {"AT", "CAT", "CATS", "SCAT"}, points);
    qv::BoardEdit edit(qv::FindBoardLayout("classic", kBoards), set);
    edit.SetRackText("STAC?");
    std::vector<qv::BoardPlay> plays = solver.Plays(edit.GetBoard(), edit.Layout(), edit.Rack());
    qv::SortPlays(plays, *set);
    ASSERT_FALSE(plays.empty());
    const qv::BoardPlay best = plays.front();
    edit.Play(best);
    EXPECT_EQ(edit.Rack(), qv::PlayLeave(best, "STAC#"));
    for (int32_t i = 0; i < best.length; ++i)
        EXPECT_EQ(edit.GetBoard().At(best.Row(i), best.Column(i)).code, best.codes[static_cast<std::size_t>(i)]);
    ASSERT_TRUE(edit.Undo());
    EXPECT_FALSE(edit.HasTiles());
    EXPECT_EQ(edit.Rack(), "STAC#");
    ASSERT_TRUE(edit.Redo());
    EXPECT_TRUE(edit.HasTiles());
}

TEST(BoardEdit, SaveAndOpenRoundTrip)
{
    qvtest::ScratchFolder folder;
    qv::BoardEdit edit = NewEdit("spanish");
    Press(edit, "CHAñO");
    edit.SetRackText("RR?E");
    const std::string path = folder.PathOf("game.cgp");
    ASSERT_EQ(edit.Save(path), qv::WriteResult::Ok);

    qv::BoardEdit read = NewEdit("spanish");
    read.Open(path);
    EXPECT_EQ(read.GetBoard(), edit.GetBoard());
    EXPECT_EQ(read.Rack(), edit.Rack());
    ASSERT_TRUE(read.Undo()); // Open is a change like any other
    EXPECT_FALSE(read.HasTiles());

    // A file that cannot be read changes nothing, not even the history.
    struct Bad {
        const char* name;
        const char* text;
        const char* error;
    } const bad[] = {
        {"short.cgp", "15/15 ?/ 0/0 0\n", "2 rows; the board has 15"},
        {"tile.cgp", "K14/15/15/15/15/15/15/15/15/15/15/15/15/15/15 / 0/0 0\n", "'K' is no tile"},
        {"missing.cgp", nullptr, "Cannot open file"},
    };
    for (const Bad& b : bad) {
        const std::string file = b.text ? folder.Put(b.name, b.text) : folder.PathOf(b.name);
        qv::BoardEdit kept = NewEdit("spanish");
        Press(kept, "CH");
        kept.EndTyping(); // two steps, so the history shows below
        Press(kept, "E");
        const qv::Board before = kept.GetBoard();
        try {
            kept.Open(file);
            ADD_FAILURE() << b.name << " opened";
        } catch (const qv::Error& e) {
            EXPECT_NE(std::string(e.what()).find(b.error), std::string::npos) << e.what();
        }
        EXPECT_EQ(kept.GetBoard(), before) << b.name;
        ASSERT_TRUE(kept.Undo());
        EXPECT_EQ(TopRow(kept), "[CH]");
    }
}

TEST(BoardEdit, AnotherSetTakesTilesByTheirLetters)
{
    qv::BoardEdit edit = NewEdit("english");
    Press(edit, "CAt");
    edit.SetRackText("AE?");
    ASSERT_TRUE(edit.SetTiles(Set("spanish")));
    EXPECT_EQ(TopRow(edit), "CAt");
    EXPECT_FALSE(edit.CanUndo());
    EXPECT_EQ(edit.Rack(), edit.Tiles().CodeRack("A E #"));
    Press(edit, "CH");
    EXPECT_EQ(TopRow(edit), "CAt[CH]");

    // English has no CH: refused, nothing changed.
    const qv::Board before = edit.GetBoard();
    EXPECT_FALSE(edit.SetTiles(Set("english")));
    EXPECT_EQ(edit.GetBoard(), before);
    EXPECT_EQ(edit.Tiles().EnglishName(), "Spanish");
    // A rack tile the set lacks is refused too.
    qv::BoardEdit other = NewEdit("english");
    other.SetRackText("K");
    EXPECT_FALSE(other.SetTiles(Set("spanish")));
    EXPECT_EQ(other.Rack(), "K");
}

TEST(BoardEdit, AnotherLayout)
{
    qv::BoardEdit edit = NewEdit("english");
    Press(edit, "CAT");
    edit.SetLayout(qv::FindBoardLayout("classic", kBoards));
    EXPECT_EQ(TopRow(edit), "CAT"); // same size: kept
    edit.SetLayout(qv::FindBoardLayout("large", kBoards));
    EXPECT_EQ(edit.GetBoard().Size(), 21);
    EXPECT_FALSE(edit.HasTiles());
    EXPECT_FALSE(edit.CanUndo());
}

} // namespace
