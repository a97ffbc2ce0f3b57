// The dictionary as a document, without a window: start-up, Add and Del in
// their steps, Open, Save and Save as with their failures, and the re-entry
// rules. The window's texts for these facts are tested with the window's texts.
#include "base/Error.h"
#include "engine/board/Board.h"
#include "engine/board/BoardLayout.h"
#include "engine/board/BoardSolver.h"
#include "settings/DictionaryDocument.h"
#include "settings/WindowSettings.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;
using Next = qv::WordEdit::Next;

// Unsorted, with a lower-case entry: a bisection would miss ANT.
const std::string kFile = "DOG\r\nCAT\r\nquiz\r\nBEE\r\nANT\r\n";

class DocumentTest : public ::testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return scratch_.PathOf(name); }
    std::string Put(const std::string& name, const std::string& bytes) const { return scratch_.Put(name, bytes); }
    static std::string Get(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return in ? std::string(std::istreambuf_iterator<char>(in), {}) : "<missing>";
    }

    // A document started from a settings file naming the dictionary.
    void Start(qv::DictionaryDocument& doc, const std::string& words = kFile)
    {
        const std::string dict = Put("twx.txt", words);
        doc.Start(Put("quorvel.ini", "[Dictionary]\r\nDictionary=" + dict + "\r\n"));
    }

    static void AddYes(qv::DictionaryDocument& doc, const std::string& word)
    {
        const qv::WordEdit add = doc.PlanAdd(word);
        ASSERT_EQ(add.next, Next::Ask);
        doc.Confirm(add);
        doc.FinishEdit(add);
    }

    qvtest::ScratchFolder scratch_{"qv_doc"};
    const fs::path& dir_ = scratch_.Root();
};

Lines LinesOf(const qv::DictionaryDocument& doc) { return doc.Words()->Lines(); }

// ---- Start-up

TEST_F(DocumentTest, StartTakesPathAndLetterValuesThenLoadsInFileOrder)
{
    const std::string dict = Put("words.txt", "b\r\na\r\n");
    const std::string ini =
        Put("quorvel.ini", "[Dictionary]\r\nDictionary=" + dict + "\r\n[Letters]\r\nLetterValues=2,3\r\n"
                           "[Window]\r\nPosX=7\r\n");
    qv::DictionaryDocument doc;
    const qv::StoredSettings s = doc.Start(ini);
    EXPECT_EQ(s.posX, 7); // the window's part comes back to the caller
    EXPECT_EQ(doc.Path(), dict);
    EXPECT_EQ(doc.LetterValues(), "2,3");
    EXPECT_EQ(LinesOf(doc), (Lines{"b", "a"}));
    EXPECT_FALSE(doc.Modified());
    EXPECT_EQ(doc.WordPoints("AB"), 5);

    const qv::StoredSettings back = doc.Settings();
    EXPECT_EQ(back.dictionaryPath, dict);
    EXPECT_EQ(back.letterValues, "2,3");
}

// The settings file splits between the document and the window, and the
// close writes both parts back in their fixed order.
TEST_F(DocumentTest, SettingsSplitBetweenDocumentAndWindow)
{
    const std::string dict = Put("words.txt", "CAT\r\n");
    const std::string ini = Put("in.ini", "[Dictionary]\r\nDictionary=" + dict +
                                              "\r\n[Letters]\r\nLetterValues=2,3\r\n"
                                              "[Window]\r\nPosX=-7\r\nPosY=40\r\nStayOnTop=1\r\n");
    qv::DictionaryDocument doc;
    const qv::WindowSettings window = qv::LoadSettings(doc, ini);
    EXPECT_EQ(window.posX, -7);
    EXPECT_EQ(window.posY, 40);
    EXPECT_TRUE(window.stayOnTop);
    EXPECT_EQ(doc.Path(), dict);
    EXPECT_EQ(doc.LetterValues(), "2,3");

    const std::string out = PathOf("out.ini");
    qv::SaveSettings(out, doc, {12, -3, false});
    EXPECT_EQ(Get(out), "[Dictionary]\r\nDictionary=" + dict + "\r\n[Letters]\r\nLetters=" +
                            qv::kLettersConstant + "\r\nLetterValues=2,3\r\n"
                            "[Window]\r\nPosX=12\r\nPosY=-3\r\nStayOnTop=0\r\n");
}

TEST_F(DocumentTest, WithoutSettingsTheDefaultsApply)
{
    qv::DictionaryDocument doc;
    doc.LoadSettings(PathOf("none.ini"));
    EXPECT_EQ(doc.Path(), "twx.txt");
    EXPECT_EQ(doc.LetterValues(), qv::kDefaultLetterValues);
    EXPECT_EQ(doc.WordPoints("QUIZ"), 22);
}

// A missing dictionary: the error names it, the settings stay applied and the
// list is empty but usable.
TEST_F(DocumentTest, StartWithAMissingDictionaryKeepsTheSettings)
{
    const std::string dict = PathOf("missing.txt");
    const std::string ini = Put("quorvel.ini", "[Dictionary]\r\nDictionary=" + dict + "\r\n");
    qv::DictionaryDocument doc;
    try {
        doc.Start(ini);
        FAIL() << "no error";
    } catch (const qv::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file " + dict);
    }
    EXPECT_EQ(doc.Path(), dict);
    ASSERT_FALSE(doc.Released());
    EXPECT_EQ(doc.Words()->Count(), 0u);
    EXPECT_EQ(doc.Stats().file, dict);
}

TEST_F(DocumentTest, StatsDescribeTheListAndItsPath)
{
    qv::DictionaryDocument doc;
    Start(doc, "CAT\r\n\r\nDOG");
    const qv::DictionaryStats t = doc.Stats();
    EXPECT_EQ(t.bytes, 12u); // what a save would write
    EXPECT_EQ(t.lines, 3u);  // empty lines count
    EXPECT_EQ(t.file, PathOf("twx.txt"));
}

// ---- Add and Del

struct EditCase {
    const char* name;
    bool add;
    const char* field;
    Next next;
    const char* word; // as looked up: upper-cased and trimmed
    Lines after;      // the list after Yes
};

const EditCase kEditCases[] = {
    {"add new, trimmed and upper-cased", true, " eel\t", Next::Ask, "EEL", {"ANT", "BEE", "CAT", "DOG", "EEL", "quiz"}},
    {"add present in another case", true, "Quiz", Next::Refuse, "QUIZ", {}},
    // Unsorted after start-up, yet a present word is never missed.
    {"add present at the unsorted end", true, "ant", Next::Refuse, "ANT", {}},
    {"add empty field", true, "", Next::Beep, "", {}},
    {"add only blanks", true, "   ", Next::Beep, "", {}},
    {"add a line break inside", true, "A\nB", Next::Beep, "", {}},
    {"del present", false, "cat", Next::Ask, "CAT", {"ANT", "BEE", "DOG", "quiz"}},
    {"del absent: nothing at all", false, "eel", Next::Nothing, "EEL", {}},
    {"del empty field", false, "", Next::Beep, "", {}},
};

class EditTest : public DocumentTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditTest, PlanThenNoThenYes)
{
    const EditCase& c = GetParam();
    qv::DictionaryDocument doc;
    Start(doc);
    const Lines loaded = LinesOf(doc);
    const qv::WordEdit edit = c.add ? doc.PlanAdd(c.field) : doc.PlanDelete(c.field);
    EXPECT_EQ(edit.next, c.next);
    EXPECT_EQ(edit.kind, c.add ? qv::WordEdit::Kind::Add : qv::WordEdit::Kind::Delete);
    EXPECT_EQ(edit.word, c.word);
    EXPECT_EQ(LinesOf(doc), loaded) << "a plan changes nothing";
    if (c.next != Next::Ask)
        return;

    doc.Confirm(edit);
    EXPECT_FALSE(doc.Modified()) << "marked only once sorted";
    doc.FinishEdit(edit);
    EXPECT_EQ(LinesOf(doc), c.after);
    EXPECT_TRUE(doc.Modified());
    EXPECT_EQ(Get(PathOf("twx.txt")), kFile) << "only a save writes the file";
}

INSTANTIATE_TEST_SUITE_P(Document, EditTest, ::testing::ValuesIn(kEditCases),
                         [](const ::testing::TestParamInfo<EditCase>& p) {
                             std::string name;
                             for (const char* c = p.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// ---- Save, Save as, the close's save

struct SaveCase {
    const char* name;
    const char* command; // "save", "save as", "close"
    bool folderGone;     // the target's folder is removed first
    const char* error;   // "" when it works; else the message, %s the target
    bool modifiedAfter;
};

const SaveCase kSaveCases[] = {
    {"save", "save", false, "", false},
    {"save as", "save as", false, "", true}, // Modified and path stay
    {"close keeps the mark", "close", false, "", true},
    {"save, folder gone", "save", true, "Cannot create file %s", true},
    {"save as, folder gone", "save as", true, "Cannot create file %s", true},
    {"close, folder gone", "close", true, "Cannot create file %s", true},
};

class SaveTest : public DocumentTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveTest, WritesOrFailsKeepingTheWords)
{
    const SaveCase& c = GetParam();
    const bool saveAs = std::string(c.command) == "save as";
    fs::create_directory(dir_ / "sub");
    const std::string dict = Put("sub/twx.txt", kFile);
    qv::DictionaryDocument doc;
    doc.Start(Put("quorvel.ini", "[Dictionary]\r\nDictionary=" + dict + "\r\n"));
    AddYes(doc, "EEL");
    const Lines words = LinesOf(doc);
    const std::string target = saveAs ? (dir_ / "sub" / "copy.txt").string() : dict;
    if (c.folderGone)
        fs::remove_all(dir_ / "sub");

    std::string error;
    try {
        if (saveAs)
            doc.SaveAs(target);
        else if (std::string(c.command) == "save")
            doc.Save();
        else
            doc.SaveOnClose();
    } catch (const qv::Error& e) {
        error = e.what();
    }
    std::string want = c.error;
    if (const auto at = want.find("%s"); at != std::string::npos)
        want.replace(at, 2, target);
    EXPECT_EQ(error, want);
    EXPECT_EQ(doc.Modified(), c.modifiedAfter);
    EXPECT_EQ(LinesOf(doc), words);
    EXPECT_EQ(doc.Path(), dict);
    if (!c.folderGone) {
        EXPECT_EQ(Get(target), "ANT\r\nBEE\r\nCAT\r\nDOG\r\nEEL\r\nquiz\r\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Document, SaveTest, ::testing::ValuesIn(kSaveCases),
                         [](const ::testing::TestParamInfo<SaveCase>& p) {
                             std::string name;
                             for (const char* c = p.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST_F(DocumentTest, SaveAsToANameWithANulWritesNothing)
{
    qv::DictionaryDocument doc;
    Start(doc);
    const std::string path = PathOf("a") + std::string("\0b", 2);
    EXPECT_THROW(doc.SaveAs(path), qv::Error);
    EXPECT_FALSE(fs::exists(PathOf("a")));
}

// ---- Open

TEST_F(DocumentTest, OpenReplacesTheListThenUpperCasesAndSortsIt)
{
    qv::DictionaryDocument doc;
    Start(doc);
    AddYes(doc, "EEL");
    const std::string other = Put("other.txt", "zebra\r\napple\nMango");
    const qv::DictionaryStats t = doc.Open(other);
    EXPECT_EQ(LinesOf(doc), (Lines{"zebra", "apple", "Mango"})); // as the file holds them, until finished
    EXPECT_EQ(doc.Path(), other);
    EXPECT_FALSE(doc.Modified()); // the old list's changes were saved or declined
    EXPECT_EQ(t.lines, 3u);
    EXPECT_EQ(t.bytes, 21u);
    EXPECT_EQ(t.file, other);
    doc.FinishOpen();
    EXPECT_EQ(LinesOf(doc), (Lines{"APPLE", "MANGO", "ZEBRA"}));
    EXPECT_EQ(Get(other), "zebra\r\napple\nMango");
}

// A path that cannot be opened, or that no settings file could keep (a line
// break or NUL: the close would fail to write it every time), is refused
// before anything changes, even when such a file exists.
TEST_F(DocumentTest, OpenFailuresChangeNothing)
{
    fs::create_directory(dir_ / "folder");
    Put("line\nbreak.txt", "NEW\r\n");
    Put("carriage\rreturn.txt", "NEW\r\n");
    const std::string withNul = PathOf("nul") + std::string("\0.txt", 5);
    Put("nul", "NEW\r\n");
    const std::string paths[] = {PathOf("missing.txt"), PathOf("folder"), PathOf("line\nbreak.txt"),
                                 PathOf("carriage\rreturn.txt"), withNul};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        qv::DictionaryDocument doc;
        Start(doc);
        AddYes(doc, "EEL");
        const Lines words = LinesOf(doc);
        const std::string before = doc.Path();
        try {
            doc.Open(path);
            ADD_FAILURE() << "opened";
        } catch (const qv::Error& e) {
            // A NUL ends the message where it ends the path.
            EXPECT_EQ(std::string(e.what()), std::string(("Cannot open file " + path).c_str()));
        }
        EXPECT_EQ(LinesOf(doc), words);
        EXPECT_EQ(doc.Path(), before);
        EXPECT_TRUE(doc.Modified());
        EXPECT_EQ(doc.Settings().dictionaryPath, before);
    }
}

// ---- Re-entry

TEST_F(DocumentTest, ASearchKeepsItsSnapshotThroughEditsOpenAndRelease)
{
    qv::DictionaryDocument doc;
    Start(doc);
    const auto snapshot = doc.Snapshot();
    AddYes(doc, "EEL");
    EXPECT_EQ(*snapshot, kFile);
    EXPECT_NE(*doc.Snapshot(), kFile);
    doc.Open(Put("other.txt", "X\r\n"));
    doc.Release();
    EXPECT_EQ(*snapshot, kFile);
    EXPECT_EQ(*doc.Snapshot(), ""); // a search started now finds nothing
}

TEST_F(DocumentTest, AfterReleaseTheCommandsDoNothing)
{
    qv::DictionaryDocument doc;
    Start(doc);
    AddYes(doc, "EEL");
    doc.Release();
    ASSERT_TRUE(doc.Released());
    EXPECT_EQ(doc.Words(), nullptr);
    EXPECT_FALSE(doc.OffersSave());
    EXPECT_EQ(doc.PlanAdd("FOX").next, Next::Nothing);
    EXPECT_EQ(doc.PlanDelete("CAT").next, Next::Nothing);
    doc.Save();
    doc.SaveAs(PathOf("copy.txt"));
    doc.Open(Put("other.txt", "X\r\n"));
    doc.FinishOpen();
    EXPECT_EQ(Get(PathOf("twx.txt")), kFile);
    EXPECT_FALSE(fs::exists(PathOf("copy.txt")));
    EXPECT_EQ(doc.Path(), PathOf("twx.txt"));
}

// ---- Points

TEST_F(DocumentTest, PointsFollowTheLetterValuesAsTheyChange)
{
    qv::DictionaryDocument doc;
    EXPECT_EQ(doc.WordPoints("CAT"), 5);
    doc.SetLetterValues("10,1,1");
    EXPECT_EQ(doc.LetterValues(), "10,1,1");
    EXPECT_EQ(doc.WordPoints("CAB"), 12);
    EXPECT_EQ(doc.WordPoints(""), 0);
    try {
        doc.WordPoints("CAD"); // D has no value
        FAIL() << "no error";
    } catch (const qv::Error& e) {
        EXPECT_EQ(std::string(e.what()), "'' is not a valid integer value");
    }
}

// ---- The board solver

// The words of every play of the rack on a bare 5x5 board (start in the
// middle), as the document's solver finds them now.
Lines OpeningWords(qv::DictionaryDocument& doc, const std::string& rack)
{
    const qv::BoardLayout layout =
        qv::ParseBoardLayout("size 5\nrack 3\nbonus 0\n.....\n.....\n.....\n.....\n.....\n", "test");
    std::vector<qv::BoardPlay> plays =
        qv::BoardSolver(*doc.Prepare(qv::SnapshotParts::Board())).Plays(qv::Board(5), layout, rack);
    qv::SortPlays(plays, doc.Tiles());
    Lines words;
    for (const qv::BoardPlay& p : plays)
        words.push_back(qv::PlayWord(p, doc.Tiles()));
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

// Add, Del and Open each give the Lexicon a new snapshot, so the next solver
// plays the list as it is now; one taken before keeps its own words.
TEST_F(DocumentTest, TheBoardSolverFollowsAddDelAndOpen)
{
    qv::DictionaryDocument doc;
    Start(doc);
    EXPECT_EQ(OpeningWords(doc, "ELE"), Lines{});
    const auto held = std::make_shared<const qv::BoardSolver>(*doc.Prepare(qv::SnapshotParts::Board()));
    AddYes(doc, "EEL");
    EXPECT_EQ(OpeningWords(doc, "ELE"), Lines{"EEL"});
    EXPECT_FALSE(held->IsWord("EEL"));

    const qv::WordEdit del = doc.PlanDelete("EEL");
    ASSERT_EQ(del.next, Next::Ask);
    doc.Confirm(del);
    doc.FinishEdit(del);
    EXPECT_EQ(OpeningWords(doc, "ELE"), Lines{});

    doc.Open(Put("other.txt", "lee\r\n"));
    doc.FinishOpen();
    EXPECT_EQ(OpeningWords(doc, "ELE"), Lines{"LEE"});
    EXPECT_EQ(OpeningWords(doc, "CAT"), Lines{}); // the old list is gone
}

// The settings say whether the board plays the names a lower-case list
// marks by capitals; a change reaches the next solver, and Open's
// upper-casing leaves nothing marked.
TEST_F(DocumentTest, ProperNounsFollowTheSettingAndItsChanges)
{
    const std::string words = "eel\r\nEli\r\nlee\r\n";
    qv::DictionaryDocument doc;
    Start(doc, words);
    EXPECT_FALSE(doc.ProperNouns());
    EXPECT_EQ(OpeningWords(doc, "ELI"), Lines{});
    doc.SetProperNouns(true);
    EXPECT_EQ(OpeningWords(doc, "ELI"), Lines{"ELI"});

    qv::DictionaryDocument kept;
    const std::string dict = Put("names.txt", words);
    kept.Start(Put("kept.ini", "[Dictionary]\r\nDictionary=" + dict + "\r\n[Board]\r\nProperNouns=1\r\n"));
    EXPECT_TRUE(kept.ProperNouns());
    EXPECT_EQ(OpeningWords(kept, "ELI"), Lines{"ELI"});

    doc.SetProperNouns(false);
    doc.Open(dict);
    doc.FinishOpen();
    EXPECT_EQ(OpeningWords(doc, "ELI"), Lines{"ELI"});
}

// ---- Tile sets

class TilesTest : public DocumentTest {
protected:
    // A document on the bundled sets, started from a settings file that
    // names the set (or has no key at all for nullptr).
    void StartWith(qv::DictionaryDocument& doc, const char* tileSet, const std::string& words = kFile)
    {
        doc.SetDataFolders({QV_DATA_DIR});
        const std::string dict = Put("twx.txt", words);
        std::string ini = "[Dictionary]\r\nDictionary=" + dict + "\r\n";
        if (tileSet)
            ini += std::string("[Letters]\r\nTileSet=") + tileSet + "\r\n";
        doc.Start(Put("quorvel.ini", ini));
    }
};

TEST_F(TilesTest, TheSettingNamesTheSetAndComesBackAsItsEnglishName)
{
    const std::string mine = Put("mine.tiles", "set Mine | Mío | es\nCH 1\nI 1\n");
    const std::string bad = Put("bad.tiles", "set Bad | Mala | es\nCH five\n");
    const struct {
        const char* value; // nullptr: no key
        const char* englishName;
        std::string stored; // Settings().tileSet
    } cases[] = {
        {nullptr, "English", "English"},
        {"", "English", "English"},
        {"Spanish", "Spanish", "Spanish"},
        {"español", "Spanish", "Spanish"},
        {"CATALÀ", "Catalan", "Catalan"},
        {"english", "English", "English"},
        {"Klingon", "English", "English"}, // unknown: plays as before
        {mine.c_str(), "Mine", mine},      // a file of the user's: kept by its path
        {bad.c_str(), "English", "English"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(no key)");
        qv::DictionaryDocument doc;
        StartWith(doc, c.value);
        EXPECT_EQ(doc.Tiles().EnglishName(), c.englishName);
        EXPECT_EQ(doc.Settings().tileSet, c.stored);
    }
}

TEST_F(TilesTest, TheKeyIsWrittenOnlyOnceASetWasChosen)
{
    const std::string ini = PathOf("w.ini");
    qv::StoredSettings s;
    s.letterValues = "1,3";
    qv::WriteStoredSettings(ini, s);
    EXPECT_EQ(Get(ini).find("TileSet"), std::string::npos) << "an English player's file stays as it was";
    s.tileSet = "English";
    qv::WriteStoredSettings(ini, s);
    EXPECT_EQ(Get(ini).find("TileSet"), std::string::npos);

    s.tileSet = "Spanish";
    qv::WriteStoredSettings(ini, s);
    EXPECT_NE(Get(ini).find("[Letters]\r\nLetters="), std::string::npos);
    EXPECT_NE(Get(ini).find("\r\nLetterValues=1,3\r\nTileSet=Spanish\r\n[Window]"), std::string::npos) << Get(ini);
    EXPECT_EQ(qv::ReadStoredSettings(ini).tileSet, "Spanish");
    // Back to English: the key names it, so the choice is not lost to the old one.
    s.tileSet.clear();
    qv::WriteStoredSettings(ini, s);
    EXPECT_EQ(qv::ReadStoredSettings(ini).tileSet, "English");
}

TEST_F(TilesTest, ChoosingASetThatDoesNotReadKeepsTheOneInUse)
{
    qv::DictionaryDocument doc;
    StartWith(doc, "Spanish");
    try {
        doc.ChooseTiles("Klingon");
        FAIL() << "no error";
    } catch (const qv::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Unknown tile set Klingon");
    }
    EXPECT_THROW(doc.OpenTiles(PathOf("missing.tiles")), qv::Error);
    EXPECT_THROW(doc.OpenTiles(PathOf("a\nb.tiles")), qv::Error);
    EXPECT_EQ(doc.Tiles().EnglishName(), "Spanish");
    doc.ChooseTiles("ENGLISH");
    EXPECT_TRUE(doc.Tiles().PlaysBytes());
}

TEST_F(TilesTest, PointsAreTheTilesValuesInTheListsEncoding)
{
    qv::DictionaryDocument doc;
    StartWith(doc, "Spanish", "ni\xF1o\r\n"); // a Latin-1 list
    EXPECT_EQ(doc.WordPoints("chico"), 10); // CH 5, I 1, C 3, O 1
    EXPECT_EQ(doc.WordPoints("CARRO"), 13); // C 3, A 1, RR 8, O 1
    EXPECT_EQ(doc.WordPoints("ni\xF1o"), 11);
    EXPECT_THROW(doc.WordPoints("KILO"), qv::Error); // no K tile: never a match
    // The letter values still belong to English.
    doc.SetLetterValues("10,1,1");
    EXPECT_EQ(doc.WordPoints("chico"), 10);
    doc.ChooseTiles("English");
    EXPECT_EQ(doc.WordPoints("CAB"), 12);
}

struct TypedEdit {
    const char* name;
    const char* tileSet;
    std::string file;
    bool add;
    const char* field; // UTF-8, as typed
    Next next;
    std::string word; // as the list holds it
};

const TypedEdit kTypedEdits[] = {
    {"Latin-1 list takes Latin-1", "English", "ANT\r\nNI\xD1O\r\n", true, "CAFÉ", Next::Ask, "CAF\xC9"},
    {"UTF-8 list takes UTF-8", "English", "ANT\r\nNI\xC3\x91O\r\n", true, "CAFÉ", Next::Ask, "CAF\xC3\x89"},
    {"beyond Latin-1 is no word", "English", "ANT\r\nNI\xD1O\r\n", true, "ŒUF", Next::Beep, ""},
    {"Spanish upper-cases its letters", "Spanish", "ANT\r\n", true, "cañón", Next::Ask, "CAÑÓN"},
    {"English upper-cases a to z only", "English", "ANT\r\n", true, "cañón", Next::Ask, "CAñóN"},
    {"present in the other encoding", "English", "ANT\r\nNI\xD1O\r\n", true, "NIÑO", Next::Refuse, "NI\xD1O"},
    {"del finds a Latin-1 word", "Spanish", "ANT\r\nNI\xD1O\r\n", false, "niño", Next::Ask, "NI\xD1O"},
    {"del of a word Latin-1 cannot hold", "English", "ANT\r\nNI\xD1O\r\n", false, "ŒUF", Next::Nothing, ""},
};

class TypedEditTest : public TilesTest, public ::testing::WithParamInterface<TypedEdit> {};

TEST_P(TypedEditTest, TheWordIsInTheListsEncoding)
{
    const TypedEdit& c = GetParam();
    qv::DictionaryDocument doc;
    StartWith(doc, c.tileSet, c.file);
    const qv::WordEdit edit = c.add ? doc.PlanAdd(c.field) : doc.PlanDelete(c.field);
    EXPECT_EQ(edit.next, c.next);
    EXPECT_EQ(edit.word, c.word);
    if (edit.next != Next::Ask || !c.add)
        return;
    doc.Confirm(edit);
    doc.FinishEdit(edit);
    doc.Save();
    EXPECT_NE(Get(PathOf("twx.txt")).find("\r\n" + c.word + "\r\n"), std::string::npos) << Get(PathOf("twx.txt"));
}

INSTANTIATE_TEST_SUITE_P(Document, TypedEditTest, ::testing::ValuesIn(kTypedEdits),
                         [](const ::testing::TestParamInfo<TypedEdit>& p) {
                             std::string name;
                             for (const char* c = p.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

} // namespace
