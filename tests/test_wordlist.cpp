#include "engine/text/Collation.h"
#include "engine/text/KeySort.h"
#include "engine/words/WordList.h"
#include "engine/words/WordSnapshot.h"
#include "base/AtomicFile.h"
#include "base/Error.h"
#include "tests/support/AsNobody.h"
#include "tests/support/CacheFolder.h"
#include "tests/support/HangGuard.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SortedLines.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

namespace {

std::string ReadBytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteBytes(const fs::path& p, const std::string& bytes)
{
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << p;
}

std::string JoinCrLf(const Lines& lines)
{
    std::string s;
    for (const std::string& l : lines)
        s += l + "\r\n";
    return s;
}

qv::WordList ListOf(const Lines& lines)
{
    qv::WordList list;
    for (const std::string& l : lines)
        list.Append(l);
    return list;
}

int Sign(int v) { return (v > 0) - (v < 0); }

class WordListFiles : public ::testing::Test {
protected:
    fs::path Path(const std::string& name) const { return dir_ / name; }
    std::vector<std::string> DirEntries() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The file holding `old`, writable, in a folder that is writable or not.
    void FileToSave(const fs::path& file, const std::string& old, bool readOnlyFolder) const
    {
        fs::permissions(dir_, fs::perms(0755));
        WriteBytes(file, old);
        fs::permissions(file, fs::perms(0666));
        if (readOnlyFolder)
            fs::permissions(dir_, fs::perms(0555));
    }

    qvtest::CacheFolder cache_;
    qvtest::ScratchFolder scratch_{"qvwl"};
    const fs::path& dir_ = scratch_.Root();
};

// ---- Loading and saving -------------------------------------------------

struct LoadCase {
    const char* name;
    std::string bytes;
    Lines lines;
};

// Lines of every length from 0 to `most` bytes, ended by `end` but the
// last (open unless closed): line ends fall at every place of a 64-byte block.
LoadCase EveryLength(const char* name, const std::string& end, std::size_t most, bool closed)
{
    LoadCase c{name, "", {}};
    for (std::size_t n = 0; n <= most; ++n) {
        c.lines.push_back(std::string(n, static_cast<char>('A' + n % 26)));
        c.bytes += c.lines.back();
        if (closed || n < most)
            c.bytes += end;
    }
    return c;
}

TEST_F(WordListFiles, LoadSplitsLinesAndSaveWritesCrLf)
{
    const LoadCase cases[] = {
        EveryLength("LF only, lines across blocks", "\n", 140, true),
        EveryLength("LF only, the last line open", "\n", 131, false),
        EveryLength("CR LF, lines across blocks", "\r\n", 140, true),
        EveryLength("CR only, lines across blocks", "\r", 100, true),
        {"empty file", "", {}},
        {"CR LF", "CAT\r\nDOG\r\n", {"CAT", "DOG"}},
        {"LF only", "CAT\nDOG\n", {"CAT", "DOG"}},
        {"CR only", "CAT\rDOG\r", {"CAT", "DOG"}},
        {"no final break", "A\r\nB", {"A", "B"}},
        {"LF CR is two line ends", "A\n\rB", {"A", "", "B"}},
        {"CR CR LF", "A\r\r\nB", {"A", "", "B"}},
        {"mixed ends", "A\r\nB\nC\rD", {"A", "B", "C", "D"}},
        {"mixed ends, empty lines among them", "\r\rA\n\r\nBB\rC\n\n", {"", "", "A", "", "BB", "C", ""}},
        {"mixed ends, the last line open", "AB\rCD\r\nE\nFGH", {"AB", "CD", "E", "FGH"}},
        {"one line break only", "\r\n", {""}},
        {"empty lines kept", "A\r\n\r\n\r\nB\r\n", {"A", "", "", "B"}},
        {"final empty line", "A\r\n\r\n", {"A", ""}},
        {"leading empty lines", "\n\nA", {"", "", "A"}},
        {"NUL ends the text", std::string("A\r\nB\0C\r\nD\r\n", 11), {"A", "B"}},
        {"NUL first", std::string("\0A\r\n", 4), {}},
        {"NUL after a break", std::string("A\r\n\0B", 5), {"A"}},
        {"bytes kept as they are", "  caf\xE9 x \r\nlower\tTab\r\n\xC3\xA9\xFF\r\n",
         {"  caf\xE9 x ", "lower\tTab", "\xC3\xA9\xFF"}},
        {"duplicates and file order kept", "DOG\r\nCAT\r\nDOG\r\n", {"DOG", "CAT", "DOG"}},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path in = Path("in.txt"), out = Path("out.txt");
        WriteBytes(in, c.bytes);
        qv::WordList list;
        list.Append("OLD CONTENT");
        list.LoadFromFile(in.string());
        EXPECT_EQ(list.Lines(), c.lines);
        EXPECT_EQ(list.Count(), c.lines.size());

        const std::string text = JoinCrLf(c.lines);
        EXPECT_EQ(list.Text(), text);
        EXPECT_EQ(list.TextSize(), text.size());

        list.SaveToFile(out.string());
        EXPECT_EQ(ReadBytes(out), text);

        qv::WordList again;
        again.LoadFromFile(out.string());
        EXPECT_EQ(again.Lines(), c.lines);
    }
}

TEST_F(WordListFiles, BundledDictionaryRoundTripsByteForByte)
{
    const std::string original = ReadBytes(QV_DATA_DIR "/twx.txt");
    ASSERT_FALSE(original.empty());
    qv::WordList list;
    list.LoadFromFile(QV_DATA_DIR "/twx.txt");
    EXPECT_EQ(list.Count(), static_cast<std::size_t>(std::count(original.begin(), original.end(), '\n')));
    EXPECT_EQ(list[0], "AA");
    EXPECT_EQ(list.Text(), original);
    list.SaveToFile(Path("copy.txt").string());
    EXPECT_EQ(ReadBytes(Path("copy.txt")), original);
}

TEST_F(WordListFiles, SaveTruncatesAnExistingFile)
{
    const fs::path p = Path("dict.txt");
    WriteBytes(p, "A MUCH LONGER OLD CONTENT\r\nWITH TWO LINES\r\n");
    ListOf({"B", "A"}).SaveToFile(p.string());
    EXPECT_EQ(ReadBytes(p), "B\r\nA\r\n");
    qv::WordList().SaveToFile(p.string());
    EXPECT_EQ(ReadBytes(p), "");
    EXPECT_EQ(DirEntries(), Lines{"dict.txt"});
}

TEST_F(WordListFiles, LoadFailureKeepsTheList)
{
    WriteBytes(Path("plain.txt"), "X\r\n");
    const std::string paths[] = {
        Path("missing.txt").string(),
        dir_.string(),                       // a directory
        (Path("plain.txt") / "x").string(),  // below a plain file
        "no-such-dir/relative.txt",          // reported exactly as passed
        "",
    };
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        qv::WordList list = ListOf({"DOG", "CAT", "APPLE"});
        try {
            list.LoadFromFile(path);
            ADD_FAILURE() << "no error";
        } catch (const qv::Error& e) {
            EXPECT_STREQ(e.what(), ("Cannot open file " + path).c_str());
        }
        EXPECT_EQ(list.Lines(), (Lines{"DOG", "CAT", "APPLE"}));
        // The failed load must not have marked the list as sorted either.
        std::size_t index = 99;
        EXPECT_TRUE(list.Find("apple", index));
        EXPECT_EQ(index, 2u);
    }
}

// A FIFO would block the load for ever and /dev/zero would fill memory: only
// regular files are loaded. An alarm ends the test instead of letting it hang.
TEST_F(WordListFiles, LoadRefusesWhatIsNotARegularFile)
{
    ASSERT_EQ(::mkfifo(Path("twx.txt").c_str(), 0600), 0);
    WriteBytes(Path("real.txt"), "REAL\r\n");
    fs::create_symlink(Path("twx.txt"), Path("link-to-fifo.txt"));
    const std::string paths[] = {
        Path("twx.txt").string(),
        Path("link-to-fifo.txt").string(),
        "/dev/zero",
        "/dev/null",
    };
    const HangGuard guard(20);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        qv::WordList list = ListOf({"KEEP"});
        try {
            list.LoadFromFile(path);
            ADD_FAILURE() << "no error";
        } catch (const qv::Error& e) {
            EXPECT_STREQ(e.what(), ("Cannot open file " + path).c_str());
        }
        EXPECT_EQ(list.Lines(), Lines{"KEEP"});
    }
    // A link to a regular file is still followed.
    fs::create_symlink(Path("real.txt"), Path("link.txt"));
    qv::WordList list;
    list.LoadFromFile(Path("link.txt").string());
    EXPECT_EQ(list.Lines(), Lines{"REAL"});
}

// A writable dictionary in a folder where no file can be made is written in
// place; only a file that itself cannot be written is an error.
TEST_F(WordListFiles, SaveIntoReadOnlyFolder)
{
    WriteBytes(Path("dict.txt"), "OLD\r\nLONGER CONTENT\r\n");
    WriteBytes(Path("locked.txt"), "LOCKED\r\n");
    fs::permissions(Path("dict.txt"), fs::perms(0666));
    fs::permissions(Path("locked.txt"), fs::perms(0444));
    fs::permissions(dir_, fs::perms(0555));
    {
        AsNobody nobody;
        if (!nobody.ok())
            GTEST_SKIP() << "running as root without the right to change user: permissions are not enforced";
        ListOf({"CAT", "DOG"}).SaveToFile(Path("dict.txt").string());
        for (const char* name : {"new.txt", "locked.txt"}) {
            SCOPED_TRACE(name);
            try {
                ListOf({"CAT"}).SaveToFile(Path(name).string());
                ADD_FAILURE() << "no error";
            } catch (const qv::Error& e) {
                EXPECT_EQ(std::string(e.what()), "Cannot create file " + Path(name).string());
            }
        }
    }
    // Nor is a read-only file replaced where the folder would allow it.
    fs::permissions(dir_, fs::perms(0777));
    {
        AsNobody nobody;
        if (!nobody.ok())
            GTEST_SKIP() << "running as root without the right to change user: permissions are not enforced";
        EXPECT_THROW(ListOf({"CAT"}).SaveToFile(Path("locked.txt").string()), qv::Error);
    }
    fs::permissions(dir_, fs::perms(0755));
    EXPECT_EQ(ReadBytes(Path("dict.txt")), "CAT\r\nDOG\r\n");
    EXPECT_EQ(fs::status(Path("dict.txt")).permissions(), fs::perms(0666));
    EXPECT_EQ(ReadBytes(Path("locked.txt")), "LOCKED\r\n");
    EXPECT_EQ(DirEntries(), (Lines{"dict.txt", "locked.txt"}));
}

TEST_F(WordListFiles, SaveWhereNoFileCanBeCreated)
{
    WriteBytes(Path("plain.txt"), "X\r\n");
    fs::create_directory(Path("sub"));
    const std::string paths[] = {
        (Path("missing-dir") / "dict.txt").string(),
        (Path("plain.txt") / "dict.txt").string(),
        Path("sub").string(), // the target is a directory
    };
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        try {
            ListOf({"CAT"}).SaveToFile(path);
            ADD_FAILURE() << "no error";
        } catch (const qv::Error& e) {
            EXPECT_STREQ(e.what(), ("Cannot create file " + path).c_str());
        }
    }
    EXPECT_TRUE(fs::is_directory(Path("sub")));
    EXPECT_TRUE(fs::is_empty(Path("sub")));
    EXPECT_EQ(ReadBytes(Path("plain.txt")), "X\r\n");
    EXPECT_EQ(DirEntries(), (Lines{"plain.txt", "sub"}));
}

// Caps the size of files this process may write (it stops root as well) and
// puts everything back afterwards.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lim = old_;
        lim.rlim_cur = bytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &lim) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    bool ok() const { return ok_; }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
    bool ok_ = false;
};

qv::WordList ThousandWords()
{
    qv::WordList list;
    for (int i = 0; i < 1000; ++i)
        list.Append("WORD" + std::to_string(i));
    return list;
}

// In a writable folder the save goes through a temporary file; in a folder
// that is not, the file is rewritten in place from a copy in the cache. Either
// way a write that fails part-way leaves the old file byte for byte.
TEST_F(WordListFiles, FailedWriteLeavesTheOldFileByteForByte)
{
    const fs::path p = Path("dict.txt");
    const std::string old = "OLD\r\nCONTENT\r\n";
    const qv::WordList list = ThousandWords();
    for (const bool readOnlyFolder : {false, true}) {
        SCOPED_TRACE(readOnlyFolder ? "read-only folder" : "writable folder");
        FileToSave(p, old, readOnlyFolder);
        {
            std::optional<AsNobody> nobody;
            if (readOnlyFolder && !nobody.emplace().ok())
                GTEST_SKIP() << "running as root without the right to change user: permissions are not enforced";
            FileSizeLimit limit(64);
            ASSERT_TRUE(limit.ok());
            try {
                list.SaveToFile(p.string());
                ADD_FAILURE() << "no error";
            } catch (const qv::Error& e) {
                EXPECT_STREQ(e.what(), "Stream write error");
            }
        }
        EXPECT_EQ(ReadBytes(p), old);
        EXPECT_EQ(DirEntries(), Lines{"dict.txt"}) << "no temporary file may be left behind";
        EXPECT_TRUE(cache_.Copies().empty()) << "the old bytes are back: no copy is needed";
    }
}

// A save killed part-way (here by the file size signal, whose default is to
// end the process) leaves the old contents somewhere whole, and the next save
// of the file removes what it left.
TEST_F(WordListFiles, SaveKilledPartWayIsCleanedUpByTheNext)
{
    const fs::path p = Path("dict.txt");
    const std::string old = "OLD\r\nCONTENT\r\n";
    const qv::WordList big = ThousandWords();
    for (const bool readOnlyFolder : {false, true}) {
        SCOPED_TRACE(readOnlyFolder ? "read-only folder" : "writable folder");
        FileToSave(p, old, readOnlyFolder);

        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::optional<AsNobody> nobody;
            if (readOnlyFolder && !nobody.emplace().ok())
                ::_exit(77);
            std::signal(SIGXFSZ, SIG_DFL);
            const rlimit noCore{0, 0};
            ::setrlimit(RLIMIT_CORE, &noCore);
            rlimit lim{};
            ::getrlimit(RLIMIT_FSIZE, &lim);
            lim.rlim_cur = 4096; // the copy of the old file fits, the new one not
            ::setrlimit(RLIMIT_FSIZE, &lim);
            try {
                big.SaveToFile(p.string());
            } catch (...) {
            }
            ::_exit(3); // not killed
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
            GTEST_SKIP() << "running as root without the right to change user: permissions are not enforced";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;

        if (readOnlyFolder) {
            // In place the file itself is cut short; its copy is whole.
            const auto copies = cache_.Copies();
            ASSERT_EQ(copies.size(), 1u);
            EXPECT_EQ(ReadBytes(copies[0]), old);
        } else {
            EXPECT_EQ(ReadBytes(p), old);
            EXPECT_EQ(DirEntries().size(), 2u) << "the killed save's temporary file";
        }
        {
            std::optional<AsNobody> nobody;
            if (readOnlyFolder)
                nobody.emplace();
            ListOf({"NEXT"}).SaveToFile(p.string());
        }
        EXPECT_EQ(ReadBytes(p), "NEXT\r\n");
        EXPECT_EQ(DirEntries(), Lines{"dict.txt"});
        EXPECT_TRUE(cache_.Copies().empty());
    }
}

// Only names a save makes are taken for its leftovers: a user's file that
// looks like one, another file's, and one a running save holds are kept.
TEST_F(WordListFiles, NextSaveRemovesOnlyItsOwnLeftovers)
{
    enum Kind { File, Folder, Link, Locked };
    struct LeftoverCase {
        const char* name;
        Kind kind;
        bool removed;
    };
    const LeftoverCase cases[] = {
        {".dict.txt.qvsave-Ab12Cd", File, true},
        {".dict.txt.qvsave-zzzzzz", File, true},
        {".dict.txt.qvsave-Ab12C", File, false},
        {".dict.txt.qvsave-Ab12Cde", File, false},
        {".dict.txt.qvsave-Ab_2Cd", File, false},
        {".dict.txt.qvsave-Ab12Cd.bak", File, false},
        {"dict.txt.qvsave-Ab12Cd", File, false},
        {".other.txt.qvsave-Ab12Cd", File, false},
        {".dict.txt.qvsave-Ab12Cd~", File, false},
        {"dict.txt.Ab12Cd", File, false},
        {".dict.txt.qvsave-Dir123", Folder, false},
        {".dict.txt.qvsave-Lnk123", Link, false},
        {".dict.txt.qvsave-Busy12", Locked, false},
    };
    WriteBytes(Path("dict.txt"), "OLD\r\n");
    WriteBytes(Path("target.txt"), "MINE\r\n");
    std::vector<int> held;
    for (const LeftoverCase& c : cases) {
        switch (c.kind) {
        case File:
            WriteBytes(Path(c.name), "LEFT\r\n");
            break;
        case Folder:
            fs::create_directory(Path(c.name));
            break;
        case Link:
            fs::create_symlink(Path("target.txt"), Path(c.name));
            break;
        case Locked: {
            WriteBytes(Path(c.name), "BUSY\r\n");
            const int fd = ::open(Path(c.name).c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::flock(fd, LOCK_EX), 0);
            held.push_back(fd);
            break;
        }
        }
    }
    ListOf({"NEW"}).SaveToFile(Path("dict.txt").string());
    for (const int fd : held)
        ::close(fd);
    EXPECT_EQ(ReadBytes(Path("dict.txt")), "NEW\r\n");
    EXPECT_EQ(ReadBytes(Path("target.txt")), "MINE\r\n");
    for (const LeftoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(!fs::exists(fs::symlink_status(Path(c.name))), c.removed);
    }
}

// At a start the temporary files of killed saves go too, but only the old
// ones: a save just begun may not hold its lock yet.
TEST_F(WordListFiles, KilledSavesAreRemovedAtStart)
{
    struct StartCase {
        const char* name;
        bool old;
        bool locked;
        bool removed;
    };
    const StartCase cases[] = {
        {".dict.txt.qvsave-Ab12Cd", true, false, true},
        {".dict.txt.qvsave-Fresh1", false, false, false},
        {".dict.txt.qvsave-Busy12", true, true, false},
        {".other.txt.qvsave-Ab12Cd", true, false, false},
        {"dict.txt.qvsave-Ab12Cd", true, false, false},
        {".dict.txt.qvsave-Ab12Cd.bak", true, false, false},
    };
    WriteBytes(Path("dict.txt"), "OLD\r\n");
    const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    std::vector<int> held;
    for (const StartCase& c : cases) {
        WriteBytes(Path(c.name), "LEFT\r\n");
        if (c.old)
            fs::last_write_time(Path(c.name), hourAgo);
        if (c.locked) {
            const int fd = ::open(Path(c.name).c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::flock(fd, LOCK_EX), 0);
            held.push_back(fd);
        }
    }
    qv::RemoveKilledSaves(Path("dict.txt").string());
    for (const int fd : held)
        ::close(fd);
    EXPECT_EQ(ReadBytes(Path("dict.txt")), "OLD\r\n");
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(!fs::exists(Path(c.name)), c.removed);
    }
    // A name that is no file's path, or none, removes nothing.
    qv::RemoveKilledSaves("");
    qv::RemoveKilledSaves(Path("gone.txt").string());
    EXPECT_EQ(DirEntries().size(), std::size(cases));
}

// In place a save needs its copy first: where the cache cannot take one the
// file is not touched and the save is refused as if it could not be created.
TEST_F(WordListFiles, SaveInPlaceWithoutRoomForACopyIsRefused)
{
    const fs::path p = Path("dict.txt");
    WriteBytes(p, "OLD\r\n");
    fs::permissions(p, fs::perms(0666));
    fs::permissions(cache_.Root(), fs::perms(0555));
    fs::permissions(dir_, fs::perms(0555));
    {
        AsNobody nobody;
        if (!nobody.ok())
            GTEST_SKIP() << "running as root without the right to change user: permissions are not enforced";
        try {
            ListOf({"NEW"}).SaveToFile(p.string());
            ADD_FAILURE() << "no error";
        } catch (const qv::Error& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot create file " + p.string());
        }
    }
    fs::permissions(dir_, fs::perms(0755));
    EXPECT_EQ(ReadBytes(p), "OLD\r\n");
    EXPECT_EQ(DirEntries(), Lines{"dict.txt"});
}

// ---- Collation ------------------------------------------------------------

struct OrderCase {
    const char* name;
    std::string a, b;
    int sign; // of Compare(a, b)
};

// The tests run with LANG=C.UTF-8, which means the root collation order.
// A long load, upper-casing, sort or preparing the words for searches (in
// thousandths) reports its progress now and then, never going back nor past
// its total, and ends at its total with the same result as without a
// listener.
TEST_F(WordListFiles, LongOperationsReportProgress)
{
    std::string text;
    for (int i = 0; i < 100'000; ++i)
        text += "w" + std::to_string((i * 7919) % 100'000) + "\r\n";
    const fs::path file = Path("big.txt");
    std::ofstream(file, std::ios::binary) << text;

    struct Seen {
        std::vector<std::pair<std::size_t, std::size_t>> calls;
        qv::Progress Listener()
        {
            return [this](std::size_t done, std::size_t total) { calls.emplace_back(done, total); };
        }
    };
    qv::WordList quiet, heard;
    quiet.LoadFromFile(file.string());
    const struct {
        const char* name;
        std::function<void(qv::WordList&, const qv::Progress&)> run;
        std::size_t total;
    } cases[] = {
        {"load", [&](qv::WordList& l, const qv::Progress& p) { l.LoadFromFile(file.string(), p); }, text.size()},
        {"upper-case", [](qv::WordList& l, const qv::Progress& p) { l.UpperCaseAll(p); }, 100'000},
        {"sort", [](qv::WordList& l, const qv::Progress& p) { l.Sort(p); }, 100'000},
        {"prepare for searches",
         [](qv::WordList& l, const qv::Progress& p) { qv::WordSnapshot::Build({l.Snapshot(), nullptr}, {}, nullptr, p); },
         1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Seen seen;
        c.run(quiet, {});
        c.run(heard, seen.Listener());
        EXPECT_EQ(heard.Lines(), quiet.Lines());
        ASSERT_GE(seen.calls.size(), 3u) << "now and then, not only at the end";
        const std::size_t total = c.total ? c.total : heard.Snapshot()->size();
        EXPECT_EQ(seen.calls.back(), std::make_pair(total, total));
        for (std::size_t i = 0; i < seen.calls.size(); ++i) {
            EXPECT_EQ(seen.calls[i].second, total);
            EXPECT_LE(seen.calls[i].first, total);
            if (i > 0) {
                EXPECT_GE(seen.calls[i].first, seen.calls[i - 1].first);
            }
        }
    }
}

TEST(Collation, CaseIgnoredAccentsCount)
{
    const OrderCase cases[] = {
        {"equal", "CAT", "CAT", 0},
        {"case ignored", "apple", "APPLE", 0},
        {"case ignored mixed", "cAt", "CaT", 0},
        {"letters before case", "apple", "Banana", -1},
        {"upper after lower letter", "Banana", "APPLE", 1},
        // Byte order would put every capital before every small letter.
        {"not byte order", "Z", "a", 1},
        {"prefix first", "CAT", "CATS", -1},
        {"empty first", "", "A", -1},
        {"both empty", "", "", 0},
        {"digits before letters", "9", "A", -1},
        {"accent counts", "e", "\xC3\xA9", -1},
        {"accent weaker than letters", "\xC3\xA9" "a", "eb", -1},
        {"accent case ignored", "\xC3\xA9", "\xC3\x89", 0},
        {"root order of accents", "cot\xC3\xA9", "c\xC3\xB4te", -1},
        // A text that is not UTF-8 is read as Latin-1.
        {"latin-1 equals utf-8", "caf\xE9", "caf\xC3\xA9", 0},
        {"latin-1 capital equals utf-8", "CAF\xC9", "caf\xC3\xA9", 0},
        {"latin-1 accent counts", "cafe", "caf\xE9", -1},
        {"latin-1 orders among letters", "caf\xE9", "cafz", -1},
        {"long text equal", std::string(300, 'x') + "A", std::string(300, 'X') + "a", 0},
        {"long text differs at the end", std::string(300, 'x') + "a", std::string(300, 'X') + "B", -1},
        {"long latin-1", std::string(200, 'a') + "\xE9", std::string(200, 'A') + "\xC3\xA9", 0},
    };
    const qv::Collation& coll = qv::Collation::User();
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Sign(coll.Compare(c.a, c.b)), c.sign);
        EXPECT_EQ(Sign(coll.Compare(c.b, c.a)), -c.sign);
        EXPECT_EQ(Sign(coll.SortKey(c.a).compare(coll.SortKey(c.b))), c.sign) << "sort keys disagree";
    }
}

TEST(Collation, SortKeyHasNoNul)
{
    const std::string key = qv::Collation::User().SortKey("AARDVARK");
    EXPECT_FALSE(key.empty());
    EXPECT_EQ(key.find('\0'), std::string::npos);
}

// ---- Editing, sorting, lookup ----------------------------------------------

TEST(WordList, UpperCaseAllChangesOnlyAsciiLetters)
{
    qv::WordList list = ListOf({"cat", "Dog Fox", "caf\xE9", "\xC3\xA9t\xC3\xA9", "a1{`z", ""});
    list.UpperCaseAll();
    EXPECT_EQ(list.Lines(), (Lines{"CAT", "DOG FOX", "CAF\xE9", "\xC3\xA9T\xC3\xA9", "A1{`Z", ""}));
}

TEST(WordList, AppendAndDelete)
{
    qv::WordList list = ListOf({"B", "A", "B"});
    EXPECT_EQ(list.Lines(), (Lines{"B", "A", "B"}));
    list.Delete(0);
    EXPECT_EQ(list.Lines(), (Lines{"A", "B"}));
    list.Delete(1);
    EXPECT_EQ(list.Lines(), Lines{"A"});
    EXPECT_THROW(list.Delete(1), qv::Error);
    list.Delete(0);
    EXPECT_EQ(list.Count(), 0u);
}

TEST(WordList, SortIsCaseInsensitiveAndDeterministic)
{
    // The long pair differs only far into the word, where byte order (capitals
    // first) disagrees with the collation.
    const Lines sorted = {"",         "1",      "APPLE",      "Apple",
                          "apple",    "Banana", "banana",     "caf\xC3\xA9",
                          "cafz",     "cat",    "CATS",       "counterrevolutionariesa",
                          "COUNTERREVOLUTIONARIESB"};
    // Equal-but-for-case entries end ordered by their bytes whatever the input order.
    Lines input = sorted;
    std::mt19937 rng(7);
    for (int round = 0; round < 20; ++round) {
        std::shuffle(input.begin(), input.end(), rng);
        qv::WordList list = ListOf(input);
        list.Sort();
        EXPECT_EQ(list.Lines(), sorted) << "round " << round;
    }
}

TEST(WordList, FindOnSortedList)
{
    qv::WordList list = ListOf({"DOG", "apple", "CAT", "Banana", "EEL", "FOX", "GNU"});
    list.Sort();
    ASSERT_EQ(list.Lines(), (Lines{"apple", "Banana", "CAT", "DOG", "EEL", "FOX", "GNU"}));
    const Lines& lines = list.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (const std::string& probe : {lines[i], [&] {
                 std::string s = lines[i];
                 for (char& c : s)
                     c = static_cast<char>(c ^ 0x20); // flip the case
                 return s;
             }()}) {
            std::size_t index = 99;
            EXPECT_TRUE(list.Find(probe, index)) << probe;
            EXPECT_EQ(index, i) << probe;
        }
    }
    std::size_t index = 99;
    for (const char* absent : {"", "AARDVARK", "BAT", "COW", "ZEBRA", "cafe", "CATS"}) {
        EXPECT_FALSE(list.Find(absent, index)) << absent;
    }
    EXPECT_EQ(index, 99u) << "a miss must not change the index";
}

TEST(WordList, FindOnEmptyList)
{
    std::size_t index = 5;
    EXPECT_FALSE(qv::WordList().Find("A", index));
    EXPECT_EQ(index, 5u);
}

TEST(WordList, FindEqualEntryUnderCollation)
{
    qv::WordList list = ListOf({"caf\xE9", "CAT"});
    std::size_t index = 99;
    EXPECT_TRUE(list.Find("CAF\xC3\x89", index));
    EXPECT_EQ(index, 0u);
    EXPECT_FALSE(list.Find("CAFE", index)) << "accents count";
}

// Bisection over this order would miss APPLE, for one; a present entry must
// still be found.
TEST_F(WordListFiles, FindOnUnsortedLoadedList)
{
    const Lines lines = {"DOG", "CAT", "APPLE", "BANANA", "ZEBRA", "EEL", "YAK"};
    WriteBytes(Path("d.txt"), JoinCrLf(lines));
    qv::WordList list = ListOf({"A", "B"});
    list.Sort(); // a sorted list before the load must not stay marked sorted
    list.LoadFromFile(Path("d.txt").string());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string lower = lines[i];
        for (char& c : lower)
            c = static_cast<char>(c - 'A' + 'a');
        std::size_t index = 99;
        EXPECT_TRUE(list.Find(lower, index)) << lower;
        EXPECT_EQ(index, i) << lower;
    }
    std::size_t index = 99;
    EXPECT_FALSE(list.Find("cow", index));
}

TEST(WordList, FindFirstOfDuplicatesOnUnsortedList)
{
    qv::WordList list = ListOf({"ZED", "cat", "ANT", "CAT"});
    std::size_t index = 99;
    EXPECT_TRUE(list.Find("Cat", index));
    EXPECT_EQ(index, 1u);
}

TEST(WordList, AppendOutOfOrderStillFound)
{
    qv::WordList list = ListOf({"CAT", "APPLE", "BANANA"});
    list.Sort();
    list.Append("zzz"); // still ascending
    list.Append("ZZZ"); // equal counts as ascending
    std::size_t index = 99;
    EXPECT_TRUE(list.Find("BANANA", index));
    EXPECT_EQ(index, 1u);
    EXPECT_TRUE(list.Find("zZz", index));
    EXPECT_TRUE(index == 3u || index == 4u) << index;

    list.Append("aaa"); // breaks the order: bisection would miss it
    EXPECT_TRUE(list.Find("AAA", index));
    EXPECT_EQ(index, 5u);
    EXPECT_TRUE(list.Find("apple", index));
    EXPECT_EQ(index, 0u);

    // Deleting other entries does not make the list ascending again.
    list.Delete(1);
    EXPECT_TRUE(list.Find("AAA", index));
    EXPECT_EQ(index, 4u);

    list.Sort();
    EXPECT_EQ(list.Lines(), (Lines{"aaa", "APPLE", "CAT", "ZZZ", "zzz"}));
    EXPECT_TRUE(list.Find("Aaa", index));
    EXPECT_EQ(index, 0u);
}

TEST(WordList, DeleteKeepsSortedListSearchable)
{
    qv::WordList list = ListOf({"E", "D", "C", "B", "A", "F", "G", "H"});
    list.Sort();
    list.Delete(2); // C
    list.UpperCaseAll();
    const Lines expected = {"A", "B", "D", "E", "F", "G", "H"};
    ASSERT_EQ(list.Lines(), expected);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        std::size_t index = 99;
        EXPECT_TRUE(list.Find(expected[i], index)) << expected[i];
        EXPECT_EQ(index, i);
    }
    std::size_t index = 99;
    EXPECT_FALSE(list.Find("c", index));
}

// Key tails beyond what the offset type can address are refused, never sorted
// wrongly. Shown with 16-bit offsets; the list itself uses offsets as wide as
// memory.
TEST(WordList, SortRefusesKeyTailsItsOffsetsCannotAddress)
{
    const auto makeLines = [](std::size_t count) {
        Lines lines;
        std::mt19937 rng(3);
        for (std::size_t i = 0; i < count; ++i) {
            std::string word(60, 'A');
            for (char& c : word)
                c = static_cast<char>('A' + std::uniform_int_distribution<int>(0, 25)(rng));
            lines.push_back(word);
        }
        return lines;
    };
    const qv::Collation& coll = qv::Collation::User();
    const auto tailBytes = [&](const Lines& lines) {
        std::size_t n = 0;
        for (const std::string& l : lines)
            n += coll.SortKey(l).size() - std::min<std::size_t>(12, coll.SortKey(l).size());
        return n;
    };
    const auto sortedByCompare = [&](Lines lines) {
        std::stable_sort(lines.begin(), lines.end(),
                         [&](const std::string& a, const std::string& b) { return coll.Compare(a, b) < 0; });
        return lines;
    };

    Lines small = makeLines(200);
    ASSERT_LT(tailBytes(small), 65535u);
    const Lines smallWant = sortedByCompare(small);
    qvtest::SortByKeys<std::uint16_t>(small, coll);
    EXPECT_EQ(small, smallWant);

    Lines big = makeLines(2000);
    ASSERT_GT(tailBytes(big), 65535u);
    const Lines before = big;
    try {
        qvtest::SortByKeys<std::uint16_t>(big, coll);
        ADD_FAILURE() << "no error";
    } catch (const qv::Error& e) {
        EXPECT_STREQ(e.what(), "The word list is too large to sort");
    }
    EXPECT_EQ(big, before) << "a refused sort must leave the list as it was";
    qvtest::SortByKeys<std::size_t>(big, coll);
    EXPECT_EQ(big, sortedByCompare(before));
}

TEST(WordList, SortBundledDictionary)
{
    qv::WordList list;
    list.LoadFromFile(QV_DATA_DIR "/twx.txt");
    Lines original = list.Lines();
    ASSERT_GT(original.size(), 1000u);

    // Shuffle so that the sort has real work to do.
    Lines shuffled = original;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(42));
    qv::WordList work = ListOf(shuffled);
    work.Sort();

    const qv::Collation& coll = qv::Collation::User();
    const Lines& sorted = work.Lines();
    ASSERT_EQ(sorted.size(), original.size());
    std::size_t disorder = 0;
    for (std::size_t i = 1; i < sorted.size(); ++i)
        if (coll.Compare(sorted[i - 1], sorted[i]) > 0)
            ++disorder;
    EXPECT_EQ(disorder, 0u);

    // Same lines, byte for byte.
    Lines a = sorted, b = original;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_TRUE(a == b);

    // Bisection now finds every sampled word, in any case.
    for (std::size_t i = 0; i < sorted.size(); i += 997) {
        std::string lower = sorted[i];
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        std::size_t index = 0;
        EXPECT_TRUE(work.Find(lower, index)) << lower;
        EXPECT_EQ(coll.Compare(sorted[index], lower), 0) << lower;
    }
}

} // namespace

// A reader on another thread lets go of its snapshot; the edit that follows
// works in place, and its writes come after the reader's last reads (under
// ThreadSanitizer this is checked, not assumed).
TEST(WordList, AnEditInPlaceAfterAReaderOnAnotherThreadLetGo)
{
    qv::WordList list;
    for (const char* w : {"CAT", "DOG", "EMU"})
        list.Append(w);
    std::atomic<bool> dropped{false};
    std::size_t seen = 0;
    std::thread reader([snapshot = list.Snapshot(), &dropped, &seen]() mutable {
        for (char c : *snapshot)
            seen += static_cast<unsigned char>(c);
        snapshot.reset();
        dropped.store(true, std::memory_order_relaxed);
    });
    while (!dropped.load(std::memory_order_relaxed))
        std::this_thread::yield();
    const std::string* before = &list.Text();
    list.Delete(0); // moves the bytes the reader read
    EXPECT_EQ(&list.Text(), before); // in place: nobody else holds it
    reader.join();
    EXPECT_GT(seen, 0u);
    EXPECT_EQ(list.Lines(), (std::vector<std::string>{"DOG", "EMU"}));
}
