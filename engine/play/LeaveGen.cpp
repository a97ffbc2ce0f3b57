#include "engine/play/LeaveGen.h"

#include "base/Error.h"
#include "base/FileRead.h"
#include "engine/equity/LeaveValues.h"
#include "engine/play/Game.h"
#include "engine/play/SelfPlay.h"
#include "engine/text/Parallel.h"
#include "engine/tiles/TileSet.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace qv {

namespace {

using Clock = std::chrono::steady_clock;

// Equities summed in 1/256 points: integer sums do not depend on the order
// the threads add them in.
constexpr double kFixed = 256.0;

// One thread's sums.
struct Tally : RackObserver {
    const LeaveIndex& index;
    std::vector<int64_t> sum;
    std::vector<uint32_t> count;
    int64_t allSum = 0;
    uint64_t allCount = 0;
    std::vector<uint8_t> kinds;

    explicit Tally(const LeaveIndex& i) : index(i), sum(i.Size(), 0), count(i.Size(), 0) {}

    void Rack(std::string_view rack, double equity) override
    {
        const auto e = static_cast<int64_t>(std::llround(equity * kFixed));
        allSum += e;
        ++allCount;
        // The rack's kinds with their copies.
        kinds.clear();
        for (char c : rack) {
            const int32_t k = index.KindOf(c);
            if (k == LeaveIndex::kNoKind)
                return;
            kinds.push_back(static_cast<uint8_t>(k));
        }
        std::sort(kinds.begin(), kinds.end());
        uint8_t distinct[16], copies[16];
        int n = 0;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            if (n > 0 && distinct[n - 1] == kinds[i]) {
                ++copies[n - 1];
            } else {
                if (n == 16)
                    return;
                distinct[n] = kinds[i];
                copies[n++] = 1;
            }
        }
        // Every sub-multiset of 1 to 6 tiles, once.
        uint8_t take[16] = {};
        uint8_t leave[LeaveIndex::kMaxLeave];
        while (true) {
            int i = 0;
            while (i < n && take[i] == copies[i])
                take[i++] = 0;
            if (i == n)
                break;
            ++take[i];
            int size = 0;
            for (int k = 0; k < n && size <= LeaveIndex::kMaxLeave; ++k)
                for (int m = 0; m < take[k] && size <= LeaveIndex::kMaxLeave; ++m) {
                    if (size < LeaveIndex::kMaxLeave)
                        leave[size] = distinct[k];
                    ++size;
                }
            if (size > LeaveIndex::kMaxLeave)
                continue;
            const uint32_t r = index.RankSorted(leave, size);
            if (r == LeaveIndex::kNone)
                continue;
            sum[r] += e;
            ++count[r];
        }
    }
};

} // namespace

std::shared_ptr<const LeaveTable> MakeLeaves(const BoardSolver& solver, const BoardLayout& layout, const TileSet& set,
                                             const std::array<int64_t, 256>& points, const LeaveGenOptions& options)
{
    const auto start = Clock::now();
    const auto log = [&options](const std::string& line) {
        if (options.log)
            options.log(line);
    };
    std::shared_ptr<const LeaveTable> previous;
    int32_t first = 1;
    uint64_t gamesBefore = 0;
    if (options.resume) {
        std::string bytes;
        if (ReadWholeFile(options.out, bytes) == ReadResult::Ok) {
            previous = LeaveTable::Parse(bytes, options.out, set);
            first = previous->Info().generations + 1;
            gamesBefore = previous->Info().games;
            log("resuming after generation " + std::to_string(previous->Info().generations));
        }
    }
    const int32_t threads = RunThreads(options.threads);
    for (int32_t gen = first; gen <= options.generations; ++gen) {
        if (options.stop && options.stop->load())
            throw Stopped{};
        const auto genStart = Clock::now();
        double seconds = 0; // this generation's share of the budget
        if (options.timeBudget > 0) {
            const double used = std::chrono::duration<double>(genStart - start).count();
            seconds = (options.timeBudget - used) / (options.generations - gen + 1);
            if (seconds <= 0)
                break;
        }
        const LeaveValues values = previous ? LeaveValues(set, points, previous) : LeaveValues(set, points);
        Player player;
        player.kind = Player::Kind::Equity;
        player.leaves = &values;
        const uint64_t genSeed = MixSeed(options.seed, static_cast<uint64_t>(gen) << 40);

        LeaveTable scratch(set);
        const LeaveIndex& index = scratch.Index();
        std::vector<std::unique_ptr<Tally>> tallies;
        for (int32_t t = 0; t < threads; ++t)
            tallies.push_back(std::make_unique<Tally>(index));
        std::atomic<uint64_t> next{0}, done{0};
        std::atomic<bool> quit{false};
        FirstFailure failure;
        const auto out = [&] {
            return quit.load() || (options.stop && options.stop->load()) ||
                   (seconds > 0 && std::chrono::duration<double>(Clock::now() - genStart).count() > seconds);
        };
        std::vector<std::thread> pool;
        for (int32_t t = 0; t < threads; ++t)
            pool.emplace_back([&, t] {
                try {
                    GamePlayer game(solver, layout, set, points);
                    for (uint64_t i; !out() && (i = next.fetch_add(1)) < options.games;) {
                        game.Play(player, player, MixSeed(genSeed, i), tallies[static_cast<std::size_t>(t)].get());
                        done.fetch_add(1);
                    }
                } catch (...) {
                    failure.Catch();
                    quit = true;
                }
            });
        auto lastLog = Clock::now();
        while (done.load() < options.games && !out())
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (Clock::now() - lastLog > std::chrono::seconds(10)) {
                lastLog = Clock::now();
                const double s = std::chrono::duration<double>(lastLog - genStart).count();
                log("generation " + std::to_string(gen) + ": " + std::to_string(done.load()) + " of " +
                    std::to_string(options.games) + " games, " +
                    std::to_string(static_cast<int>(static_cast<double>(done.load()) / s)) + " a second");
            }
        }
        quit = true;
        for (std::thread& t : pool)
            t.join();
        failure.Rethrow();
        if (options.stop && options.stop->load())
            throw Stopped{};

        // Sum the threads' tallies, then the values by size, smallest
        // first, so that a leave's parts are valued before it.
        Tally& all = *tallies[0];
        for (std::size_t t = 1; t < tallies.size(); ++t) {
            for (std::size_t r = 0; r < all.sum.size(); ++r) {
                all.sum[r] += tallies[t]->sum[r];
                all.count[r] += tallies[t]->count[r];
            }
            all.allSum += tallies[t]->allSum;
            all.allCount += tallies[t]->allCount;
        }
        tallies.resize(1);
        if (all.allCount == 0)
            throw Error("the games gave no racks to learn from (is the word list empty?)");
        const double mean = static_cast<double>(all.allSum) / kFixed / static_cast<double>(all.allCount);
        auto table = std::make_shared<LeaveTable>(set);
        std::vector<double> value(index.Size(), 0);
        uint64_t rare = 0;
        for (uint32_t r = 0; r < index.Size(); ++r) {
            const std::string leave = index.LeaveOf(r);
            // The parts: the leave less one tile plus that tile alone,
            // averaged over its distinct tiles; a single tile's the fallback.
            double prior = 0;
            if (leave.size() == 1) {
                prior = values.Fallback(leave);
            } else {
                int parts = 0;
                for (std::size_t i = 0; i < leave.size(); ++i) {
                    if (i > 0 && leave[i] == leave[i - 1])
                        continue;
                    std::string rest = leave;
                    rest.erase(i, 1);
                    prior += value[index.Rank(rest)] + value[index.Rank(leave.substr(i, 1))];
                    ++parts;
                }
                prior /= parts;
            }
            const double n = all.count[r];
            const double raw = n > 0 ? static_cast<double>(all.sum[r]) / kFixed / n - mean : 0;
            value[r] = (n * raw + kShrink * prior) / (n + kShrink);
            rare += n < kShrink ? 1 : 0;
            table->Set(r, value[r]);
        }
        const uint64_t played = done.load() < options.games ? done.load() : options.games;
        table->Info().generations = gen;
        table->Info().games = gamesBefore + played;
        table->Info().seed = options.seed;
        table->Info().command = options.command;
        gamesBefore += played;
        if (!options.out.empty())
            table->Save(options.out);
        const double s = std::chrono::duration<double>(Clock::now() - genStart).count();
        log("generation " + std::to_string(gen) + " done: " + std::to_string(played) + " games, " +
            std::to_string(all.allCount) + " racks in " + std::to_string(static_cast<int>(s)) + " s; " +
            std::to_string(rare) + " of " + std::to_string(index.Size()) + " leaves seen fewer than " +
            std::to_string(static_cast<int>(kShrink)) + " times");
        previous = table;
    }
    if (!previous)
        throw Error("no generation was played (the time budget is spent, or the table is done)");
    return previous;
}

} // namespace qv
