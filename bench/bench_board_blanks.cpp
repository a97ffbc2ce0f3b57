// A rack of many blanks on a bare 26 by 26 board (rack 26, premiums on the
// diagonals and here and there), over the bundled list: the time and peak
// memory of generating every play, each way of choosing the blanks recorded
// (the exact list) or folded into one play with its variants counted, and
// of keeping the best 10 of them as --top does. Each case runs in a process
// of its own, for its own peak, and is stopped after a time limit; the
// time is the thread's CPU time (the machine is shared).
//
//   build/bench/quorvel_board_blanks_bench [seconds]   (default 120)
#include "BenchData.h"
#include "base/Text.h"
#include "engine/board/BoardLayout.h"
#include "engine/board/BoardSolver.h"
#include "engine/text/TextEncoding.h"
#include "engine/tiles/LetterValues.h"
#include "engine/tiles/TileSet.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

qv::BoardLayout Layout()
{
    std::string text = "size 26\nrack 26\nbonus 50\nstart 13M\n";
    for (int r = 0; r < 26; ++r) {
        for (int c = 0; c < 26; ++c)
            text += r == c || r + c == 25 ? 'D' : (r * 7 + c * 3) % 11 == 0 ? 'd' : '.';
        text += '\n';
    }
    return qv::ParseBoardLayout(text, "blanks");
}

struct Counted : qv::PlaySink {
    void Add(const qv::BoardPlay& p) override
    {
        ++plays;
        variants += p.variants;
    }
    uint64_t plays = 0, variants = 0;
};

// The best 10 kept, every play counted.
struct Best : qv::PlaySink {
    explicit Best(const qv::TileSet& set) : best(10, set) {}
    void Add(const qv::BoardPlay& p) override
    {
        counted.Add(p);
        best.Add(p);
    }
    Counted counted;
    qv::BestPlays best;
};

double CpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

struct Case {
    int blanks;
    bool fold;
    bool top;
};

// One case in this process: prints its row but for the peak.
void Run(const Case& c, int seconds)
{
    const qv::TileSet& set = qv::TileSet::English();
    std::vector<std::string> words;
    std::string codes;
    qv::ForEachLine(BundledText(), [&](std::string_view line, std::string_view) {
        if (set.CodeWord(line, qv::TextEncoding::Utf8, codes))
            words.push_back(codes);
    });
    std::array<int64_t, 256> points{};
    for (char ch = 'A'; ch <= 'Z'; ++ch)
        points[static_cast<unsigned char>(ch)] = qv::LetterValue(qv::kDefaultLetterValues, ch);
    const qv::BoardSolver solver(set, words, points);
    const qv::BoardLayout layout = Layout();
    // 26 tiles: the blanks, then letters.
    const std::string letters = "AEIOURSTLNCDGHMPBFKWY";
    std::string rack(static_cast<std::size_t>(c.blanks), '#');
    rack += letters.substr(0, 26 - rack.size());

    qv::StopFlag stop{false};
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::thread timer([&] {
        std::unique_lock<std::mutex> lock(m);
        if (!cv.wait_for(lock, std::chrono::seconds(seconds), [&] { return done; }))
            stop = true;
    });
    Best best(set);
    Counted counted;
    qv::PlaySink& sink = c.top ? static_cast<qv::PlaySink&>(best) : counted;
    bool stopped = false;
    const double t0 = CpuSeconds();
    try {
        solver.Generate(qv::Board(layout.size), layout, rack, sink, &stop, qv::GenerateOptions{c.fold});
    } catch (const qv::Stopped&) {
        stopped = true;
    }
    const double s = CpuSeconds() - t0;
    {
        std::lock_guard<std::mutex> lock(m);
        done = true;
    }
    cv.notify_one();
    timer.join();
    const Counted& n = c.top ? best.counted : counted;
    int64_t topScore = 0;
    if (c.top) {
        const std::vector<qv::BoardPlay> kept = best.best.Take();
        topScore = kept.empty() ? 0 : kept.front().score;
    }
    std::printf("%6d  %-8s %-9s %9.2f%s %14llu %16llu %8lld", c.blanks, c.fold ? "folded" : "each", c.top ? "top 10" : "count",
                s, stopped ? "+" : " ", static_cast<unsigned long long>(n.plays),
                static_cast<unsigned long long>(n.variants), static_cast<long long>(topScore));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 120;
    const Case cases[] = {{10, false, false}, {10, false, true}, {10, true, false}, {10, true, true},
                          {16, false, false}, {16, true, false}, {16, true, true}};
    std::printf("Stopped after %d s where the time has a +; best: the top play's score (top 10 only).\n", seconds);
    std::printf("blanks  variants kept          time s    plays recorded   plays (variants)     best  peak MB\n");
    for (const Case& c : cases) {
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            Run(c, seconds);
            std::_Exit(0);
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        std::printf(" %8.1f\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    }
    return 0;
}
