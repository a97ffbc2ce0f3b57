#include "BenchData.h"
#include "TokenizerPass.h"
#include "engine/words/WordList.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace {

// One walk over the joined text, as every search makes.
void BM_TokenizerPass(benchmark::State& state)
{
    TokenizerPass(state);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(BundledText().size()));
}
BENCHMARK(BM_TokenizerPass)->Unit(benchmark::kMillisecond);

void BM_LoadBundled(benchmark::State& state)
{
    for (auto _ : state) {
        qv::WordList list;
        list.LoadFromFile(QV_DATA_DIR "/twx.txt");
        benchmark::DoNotOptimize(list.Count());
    }
}
BENCHMARK(BM_LoadBundled)->Unit(benchmark::kMillisecond);

void BM_SortBundled(benchmark::State& state)
{
    qv::WordList loaded;
    loaded.LoadFromFile(QV_DATA_DIR "/twx.txt");
    for (auto _ : state) {
        state.PauseTiming();
        qv::WordList list = loaded;
        state.ResumeTiming();
        list.Sort();
        benchmark::DoNotOptimize(list.Count());
        state.PauseTiming();
        { qv::WordList gone = std::move(list); } // freeing the copy is not part of the sort
        state.ResumeTiming();
    }
    state.counters["lines"] = static_cast<double>(loaded.Count());
}
BENCHMARK(BM_SortBundled)->Unit(benchmark::kMillisecond);

// Lookups on the list as loaded (not known to be sorted: a scan) and after a sort.
void BM_FindBundled(benchmark::State& state)
{
    qv::WordList list;
    list.LoadFromFile(QV_DATA_DIR "/twx.txt");
    if (state.range(0) != 0)
        list.Sort();
    std::size_t index = 0;
    for (auto _ : state) {
        // Near the end of the list: the worst case of the scan.
        benchmark::DoNotOptimize(list.Find("zyzzyvas", index));
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK(BM_FindBundled)->ArgName("sorted")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Debian's Polish list (4.3 M lines, 60 MB): the largest list users open.
// Its peak memory shows under /usr/bin/time -f %M with
// --benchmark_filter=BM_LoadPolish (one list lives at a time).
const char* const kPolish = "/usr/share/dict/polish";

void BM_LoadPolish(benchmark::State& state)
{
    if (!std::filesystem::exists(kPolish)) {
        state.SkipWithError("/usr/share/dict/polish is missing");
        return;
    }
    std::size_t lines = 0;
    for (auto _ : state) {
        qv::WordList list;
        list.LoadFromFile(kPolish);
        lines = list.Count();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_LoadPolish)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The first Snapshot() after a change: what a search waits for once the list
// has been loaded or edited.
void BM_SnapshotPolish(benchmark::State& state)
{
    if (!std::filesystem::exists(kPolish)) {
        state.SkipWithError("/usr/share/dict/polish is missing");
        return;
    }
    qv::WordList list;
    list.LoadFromFile(kPolish);
    for (auto _ : state) {
        state.PauseTiming();
        list.Append("ZZZ"); // a change, so the next snapshot is made anew
        list.Delete(list.Count() - 1);
        state.ResumeTiming();
        auto text = list.Snapshot();
        benchmark::DoNotOptimize(text->size());
    }
}
BENCHMARK(BM_SnapshotPolish)->Unit(benchmark::kMillisecond);

} // namespace
