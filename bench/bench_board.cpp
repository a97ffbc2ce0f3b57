// The board solver: how long its word graph takes to build and how much it
// holds, and how long generating and scoring every play takes in positions
// from self-play (empty board; racks drawn from a full bag; the top play is
// played and the rack refilled), medians by the number of blanks on the rack;
// and what an edit of the list costs the program: Lexicon::Solver() again
// after a new snapshot (coding the words and building the graph).
//
//   build/bench/quorvel_board_bench [games [language]]   (default 20, all)
//
// Tile sets give points but no tile counts; the bags below are the public
// letter distributions of each language's edition (100 tiles, 2 blanks).
#include "base/FileRead.h"
#include "base/Text.h"
#include "engine/board/BoardLayout.h"
#include "engine/board/BoardSolver.h"
#include "engine/words/WordSnapshot.h"
#include "engine/tiles/LetterValues.h"
#include "engine/words/Lexicon.h"
#include "engine/text/TextEncoding.h"
#include "engine/tiles/TileSet.h"
#include "engine/tiles/TileSetFile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <time.h>
#include <vector>

namespace {

// The thread's own CPU time: the machine is shared, and waiting for a core
// is not the solver's time.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<Clock, duration>;
    static time_point now()
    {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return time_point(duration(static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec));
    }
};

template <typename Duration>
double Ms(Duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Built {
    std::vector<std::string> words;
    std::array<int64_t, 256> points{};
    double codeMs = 0;
};

Built Code(const std::string& path, const qv::TileSet& set)
{
    std::string text;
    if (qv::ReadWholeFile(path, text) != qv::ReadResult::Ok) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        std::exit(2);
    }
    Built b;
    const auto t0 = Clock::now();
    const qv::TextEncoding enc = qv::EncodingOf(text);
    std::string codes;
    qv::ForEachLine(text, [&](std::string_view line, std::string_view) {
        if (set.CodeWord(line, enc, codes))
            b.words.push_back(codes);
    });
    b.codeMs = Ms(Clock::now() - t0);
    if (set.PlaysBytes()) {
        for (char c = 'A'; c <= 'Z'; ++c)
            b.points[static_cast<unsigned char>(c)] = qv::LetterValue(qv::kDefaultLetterValues, c);
    } else {
        for (std::size_t i = 0; i < set.Tiles().size(); ++i)
            b.points[static_cast<unsigned char>(set.CodeOf(i))] = set.Tiles()[i].points;
    }
    return b;
}

// A line of /proc/self/status in MB (VmRSS: now; VmHWM: the peak so far).
double StatusMb(const char* key)
{
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return 0;
    char line[256];
    double kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, key, std::strlen(key)) == 0)
            kb = std::atof(line + std::strlen(key) + 1);
    std::fclose(f);
    return kb / 1024;
}

// Lowers the peak to the current size, so the next peak is the build's.
void ResetPeak()
{
    if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

double Percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

void SelfPlay(const char* name, const qv::BoardSolver& solver, const qv::TileSet& set,
              const qv::BoardLayout& layout, int games)
{
    // The full bag from the set's counts, the blanks last.
    std::string fullBag;
    for (std::size_t t = 0; t < set.Tiles().size(); ++t)
        fullBag.append(static_cast<std::size_t>(set.Tiles()[t].count), set.CodeOf(t));
    fullBag.append(static_cast<std::size_t>(set.Blanks()), '#');
    std::mt19937 rng(2026);
    std::map<int, std::vector<double>> times; // by blanks on the rack
    std::map<int, std::size_t> playsBy;
    std::vector<double> all;
    std::size_t positions = 0, plays = 0;
    std::vector<qv::BoardPlay> out;
    for (int game = 0; game < games; ++game) {
        std::string bag = fullBag;
        std::shuffle(bag.begin(), bag.end(), rng);
        qv::Board board(layout.size);
        std::string rack;
        int stuck = 0;
        while (stuck < 2) {
            while (static_cast<int>(rack.size()) < layout.rackSize && !bag.empty()) {
                rack += bag.back();
                bag.pop_back();
            }
            if (rack.empty())
                break;
            // The position is timed with the rack as drawn, and again with
            // 0, 1 and 2 blanks (its blanks swapped for tiles of the bag, then
            // its last tiles for blanks), as self-play alone yields few racks
            // with two blanks.
            std::string plain = rack;
            for (char& c : plain)
                while (c == '#')
                    c = fullBag[rng() % fullBag.size()];
            for (int blanks = 0; blanks <= 2 && blanks <= static_cast<int>(plain.size()); ++blanks) {
                std::string variant = plain;
                std::fill(variant.end() - blanks, variant.end(), '#');
                const auto t0 = Clock::now();
                solver.Generate(board, layout, variant, out);
                times[blanks].push_back(Ms(Clock::now() - t0));
                playsBy[blanks] += out.size();
            }
            const auto t0 = Clock::now();
            solver.Generate(board, layout, rack, out);
            all.push_back(Ms(Clock::now() - t0));
            ++positions;
            plays += out.size();
            if (out.empty()) {
                // No play: swap the rack when the bag allows, else the game ends.
                ++stuck;
                if (bag.size() >= rack.size()) {
                    bag += rack;
                    rack.clear();
                    std::shuffle(bag.begin(), bag.end(), rng);
                }
                continue;
            }
            stuck = 0;
            const auto best = std::max_element(out.begin(), out.end(), [](const qv::BoardPlay& a, const qv::BoardPlay& b) {
                return a.score < b.score;
            });
            qv::ApplyPlay(*best, board);
            rack = qv::PlayLeave(*best, rack);
        }
    }
    std::printf("%-28s %6zu positions, %8.0f plays on average\n", name, positions,
                static_cast<double>(plays) / static_cast<double>(std::max<std::size_t>(positions, 1)));
    for (const auto& [blanks, v] : times)
        std::printf("    %d blank(s): median %7.3f ms, 90th percentile %7.3f ms, max %7.3f ms, %6.0f plays on average\n",
                    blanks, Median(v), Percentile(v, 0.9), *std::max_element(v.begin(), v.end()),
                    static_cast<double>(playsBy[blanks]) / static_cast<double>(v.size()));
    std::printf("    as drawn:   median %7.3f ms\n", Median(all));
}

// The solver the program uses, from the Lexicon: built on first use, then
// again after each Add (a new snapshot, one word more).
void Rebuild(const char* name, const std::string& path, const qv::TileSet& set)
{
    std::string text;
    if (qv::ReadWholeFile(path, text) != qv::ReadResult::Ok)
        return;
    const auto tiles = std::make_shared<const qv::TileSet>(set);
    // By the clock: the board's words are built on a thread of their own.
    using Wall = std::chrono::steady_clock;
    auto t0 = Wall::now();
    auto snapshot = qv::WordSnapshot::Build({std::make_shared<const std::string>(text), tiles}, qv::SnapshotParts::Board());
    const double first = Ms(Wall::now() - t0);
    std::vector<double> again;
    for (int i = 0; i < 5; ++i) {
        t0 = Wall::now();
        snapshot = qv::WordSnapshot::Build(
            {std::make_shared<const std::string>(text + (i % 2 ? "ZAX\r\n" : "QAT\r\n")), tiles},
            qv::SnapshotParts::Board(), snapshot.get());
        again.push_back(Ms(Wall::now() - t0));
    }
    std::printf("%-28s board words: first %.0f ms; after an edit, median %.0f ms of 5\n", name, first,
                Median(again));
}

struct Language {
    const char* name;
    std::string list;
    qv::TileSet set;
};

} // namespace

int main(int argc, char** argv)
{
    const int games = argc > 1 ? std::atoi(argv[1]) : 20;
    const qv::BoardLayout classic = qv::FindBoardLayout("classic", {QV_DATA_DIR "/boards"});
    const qv::BoardLayout large = qv::FindBoardLayout("large", {QV_DATA_DIR "/boards"});
    Language langs[] = {
        {"English (twx.txt)", QV_DATA_DIR "/twx.txt", qv::TileSet::English()},
        {"Spanish (dict/spanish)", "/usr/share/dict/spanish", qv::LoadTileSet(QV_DATA_DIR "/tiles/spanish.tiles")},
        {"Polish (dict/polish)", "/usr/share/dict/polish", qv::LoadTileSet(QV_DATA_DIR "/tiles/polish.tiles")},
    };
    for (Language& l : langs) {
        if (argc > 2 && l.set.EnglishName() != std::string(argv[2]))
            continue;
        const Built b = Code(l.list, l.set);
        ResetPeak();
        const double before = StatusMb("VmRSS:");
        const auto t0 = Clock::now();
        const qv::BoardSolver solver(l.set, b.words, b.points);
        const double buildMs = Ms(Clock::now() - t0);
        std::printf("%s: %zu words coded in %.0f ms; word graph built in %.0f ms: %zu edges, %.1f MB held, "
                    "%.1f MB at the build's peak\n",
                    l.name, b.words.size(), b.codeMs, buildMs, solver.Graph().EdgeCount(),
                    static_cast<double>(solver.Graph().Bytes()) / 1e6, StatusMb("VmHWM:") - before);
        SelfPlay((std::string(l.name) + ", 15x15").c_str(), solver, l.set, classic, games);
        if (l.set.PlaysBytes())
            SelfPlay((std::string(l.name) + ", 21x21").c_str(), solver, l.set, large, games);
        Rebuild(l.name, l.list, l.set);
        std::fflush(stdout);
    }
    return 0;
}
