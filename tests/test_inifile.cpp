#include "base/Error.h"
#include "settings/IniFile.h"
#include "tests/support/AsNobody.h"
#include "tests/support/CacheFolder.h"
#include "tests/support/HangGuard.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

class IniFileTest : public ::testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return scratch_.PathOf(name); }
    std::string Put(const std::string& name, const std::string& bytes) const { return scratch_.Put(name, bytes); }

    static std::string Get(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static void ExpectWriteError(const std::string& path, void (*write)(qv::IniFile&))
    {
        qv::IniFile ini(path);
        try {
            write(ini);
            ADD_FAILURE() << "no error";
        } catch (const qv::Error& e) {
            EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
        }
    }

    qvtest::CacheFolder cache_;
    qvtest::ScratchFolder scratch_{"qv_ini"};
    const fs::path& dir_ = scratch_.Root();
};

// ---------------------------------------------------------------- reading

const char* const kReadFixture =
    "; a comment\r\n"
    "top=before any section\r\n"
    "\r\n"
    "[Window]\r\n"
    "  PosX  =  12  \r\n"
    "posy=\t34\t\r\n"
    "Empty=\r\n"
    "Blanks=   \r\n"
    "Quoted=\"  spaced  \"\r\n"
    "Single='x'\r\n"
    "Mixed=\"x'\r\n"
    "Lone=\"\r\n"
    "Twice=\"\"a\"\"\r\n"
    "Inner=a \"b\" c\r\n"
    "EqInValue=a=b\r\n"
    "Dup=first\r\n"
    "Dup=second\r\n"
    "NoEquals line\r\n"
    "=nameless\r\n"
    "  [ Spaced Section ]  \r\n"
    "k = v\r\n"
    "[window]\r\n"
    "PosX=999\r\n"
    "Later=only in the second window\r\n"
    "[Other]\r\n"
    "Dup=other\r\n"
    "[Empty Section]\r\n";

struct ReadCase {
    const char* section;
    const char* key;
    const char* expected; // nullptr: the default
};

const ReadCase kReadCases[] = {
    {"Window", "PosX", "12"},
    {"WINDOW", "posx", "12"},
    {"window", "POSY", "34"},
    {"Window", "Empty", ""},
    {"Window", "Blanks", ""},
    {"Window", "Quoted", "  spaced  "},
    {"Window", "Single", "x"},
    {"Window", "Mixed", "\"x'"},
    {"Window", "Lone", "\""},
    {"Window", "Twice", "\"a\""},
    {"Window", "Inner", "a \"b\" c"},
    {"Window", "EqInValue", "a=b"},
    {"Window", "Dup", "first"},
    {"Window", "Later", nullptr},       // only in a later duplicate of the section
    {"Window", "NoEquals line", nullptr},
    {"Window", "top", nullptr},         // stands before any section
    {"Window", "k", nullptr},           // belongs to the next section
    {"Spaced Section", "k", "v"},
    {"spaced section", "K", "v"},
    {"Other", "Dup", "other"},
    {"Other", "PosX", nullptr},
    {"Empty Section", "PosX", nullptr},
    {"Missing", "PosX", nullptr},
    {"Windo", "PosX", nullptr},
    {"Window", "Pos", nullptr},
};

TEST_F(IniFileTest, ReadsStringsWithProfileRules)
{
    const qv::IniFile ini(Put("read.ini", kReadFixture));
    for (const auto& c : kReadCases) {
        SCOPED_TRACE(std::string("[") + c.section + "] " + c.key);
        EXPECT_EQ(ini.ReadString(c.section, c.key, "<def>"), c.expected ? c.expected : "<def>");
    }
}

TEST_F(IniFileTest, ReadsEveryKindOfLineEnd)
{
    const struct {
        const char* name;
        const char* eol;
    } ends[] = {{"CRLF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}};
    for (const auto& e : ends) {
        SCOPED_TRACE(e.name);
        const std::string eol = e.eol;
        // The last line has no line end at all.
        const qv::IniFile ini(Put(std::string("eol_") + e.name + ".ini",
                                  "[A]" + eol + "x=1" + eol + eol + "[B]" + eol + "y=2" + eol + "z=3"));
        EXPECT_EQ(ini.ReadString("A", "x", "d"), "1");
        EXPECT_EQ(ini.ReadString("B", "y", "d"), "2");
        EXPECT_EQ(ini.ReadString("B", "z", "d"), "3");
        EXPECT_EQ(ini.ReadString("A", "y", "d"), "d");
    }
    // Mixed line ends in one file; "\n\r" is two line ends, not one.
    const qv::IniFile mixed(Put("mixed.ini", "[A]\nx=1\r\ny=2\rz=3\n\r[B]\r\nw=4"));
    EXPECT_EQ(mixed.ReadString("A", "x", "d"), "1");
    EXPECT_EQ(mixed.ReadString("A", "y", "d"), "2");
    EXPECT_EQ(mixed.ReadString("A", "z", "d"), "3");
    EXPECT_EQ(mixed.ReadString("B", "w", "d"), "4");
}

TEST_F(IniFileTest, LongValuesReadAsTheirFirst2047Characters)
{
    std::string value;
    for (int i = 0; i < 3000; ++i)
        value += static_cast<char>('a' + i % 26);
    const struct {
        std::size_t length;
        bool quoted;
        std::size_t expected;
    } cases[] = {{2046, false, 2046}, {2047, false, 2047}, {2048, false, 2047},
                 {3000, false, 2047}, {2047, true, 2047},  {2048, true, 2047}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + (c.quoted ? " quoted" : ""));
        const std::string v = value.substr(0, c.length);
        const qv::IniFile ini(Put("long.ini", "[L]\r\nv=" + (c.quoted ? "\"" + v + "\"" : v) + "\r\nw=next\r\n"));
        EXPECT_EQ(ini.ReadString("L", "v", "d"), value.substr(0, c.expected));
        EXPECT_EQ(ini.ReadString("L", "w", "d"), "next");
    }
}

TEST_F(IniFileTest, AbsentOrUnreadableFileGivesDefaults)
{
    const std::string paths[] = {
        PathOf("none.ini"),
        PathOf("nodir/none.ini"),
        Put("plain", "x") + "/none.ini", // parent is a regular file
        dir_.string(),                   // a directory, not a file
        Put("empty.ini", ""),
        PathOf("loop.ini"),
    };
    fs::create_symlink("loop.ini", PathOf("loop.ini"));
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        const qv::IniFile ini(path);
        EXPECT_EQ(ini.ReadString("Dictionary", "Dictionary", "twx.txt"), "twx.txt");
        EXPECT_EQ(ini.ReadInteger("Window", "PosX", 285), 285);
        EXPECT_FALSE(ini.ReadBool("Window", "StayOnTop", false));
        EXPECT_TRUE(ini.ReadBool("Window", "StayOnTop", true));
    }
}

// A value is a C string to the profile functions: it ends at a NUL, and the
// key is then written back without the rest.
TEST_F(IniFileTest, NulEndsAValue)
{
    const std::string nul(1, '\0');
    const std::string path = Put("nul.ini", "[Dictionary]\r\nDictionary=twx.txt" + nul + "junk\r\n"
                                            "[Window]\r\nPosX=12" + nul + "3\r\nQuoted=\"a b\"" + nul + "x\r\n"
                                            "Blank=  " + nul + "x\r\nStayOnTop=1\r\n");
    qv::IniFile ini(path);
    EXPECT_EQ(ini.ReadString("Dictionary", "Dictionary", "d"), "twx.txt");
    EXPECT_EQ(ini.ReadInteger("Window", "PosX", 285), 12);
    EXPECT_EQ(ini.ReadString("Window", "Quoted", "d"), "a b");
    EXPECT_EQ(ini.ReadString("Window", "Blank", "d"), "");
    EXPECT_TRUE(ini.ReadBool("Window", "StayOnTop", false)); // lines after it still count

    ini.WriteString("Dictionary", "Dictionary", ini.ReadString("Dictionary", "Dictionary", "d"));
    EXPECT_EQ(Get(path).substr(0, 42), "[Dictionary]\r\nDictionary=twx.txt\r\n[Window]");
}

// A FIFO in place of the file must neither block reading nor be replaced.
TEST_F(IniFileTest, FifoIsUnreadableAndNotReplaced)
{
    const std::string path = PathOf("quorvel.ini");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    {
        const HangGuard guard(20);
        const qv::IniFile ini(path);
        EXPECT_EQ(ini.ReadString("Dictionary", "Dictionary", "twx.txt"), "twx.txt");
        ExpectWriteError(path, [](qv::IniFile& w) { w.WriteString("S", "k", "v"); });
    }
    struct stat st {};
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// A writable settings file in a folder where no file can be made is written
// in place; a new file there cannot be.
TEST_F(IniFileTest, WritesIntoReadOnlyFolder)
{
    const std::string path = Put("quorvel.ini", "; keep\r\n[Window]\r\nPosX=1\r\n");
    fs::permissions(path, fs::perms(0666));
    fs::permissions(dir_, fs::perms(0555));
    {
        AsNobody nobody;
        if (!nobody.ok())
            GTEST_SKIP() << "running as root without the right to change user: permissions are not enforced";
        qv::IniFile ini(path);
        ini.WriteInteger("Window", "PosX", 2);
        ini.WriteInteger("Window", "PosY", 3);
        ExpectWriteError(PathOf("new.ini"), [](qv::IniFile& w) { w.WriteString("S", "k", "v"); });
    }
    fs::permissions(dir_, fs::perms(0755));
    EXPECT_EQ(Get(path), "; keep\r\n[Window]\r\nPosX=2\r\nPosY=3\r\n");
    EXPECT_FALSE(fs::exists(PathOf("new.ini")));
}

TEST_F(IniFileTest, ReadsFromTheFileAsItIsNow)
{
    const std::string path = Put("now.ini", "[S]\r\nk=1\r\n");
    const qv::IniFile ini(path);
    EXPECT_EQ(ini.ReadString("S", "k", "d"), "1");
    Put("now.ini", "[S]\r\nk=2\r\n");
    EXPECT_EQ(ini.ReadString("S", "k", "d"), "2");
    fs::remove(path);
    EXPECT_EQ(ini.ReadString("S", "k", "d"), "d");
}

struct NumberCase {
    const char* stored; // nullptr: the key is absent
    int32_t integer;    // ReadInteger with default 285
    bool boolFalse;     // ReadBool with default false
    bool boolTrue;      // ReadBool with default true
};

const NumberCase kNumberCases[] = {
    {"1", 1, true, true},
    {"2", 2, true, true},
    {"-1", -1, true, true},
    {"0", 0, false, false},
    {"00", 0, false, false},
    {"true", 285, false, true},
    {"yes", 285, false, true},
    {"", 285, false, true},
    {"0x20", 32, true, true},
    {"$20", 32, true, true},
    {"X20", 32, true, true},
    {"$FFFFFFFF", -1, true, true},
    {"40px", 285, false, true},
    {"abc", 285, false, true},
    {"  7  ", 7, true, true},
    {"\"7\"", 7, true, true},
    {"'0'", 0, false, false},
    {"\" 7\"", 7, true, true},
    {"\"7 \"", 285, false, true},
    {"-2147483648", INT32_MIN, true, true},
    {"2147483648", 285, false, true},
    {"1 2", 285, false, true},
    {nullptr, 285, false, true},
};

TEST_F(IniFileTest, ReadsIntegersAndBooleansLeniently)
{
    for (const auto& c : kNumberCases) {
        SCOPED_TRACE(c.stored ? std::string("stored: '") + c.stored + "'" : std::string("absent"));
        const std::string body = c.stored ? std::string("[Window]\r\nn=") + c.stored + "\r\n" : "[Window]\r\n";
        const qv::IniFile ini(Put("num.ini", body));
        EXPECT_EQ(ini.ReadInteger("Window", "n", 285), c.integer);
        EXPECT_EQ(ini.ReadBool("Window", "n", false), c.boolFalse);
        EXPECT_EQ(ini.ReadBool("Window", "n", true), c.boolTrue);
    }
}

// ---------------------------------------------------------------- writing

struct EditCase {
    const char* name;
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

const EditCase kEditCases[] = {
    {"replace keeps every other line and its line end",
     "; settings\r\n\r\n[Dictionary]\r\nDictionary=old.txt\r\n\r\n[Unknown]\nfoo = bar\n odd line without equals\n"
     "[Window]\r\n  posx =  12  \n\tPosY=95\r\n",
     "Window", "PosX", "40",
     "; settings\r\n\r\n[Dictionary]\r\nDictionary=old.txt\r\n\r\n[Unknown]\nfoo = bar\n odd line without equals\n"
     "[Window]\r\nposx=40\n\tPosY=95\r\n"},
    {"replace matches names in any case",
     "[WINDOW]\r\nPOSX=1\r\n", "window", "PosX", "2", "[WINDOW]\r\nPOSX=2\r\n"},
    {"replace the first of duplicate keys",
     "[S]\r\nk=1\r\nk=2\r\n", "S", "k", "3", "[S]\r\nk=3\r\nk=2\r\n"},
    {"replace in the first of duplicate sections",
     "[S]\r\nk=1\r\n[s]\r\nk=2\r\n", "S", "k", "3", "[S]\r\nk=3\r\n[s]\r\nk=2\r\n"},
    {"replace on a last line without a line end",
     "[S]\r\nk=1", "S", "k", "22", "[S]\r\nk=22"},
    {"replace with an empty value",
     "[S]\r\nk=1\r\n", "S", "k", "", "[S]\r\nk=\r\n"},
    {"replace keeps an LF or CR line end",
     "[S]\nk=1\rj=2\n", "S", "k", "9", "[S]\nk=9\rj=2\n"},
    {"missing key goes after the section's last non-blank line",
     "[A]\r\nx=1\r\n; note\r\n\r\n  \r\n[B]\r\ny=2\r\n", "A", "z", "3",
     "[A]\r\nx=1\r\n; note\r\nz=3\r\n\r\n  \r\n[B]\r\ny=2\r\n"},
    {"missing key in an empty section",
     "[A]\r\n\r\n[B]\r\n", "a", "z", "3", "[A]\r\nz=3\r\n\r\n[B]\r\n"},
    {"missing key in the last section",
     "[A]\r\nx=1\r\n\r\n", "A", "z", "3", "[A]\r\nx=1\r\nz=3\r\n\r\n"},
    {"missing key where the section ends the file without a line end",
     "[A]\r\nx=1", "A", "z", "3", "[A]\r\nx=1\r\nz=3\r\n"},
    {"missing key after a section line that ends the file",
     "[A]", "A", "z", "3", "[A]\r\nz=3\r\n"},
    {"missing key of a duplicated section goes into the first",
     "[A]\r\nx=1\r\n[A]\r\ny=2\r\n", "A", "z", "3", "[A]\r\nx=1\r\nz=3\r\n[A]\r\ny=2\r\n"},
    {"new lines use CR LF in an LF file",
     "[A]\nx=1\n", "A", "z", "3", "[A]\nx=1\nz=3\r\n"},
    {"missing section goes at the end",
     "[A]\r\nx=1\r\n\r\n", "B", "y", "2", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"},
    {"missing section after a file without a final line break",
     "[A]\r\nx=1", "B", "y", "2", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
    {"missing section after an LF file without a final line break",
     "[A]\nx=1", "B", "y", "2", "[A]\nx=1\r\n[B]\r\ny=2\r\n"},
    {"missing section in an empty file",
     "", "B", "y", "2", "[B]\r\ny=2\r\n"},
    {"key that stands before any section does not count",
     "y=1\r\n", "B", "y", "2", "y=1\r\n[B]\r\ny=2\r\n"},
    {"bytes above 127 are kept",
     "[A]\r\nx=\xE9t\xE9\r\n; \xFF\r\n", "A", "x", "\xC3\xA9", "[A]\r\nx=\xC3\xA9\r\n; \xFF\r\n"},
};

TEST_F(IniFileTest, WritesInPlaceAndKeepsTheRest)
{
    for (const auto& c : kEditCases) {
        SCOPED_TRACE(c.name);
        const std::string path = Put("edit.ini", c.before);
        qv::IniFile ini(path);
        ini.WriteString(c.section, c.key, c.value);
        EXPECT_EQ(Get(path), c.after);
        EXPECT_EQ(ini.ReadString(c.section, c.key, "<def>"), c.value);
    }
}

TEST_F(IniFileTest, CreatesAMissingFileInWriteOrder)
{
    const std::string path = PathOf("quorvel.ini");
    qv::IniFile ini(path);
    ini.WriteString("Dictionary", "Dictionary", "twx.txt");
    EXPECT_EQ(Get(path), "[Dictionary]\r\nDictionary=twx.txt\r\n");
    ini.WriteString("Letters", "Letters", "A,B, C");
    ini.WriteString("Letters", "LetterValues", "1,3,3");
    ini.WriteInteger("Window", "PosX", 285);
    ini.WriteInteger("Window", "PosY", -95);
    ini.WriteBool("Window", "StayOnTop", false);
    EXPECT_EQ(Get(path),
              "[Dictionary]\r\nDictionary=twx.txt\r\n"
              "[Letters]\r\nLetters=A,B, C\r\nLetterValues=1,3,3\r\n"
              "[Window]\r\nPosX=285\r\nPosY=-95\r\nStayOnTop=0\r\n");

    // Writing the same keys again changes nothing but their values.
    ini.WriteString("Dictionary", "Dictionary", "other.txt");
    ini.WriteString("Letters", "Letters", "A,B, C");
    ini.WriteString("Letters", "LetterValues", "1,3,3");
    ini.WriteInteger("Window", "PosX", 285);
    ini.WriteInteger("Window", "PosY", -95);
    ini.WriteBool("Window", "StayOnTop", true);
    EXPECT_EQ(Get(path),
              "[Dictionary]\r\nDictionary=other.txt\r\n"
              "[Letters]\r\nLetters=A,B, C\r\nLetterValues=1,3,3\r\n"
              "[Window]\r\nPosX=285\r\nPosY=-95\r\nStayOnTop=1\r\n");
}

TEST_F(IniFileTest, WrittenValuesReadBack)
{
    qv::IniFile ini(PathOf("round.ini"));
    const struct {
        const char* key;
        int32_t value;
        const char* text;
    } ints[] = {{"Zero", 0, "0"},
                {"Neg", -1, "-1"},
                {"Max", INT32_MAX, "2147483647"},
                {"Min", INT32_MIN, "-2147483648"}};
    for (const auto& c : ints)
        ini.WriteInteger("Numbers", c.key, c.value);
    ini.WriteBool("Flags", "On", true);
    ini.WriteBool("Flags", "Off", false);
    ini.WriteString("Text", "Path", "/home/user/my words.txt");
    ini.WriteString("Text", "Empty", "");
    ini.WriteString("Text", "Letters", "A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R, S,T,U,V,W,X,Y, Z");

    for (const auto& c : ints) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(ini.ReadInteger("Numbers", c.key, 7), c.value);
        EXPECT_EQ(ini.ReadString("Numbers", c.key, "d"), c.text);
    }
    EXPECT_TRUE(ini.ReadBool("Flags", "On", false));
    EXPECT_FALSE(ini.ReadBool("Flags", "Off", true));
    EXPECT_EQ(ini.ReadString("Flags", "On", "d"), "1");
    EXPECT_EQ(ini.ReadString("Flags", "Off", "d"), "0");
    EXPECT_EQ(ini.ReadString("Text", "Path", "d"), "/home/user/my words.txt");
    EXPECT_EQ(ini.ReadString("Text", "Empty", "d"), "");
    EXPECT_EQ(ini.ReadString("Text", "Letters", "d"), "A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R, S,T,U,V,W,X,Y, Z");
}

TEST_F(IniFileTest, UnwritablePlacesRaiseUnableToWrite)
{
    // A link to itself exists but cannot be opened: it must not be replaced.
    const std::string loop = PathOf("loop.ini");
    fs::create_symlink("loop.ini", loop);
    const std::string paths[] = {
        PathOf("nodir/quorvel.ini"),          // missing directory
        Put("plain", "x") + "/quorvel.ini",   // parent is a regular file
        dir_.string(),                        // exists, but is a directory
        loop,
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        ExpectWriteError(path, [](qv::IniFile& ini) { ini.WriteString("S", "k", "v"); });
        ExpectWriteError(path, [](qv::IniFile& ini) { ini.WriteInteger("S", "k", 1); });
        ExpectWriteError(path, [](qv::IniFile& ini) { ini.WriteBool("S", "k", true); });
    }
    EXPECT_FALSE(fs::exists(PathOf("nodir")));
    EXPECT_EQ(Get(PathOf("plain")), "x");
    EXPECT_TRUE(fs::is_directory(dir_));
    EXPECT_TRUE(fs::is_symlink(loop));
    EXPECT_EQ(fs::read_symlink(loop), "loop.ini");
}

TEST_F(IniFileTest, LineBreaksAndNulInAWriteAreRefused)
{
    const std::string before = "; keep\r\n[S]\r\nk=old\r\n";
    const std::string path = Put("inject.ini", before);
    const struct {
        const char* name;
        std::string section;
        std::string key;
        std::string value;
    } cases[] = {
        {"LF in value", "S", "k", "a\n[Evil]\nx=1"},
        {"CR in value", "S", "k", "a\rb"},
        {"CR LF in value", "S", "new", "a\r\nb=c"},
        {"NUL in value", "S", "k", std::string("a\0b", 3)},
        {"LF in key", "S", "k\nx", "v"},
        {"CR in section", "S\r", "k", "v"},
        {"equals sign in key", "S", "a=b", "v"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qv::IniFile ini(path);
        try {
            ini.WriteString(c.section, c.key, c.value);
            ADD_FAILURE() << "no error";
        } catch (const qv::Error& e) {
            EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
        }
        EXPECT_EQ(Get(path), before);
    }
    const std::string missing = PathOf("never.ini");
    EXPECT_THROW(qv::IniFile(missing).WriteString("S", "k", "a\nb"), qv::Error);
    EXPECT_FALSE(fs::exists(missing));
}

// A write that fails part-way (the file size limit stops it even for root)
// leaves the old file as it was and no stray temporary beside it.
TEST_F(IniFileTest, FailedWriteLeavesTheOldFileUntouched)
{
    const std::string before = "; keep me\r\n[Window]\r\nPosX=12\r\n";
    const std::string path = Put("quorvel.ini", before);

    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);

    bool threw = false;
    std::string message;
    try {
        qv::IniFile(path).WriteString("Letters", "LetterValues", std::string(10000, '1'));
    } catch (const qv::Error& e) {
        threw = true;
        message = e.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(threw);
    EXPECT_EQ(message, "Unable to write to " + path);
    EXPECT_EQ(Get(path), before);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"quorvel.ini"}) << "a temporary file was left behind";
}

} // namespace

namespace {

// Saves replace the file whole; what stood around it must survive.
TEST_F(IniFileTest, AtomicSavesKeepLinksAndPermissions)
{
    const std::string real = Put("real.ini", "[A]\r\nk=1\r\n");
    const std::string link = PathOf("link.ini");
    fs::create_symlink(real, link);
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    qv::IniFile(link).WriteString("A", "k", "2");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Get(real), "[A]\r\nk=2\r\n");
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    const mode_t old = ::umask(027);
    qv::IniFile(PathOf("new.ini")).WriteString("A", "k", "1");
    ::umask(old);
    EXPECT_EQ(fs::status(PathOf("new.ini")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

} // namespace
