// Where the settings file and the bundled files are found: beside a portable
// executable, under the user's config folder for an installed one, and the
// bundled word list, help file, tile sets and layouts behind a relative name.
#include "tests/support/AsNobody.h"

#include "base/Error.h"
#include "engine/board/BoardLayout.h"
#include "engine/tiles/TileSetFile.h"
#include "settings/IniFile.h"
#include "settings/StoredSettings.h"
#include "settings/Locations.h"
#include "settings/TileCatalogue.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

void Touch(const fs::path& p)
{
    std::ofstream(p, std::ios::binary) << "x\r\n";
}

// A scratch tree that the user nobody can walk: tests drop to it to make the
// permission bits count.
class Locations : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::permissions(root_, fs::perms(0755));
        oldCwd_ = fs::current_path();
    }
    // The scratch folder then removes the tree, unreadable folders too.
    void TearDown() override { fs::current_path(oldCwd_); }
    std::string P(const std::string& rel) const { return (root_ / rel).string(); }
    fs::path Dir(const std::string& rel, fs::perms perms = fs::perms(0755)) const
    {
        fs::create_directories(root_ / rel);
        fs::permissions(root_ / rel, perms);
        return root_ / rel;
    }

    qvtest::ScratchFolder scratch_{"qvloc"};
    const fs::path root_ = scratch_.Root();
    fs::path oldCwd_;
};

TEST_F(Locations, SettingsFileBesideTheExecutableOrUnderTheConfigFolder)
{
    const struct {
        const char* name;
        bool writable;      // may the executable's folder be written
        bool installed;     // are the bundled files installed beside it
        bool iniThere;      // is quorvel.ini already beside the executable
        const char* xdg;    // XDG_CONFIG_HOME ("" = unset)
        const char* home;   // HOME
        const char* expect; // relative to the scratch tree
    } cases[] = {
        {"portable folder", true, false, false, "", "home", "bin/quorvel.ini"},
        {"portable folder, file there, XDG set", true, false, true, "@/xdg", "home", "bin/quorvel.ini"},
        {"read-only folder with the file", false, false, true, "@/xdg", "home", "bin/quorvel.ini"},
        {"read-only folder, XDG_CONFIG_HOME set", false, false, false, "@/xdg", "home", "xdg/quorvel/quorvel.ini"},
        {"read-only folder, XDG_CONFIG_HOME with slash", false, false, false, "@/xdg/", "home",
         "xdg/quorvel/quorvel.ini"},
        {"read-only folder, XDG_CONFIG_HOME unset", false, false, false, "", "home",
         "home/.config/quorvel/quorvel.ini"},
        {"read-only folder, XDG_CONFIG_HOME relative", false, false, false, "xdg", "home",
         "home/.config/quorvel/quorvel.ini"},
        {"read-only folder, no home at all", false, false, false, "", "", "bin/quorvel.ini"},
        {"installed, folder writable (root)", true, true, false, "", "home", "home/.config/quorvel/quorvel.ini"},
        {"installed, read-only", false, true, false, "@/xdg", "home", "xdg/quorvel/quorvel.ini"},
        {"installed, with the file", false, true, true, "", "home", "bin/quorvel.ini"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path bin = Dir("bin", fs::perms(0755));
        fs::remove(bin / "quorvel.ini");
        std::error_code ec;
        fs::remove_all(root_ / "share", ec);
        if (c.installed)
            Dir("bin/" QV_INSTALLED_DATA_FROM_BIN);
        if (c.iniThere)
            Touch(bin / "quorvel.ini");
        fs::permissions(bin, c.writable ? fs::perms(0777) : fs::perms(0555));
        qv::Env env;
        env.home = *c.home ? P(c.home) : "";
        env.xdgConfigHome = c.xdg;
        if (env.xdgConfigHome.rfind("@/", 0) == 0)
            env.xdgConfigHome = P(env.xdgConfigHome.substr(2));
        std::string got;
        {
            AsNobody nobody;
            if (!nobody.ok())
                GTEST_SKIP() << "running as root without the right to change user: permissions are not enforced";
            got = qv::SettingsFilePath(bin.string() + "/", env);
        }
        EXPECT_EQ(got, P(c.expect));
        fs::permissions(bin, fs::perms(0755));
    }
}

// The first close creates the config folder (private to the user) with the
// file, and the next start reads what it wrote.
TEST_F(Locations, SettingsWriterCreatesTheConfigFolder)
{
    Dir("home", fs::perms(0777));
    const std::string ini = P("home/.config/quorvel/quorvel.ini");
    qv::StoredSettings s;
    s.dictionaryPath = "twx.txt";
    s.letterValues = "1,2";
    s.posX = 40;
    s.posY = 30;
    s.stayOnTop = true;
    {
        AsNobody nobody;
        if (!nobody.ok())
            GTEST_SKIP() << "running as root without the right to change user";
        qv::WriteStoredSettings(ini, s);
        const qv::StoredSettings back = qv::ReadStoredSettings(ini);
        EXPECT_EQ(back.dictionaryPath, "twx.txt");
        EXPECT_EQ(back.letterValues, "1,2");
        EXPECT_EQ(back.posX, 40);
        EXPECT_EQ(back.posY, 30);
        EXPECT_TRUE(back.stayOnTop);
    }
    EXPECT_EQ(fs::status(P("home/.config")).permissions(), fs::perms(0700));
    EXPECT_EQ(fs::status(P("home/.config/quorvel")).permissions(), fs::perms(0700));

    // A folder that cannot be made is the writer's usual failure.
    Dir("locked", fs::perms(0555));
    AsNobody nobody;
    try {
        qv::WriteStoredSettings(P("locked/.config/quorvel/quorvel.ini"), s);
        ADD_FAILURE() << "no error";
    } catch (const qv::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + P("locked/.config/quorvel/quorvel.ini"));
    }
    EXPECT_FALSE(fs::exists(P("locked/.config")));
}

TEST_F(Locations, DataFoldersOfEachKindOfExecutable)
{
    Dir("usr/bin");
    const std::string installed = fs::canonical(Dir("usr/bin/" QV_INSTALLED_DATA_FROM_BIN)).string();
    Dir("opt/q");
    Dir("opt/p/data");
    Dir("build");
    Dir("src/data");
    const qv::BuildTree tree{P("build"), P("src/data")};
    const struct {
        const char* name;
        std::string exeDir;
        qv::BuildTree build;
        std::vector<std::string> expect;
    } cases[] = {
        {"installed", P("usr/bin") + "/", tree, {".", installed, P("usr/bin/data")}},
        {"installed, no trailing slash", P("usr/bin"), tree, {".", installed, P("usr/bin/data")}},
        {"a copy of its own", P("opt/q") + "/", tree, {".", P("opt/q/data")}},
        {"a copy with its data folder", P("opt/p") + "/", tree, {".", P("opt/p/data")}},
        {"in the build tree", P("build") + "/", tree, {".", P("src/data"), P("build/data")}},
        {"in the build tree, the source tree gone", P("build") + "/", {P("build"), P("src/gone")},
         {".", P("build/data")}},
        {"built where it is installed", P("usr/bin") + "/", {P("usr/bin"), P("src/data")},
         {".", P("src/data"), installed, P("usr/bin/data")}},
        {"a folder found twice is listed once", P("opt/p") + "/", {P("opt/p"), P("opt/p/data/")},
         {".", P("opt/p/data")}},
        {"this build", std::string(QV_BUILD_DIR) + "/", qv::ThisBuildTree(),
         {".", QV_DATA_DIR, std::string(QV_BUILD_DIR) + "/data"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(qv::DataFolders(c.exeDir, c.build), c.expect);
    }
    EXPECT_TRUE(qv::InstalledLayout(P("usr/bin")));
    EXPECT_FALSE(qv::InstalledLayout(P("opt/q")));
    EXPECT_EQ(qv::SubFolders({".", installed + "/"}, "boards"),
              (std::vector<std::string>{"./boards", installed + "/boards"}));
}

// Every bundled file is looked for in the same order: the current folder,
// the build tree, the installed tree, data/ beside the program, and last the
// copy compiled in (the classic layout, the English tiles; no word list).
// Each place that holds the files marks its own: the layout's bonus, the
// tile set's own name.
TEST_F(Locations, BundledFilesInTheOneOrder)
{
    const std::string exe = Dir("app/bin").string() + "/";
    const std::string installed = fs::canonical(Dir("app/bin/" QV_INSTALLED_DATA_FROM_BIN)).string();
    const qv::BuildTree tree{P("app/bin"), Dir("src/data").string()};
    const struct Place {
        const char* name;
        std::string folder;
    } places[] = {{"current", P("cwd")}, {"build", P("src/data")}, {"installed", installed},
                  {"beside", P("app/bin/data")}};
    Dir("cwd");
    fs::current_path(root_ / "cwd");
    const std::vector<std::string> folders = qv::DataFolders(exe, tree);
    ASSERT_EQ(folders.size(), 4u);

    std::string rows;
    for (int r = 0; r < 15; ++r)
        rows += "...............\n";
    std::string letters;
    for (char c = 'A'; c <= 'Z'; ++c)
        letters += std::string(1, c) + "\n";
    const struct {
        std::vector<int> holding; // indexes into places
        int bonus;                // 50: the compiled-in classic layout
        std::string ownName;      // English: the compiled-in set
        std::string wordList;     // what twx.txt stands for
    } cases[] = {
        {{0, 1, 2, 3}, 1, "English 1", "twx.txt"},
        {{1, 2, 3}, 2, "English 2", P("src/data") + "/twx.txt"},
        {{2, 3}, 3, "English 3", installed + "/twx.txt"},
        {{3}, 4, "English 4", P("app/bin/data") + "/twx.txt"},
        {{0, 3}, 1, "English 1", "twx.txt"},
        {{1, 3}, 2, "English 2", P("src/data") + "/twx.txt"},
        {{}, 50, "English", "twx.txt"},
    };
    for (const auto& c : cases) {
        std::string trace;
        for (int i : c.holding)
            trace += std::string(places[i].name) + " ";
        SCOPED_TRACE("held by: " + trace);
        for (const Place& place : places) {
            // Not the folder itself: one of them is the current folder.
            std::error_code ec;
            for (const char* item : {"boards", "tiles", "twx.txt"})
                fs::remove_all(fs::path(place.folder) / item, ec);
        }
        for (int i : c.holding) {
            const fs::path folder = places[i].folder;
            const std::string n = std::to_string(i + 1);
            fs::create_directories(folder / "boards");
            fs::create_directories(folder / "tiles");
            std::ofstream(folder / "boards/classic.board") << "bonus " << n << "\n" << rows;
            std::ofstream(folder / "tiles/english.tiles") << "set English | English " << n << " | en\n" << letters;
            Touch(folder / "twx.txt");
        }
        EXPECT_EQ(qv::FindBoardLayout("classic", qv::SubFolders(folders, "boards")).bonus, c.bonus);
        EXPECT_EQ(qv::TileCatalogue(qv::SubFolders(folders, "tiles")).Find("English").OwnName(), c.ownName);
        EXPECT_EQ(qv::FindDataFile("twx.txt", folders), c.wordList);
    }
}

TEST_F(Locations, BundledFileBehindARelativeName)
{
    const fs::path data = Dir("data");
    Dir("data/sub");
    Touch(data / "twx.txt");
    Touch(data / "QUORVEL.HLP");
    Touch(data / "sub/words.txt");
    Touch(data / "only-bundled.txt");
    const fs::path second = Dir("second");
    Touch(second / "twx.txt");
    Touch(second / "only-second.txt");
    Dir("cwd");
    Touch(root_ / "cwd/twx.txt");
    fs::current_path(root_ / "cwd");
    const std::string d = data.string();
    const std::string d2 = second.string();
    const struct {
        const char* name;
        std::string path;
        std::vector<std::string> folders;
        std::string expect;
    } cases[] = {
        {"in the current folder (and bundled)", "twx.txt", {".", d}, "twx.txt"},
        {"in the data folder only", "only-bundled.txt", {".", d}, d + "/only-bundled.txt"},
        {"in neither", "missing.txt", {".", d}, "missing.txt"},
        {"dot-slash name", "./QUORVEL.HLP", {".", d}, d + "/QUORVEL.HLP"},
        {"relative with a folder", "sub/words.txt", {".", d}, d + "/sub/words.txt"},
        {"data folder with a trailing slash", "only-bundled.txt", {".", d + "/"}, d + "/only-bundled.txt"},
        {"the first data folder that holds it", "twx.txt", {d2, d}, d2 + "/twx.txt"},
        {"a later data folder", "only-second.txt", {".", d, d2}, d2 + "/only-second.txt"},
        {"the current folder listed last", "twx.txt", {d, "."}, d + "/twx.txt"},
        {"absolute path, missing", P("nowhere/only-bundled.txt"), {".", d}, P("nowhere/only-bundled.txt")},
        {"absolute path, present", P("cwd/twx.txt"), {".", d}, P("cwd/twx.txt")},
        {"no data folder", "only-bundled.txt", {"."}, "only-bundled.txt"},
        {"no folders at all", "twx.txt", {}, "twx.txt"},
        {"empty path", "", {".", d}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(qv::FindDataFile(c.path, c.folders), c.expect);
    }
}

// Debian's word lists have no extension: a typed name that exists is opened
// as it is, and only a missing bare name gets the dialog's extension.
TEST_F(Locations, NameTypedInAnOpenDialog)
{
    Touch(root_ / "catalan");
    Touch(root_ / "catalan.txt");
    Touch(root_ / "mytiles");
    Dir("a.folder");
    Dir("words");
    fs::create_symlink(root_ / "gone", root_ / "dangling");
    const struct {
        const char* name;
        std::string typed;
        std::string extension;
        std::string expect;
    } cases[] = {
        {"existing name without extension", P("catalan"), "txt", P("catalan")},
        {"existing name, other dialog", P("mytiles"), "tiles", P("mytiles")},
        {"missing name without extension", P("spanish"), "txt", P("spanish.txt")},
        {"missing name, tile sets", P("othertiles"), "tiles", P("othertiles.tiles")},
        {"missing name with a dot", P("my.words"), "txt", P("my.words")},
        {"missing name ending in a dot", P("words."), "txt", P("words.")},
        {"dot in a folder only", P("a.folder/list"), "txt", P("a.folder/list.txt")},
        {"a folder", P("words"), "txt", P("words")},
        {"a folder with a trailing slash", P("words/"), "txt", P("words/")},
        {"a link to nothing", P("dangling"), "txt", P("dangling")},
        {"relative missing name", "list", "txt", "list.txt"},
        {"no default extension", P("spanish"), "", P("spanish")},
        {"empty name", "", "txt", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(qv::NameToOpen(c.typed, c.extension), c.expect);
    }
}

// A set's leave table: leaves/ beside a tiles/ folder, or beside a set file
// of its own; the English set compiled in looks in the data folders.
TEST(LeaveTableFor, BesideTheSetFile)
{
    qvtest::ScratchFolder dir{"qv_leavesfor"};
    const std::string set = "set Mine | Mine | en\nA 1\nB 2\n";
    fs::create_directories(dir.Root() / "data/tiles");
    fs::create_directories(dir.Root() / "data/leaves");
    fs::create_directories(dir.Root() / "other/leaves");
    const qv::TileSet bundled = qv::LoadTileSet(dir.Put("data/tiles/mine.tiles", set));
    const qv::TileSet own = qv::LoadTileSet(dir.Put("own.tiles", set));
    EXPECT_EQ(qv::LeaveTableFor(bundled, {}), "");
    EXPECT_EQ(qv::LeaveTableFor(own, {}), "");
    const std::string bundledTable = dir.Put("data/leaves/mine.leaves", "x");
    const std::string ownTable = dir.Put("own.leaves", "x");
    EXPECT_EQ(qv::LeaveTableFor(bundled, {}), bundledTable);
    EXPECT_EQ(qv::LeaveTableFor(own, {}), ownTable);

    const qv::TileSet english = qv::TileSet::English();
    const std::vector<std::string> folders = {dir.PathOf("other"), dir.PathOf("data")};
    EXPECT_EQ(qv::LeaveTableFor(english, folders), "");
    // A folder where a file is expected is no table.
    fs::create_directories(dir.Root() / "other/leaves/english.leaves");
    EXPECT_EQ(qv::LeaveTableFor(english, folders), "");
    const std::string englishTable = dir.Put("data/leaves/english.leaves", "x");
    EXPECT_EQ(qv::LeaveTableFor(english, folders), englishTable);
}

TEST(CurrentEnv, TakesHomeAndConfigFromTheEnvironment)
{
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome ? oldHome : "";
    ::setenv("HOME", "/home/someone", 1);
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    qv::Env env = qv::CurrentEnv();
    EXPECT_EQ(env.home, "/home/someone");
    EXPECT_EQ(env.xdgConfigHome, "/cfg");
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("HOME"); // then the password database's home folder
    env = qv::CurrentEnv();
    EXPECT_EQ(env.xdgConfigHome, "");
    EXPECT_FALSE(env.home.empty());
    if (oldHome)
        ::setenv("HOME", savedHome.c_str(), 1);
}

} // namespace
