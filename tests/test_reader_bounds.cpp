// Inputs larger than anything a reader can take: each is refused at its
// first line or run past the bound, with its line, and the refusal keeps
// memory near what a valid input would take.
#include "base/Error.h"
#include "engine/board/BoardLayout.h"
#include "engine/board/BoardPosition.h"
#include "engine/tiles/TileSet.h"
#include "engine/tiles/TileSetFile.h"
#include "engine/words/WordList.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

enum class Reader { Layout, Board, Tiles };

std::string Read(Reader reader, const std::string& text)
{
    try {
        const qv::BoardLayout layout = qv::ParseBoardLayout(qv::kClassicLayoutText, "classic");
        switch (reader) {
        case Reader::Layout: qv::ParseBoardLayout(text, "x"); break;
        case Reader::Board: qv::ParseBoardText(text, qv::TileSet::English(), layout, "x"); break;
        case Reader::Tiles: qv::ParseTileSet(text, "x"); break;
        }
    } catch (const qv::Error& e) {
        return e.what();
    }
    return "(no error)";
}

std::string Repeat(const std::string& s, std::size_t times)
{
    std::string out;
    out.reserve(s.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        out += s;
    return out;
}

const std::string kRow15 = "AAAAAAAAAAAAAAA\n";
const std::string kLayoutRow15 = "...............\n";

std::string ManyTiles(std::size_t n)
{
    std::string text = "set X | Y | es\n";
    for (std::size_t i = 0; i < n; ++i) // distinct tiles of two letters
        text += std::string(1, static_cast<char>('A' + i / 26 % 26)) + static_cast<char>('A' + i % 26) +
                static_cast<char>('A' + i / 676 % 26) + " 1\n";
    return text;
}

struct Excess {
    const char* name;
    Reader reader;
    // The input for a given size in bytes, roughly.
    std::function<std::string(std::size_t)> make;
    const char* error;
};

const Excess kExcesses[] = {
    {"layout_rows", Reader::Layout, [](std::size_t n) { return Repeat(kLayoutRow15, n / 16); },
     "x, line 16: more than 15 rows of squares; a board of size 15 needs 15"},
    {"layout_row_too_wide", Reader::Layout, [](std::size_t n) { return std::string(n, '.') + "\n"; },
     "x, line 1: " /* the count is the count read */},
    {"board_rows", Reader::Board, [](std::size_t n) { return Repeat(kRow15, n / 16); },
     "x, line 16: more than 15 rows; the board has 15"},
    {"board_row_of_dots", Reader::Board, [](std::size_t n) { return std::string(n, '.'); },
     "x, line 1, cell 27: more than 26 squares"},
    {"cgp_runs", Reader::Board, [](std::size_t n) { return "15/" + Repeat("15A", n / 3); },
     "x, line 1, row 2, cell 17: more than 26 squares"},
    {"cgp_long_run", Reader::Board, [](std::size_t n) { return "15/" + std::string(n, '1'); },
     "x, line 1, row 2, cell 1: a run of empty squares too long ('1111111111111111111111111111111111111111...')"},
    {"cgp_open_bracket", Reader::Board, [](std::size_t n) { return "15/[" + std::string(n, 'A'); },
     "x, line 1, row 2, cell 1: '[' without ']' (no tile of the set has more than 1 letter)"},
    {"cgp_rows", Reader::Board, [](std::size_t n) { return Repeat("15/", n / 3); },
     "x, line 1: more than 15 rows; the board has 15"},
    {"tiles_line", Reader::Tiles, [](std::size_t n) { return "set X | Y | es\n" + std::string(n, 'A') + " 1\n"; },
     "x, line 2: a line of more than 1000 bytes"},
    {"tiles_fields", Reader::Tiles, [](std::size_t n) { return "set X | Y | es\n" + Repeat("A ", n / 2); },
     "x, line 2: a line of more than 1000 bytes"},
    {"tiles_count", Reader::Tiles, [](std::size_t n) { return ManyTiles(std::min<std::size_t>(n / 6, 17000)); },
     "x, line 191: more than 189 tiles"},
    {"tiles_folds", Reader::Tiles,
     [](std::size_t n) {
         std::string text = "set X | Y | es\nA 1\n";
         for (std::size_t i = 0; i < n / 16; ++i)
             text += "fold \xC3\x81" + std::to_string(i) + " A\n";
         return text;
     },
     "x, line 4099: more than 4096 folds"},
};

class ReaderExcess : public testing::TestWithParam<Excess> {};

// The message, on an input small enough to run in every build.
TEST_P(ReaderExcess, IsRefusedWithItsLine)
{
    const Excess& c = GetParam();
    const std::string error = Read(c.reader, c.make(200000));
    if (std::string(c.name) == "layout_row_too_wide")
        EXPECT_EQ(error, "x, line 1: 200000 squares; the board is 15 wide");
    else
        EXPECT_EQ(error, c.error);
}

#if defined(__SANITIZE_ADDRESS__)
#define QV_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_ASAN 1
#endif
#endif

long PeakKilobytes()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// A 100 MB input in a child of its own: the growth of the child's peak while
// it reads must stay far below the input's size. The peak is the child's own,
// so other work on the machine does not move it; the address-space limit
// stops a reader that fills memory before it can harm the machine (not under
// AddressSanitizer, which reserves terabytes of address space).
TEST_P(ReaderExcess, PeakStaysNearTheInput)
{
#if defined(__SANITIZE_THREAD__)
    // Its shadow memory grows with every byte the child touches, and it
    // does not follow a fork of a process with threads: the messages are
    // checked above, the peaks in the other builds.
    GTEST_SKIP() << "not measured under ThreadSanitizer";
#endif
    const Excess& c = GetParam();
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
#ifndef QV_ASAN
        const rlimit limit{400u << 20, 400u << 20};
        setrlimit(RLIMIT_AS, &limit);
#endif
        int status = 3;
        try {
            const std::string text = c.make(100u << 20);
            const long before = PeakKilobytes();
            const std::string error = Read(c.reader, text);
            const long grown = PeakKilobytes() - before;
            const bool said = std::string(c.name) == "layout_row_too_wide"
                                  ? error.rfind("x, line 1: ", 0) == 0 && error.find(" wide") != std::string::npos
                                  : error == c.error;
            status = !said ? 1 : grown > 20 * 1024 ? 2 : 0;
        } catch (...) { // std::bad_alloc included
        }
        _exit(status);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: another message, 2: the peak grew more than 20 MB, 3: out of memory";
}

INSTANTIATE_TEST_SUITE_P(Readers, ReaderExcess, testing::ValuesIn(kExcesses),
                         [](const testing::TestParamInfo<Excess>& p) { return p.param.name; });

// ---- The word list ----------------------------------------------------------
//
// A word list keeps every line, whatever its length, so nothing is refused
// short of the 4 GiB its offsets hold; what must hold is that the load's peak
// stays within what the list keeps (its text and an offset a line) and the
// file's bytes read, and that nothing past a NUL, which ends the text, is
// read at all.

struct ListInput {
    const char* name;
    std::string head;   // written once, first
    std::string repeat; // then this, up to the size
    std::size_t size;
    std::size_t lines;  // what the list then holds
};

const ListInput kListInputs[] = {
    {"one_long_line", "", "A", 64u << 20, 1},
    {"empty_lines", "", "\n", 32u << 20, 32u << 20},
    {"lone_crs", "", "\r", 32u << 20, 32u << 20},
    {"crlf_lines", "", "AB\r\n", 64u << 20, 16u << 20},
    // A NUL ends the text: the 100 MB after it is never read.
    {"past_a_nul", std::string("WORD\n\0", 6), "A", 100u << 20, 1},
};

class WordListLoad : public testing::TestWithParam<ListInput> {};

TEST_P(WordListLoad, PeakStaysWithinWhatItKeeps)
{
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "not measured under ThreadSanitizer";
#endif
    const ListInput& c = GetParam();
    char folder[] = "/tmp/qv-list-bounds-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/list.txt";
    {
        // A piece at a time: the child's peak must not start at the file's size.
        std::ofstream out(path, std::ios::binary);
        out << c.head;
        const std::string piece = Repeat(c.repeat, (1u << 20) / c.repeat.size());
        std::size_t written = c.head.size();
        while (written + piece.size() <= c.size) {
            out << piece;
            written += piece.size();
        }
        ASSERT_TRUE(out.good());
    }
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        int status = 3;
        try {
            const long before = PeakKilobytes();
            qv::WordList list;
            list.LoadFromFile(path);
            const long grown = PeakKilobytes() - before;
            const std::size_t kept = list.TextSize() + list.Count() * sizeof(uint32_t);
            const std::size_t read = c.head.find('\0') != std::string::npos ? c.head.size() : c.size;
            const long bound = static_cast<long>((kept + read) / 1024) + 20 * 1024;
            status = list.Count() != c.lines ? 1 : grown > bound ? 2 : 0;
        } catch (...) {
        }
        _exit(status);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    std::remove(path.c_str());
    rmdir(folder);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "1: another count of lines, 2: the peak grew past what the list keeps and the file read, 3: an error";
}

INSTANTIATE_TEST_SUITE_P(Readers, WordListLoad, testing::ValuesIn(kListInputs),
                         [](const testing::TestParamInfo<ListInput>& p) { return p.param.name; });

} // namespace
