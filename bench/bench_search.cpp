#include "BenchData.h"
#include "engine/tiles/LetterValues.h"
#include "engine/words/PatternSearch.h"
#include "engine/words/RackSearch.h"
#include "engine/text/Tokenizer.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// A whole search: cut the joined text into words and test each one, as the
// search loop does (without its per-word turn of the event loop).
template <typename Test>
void SearchLoop(benchmark::State& state, const Test& test)
{
    const std::string_view text = BundledText();
    std::size_t found = 0;
    for (auto _ : state) {
        found = 0;
        std::size_t pos = 1;
        for (std::string_view w = qv::NextWord(text, pos); !w.empty(); w = qv::NextWord(text, pos))
            found += test(w) ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_SearchKind0(benchmark::State& state)
{
    const qv::RackTest test("AERST#L", qv::SearchKind::Rack);
    SearchLoop(state, test);
}
BENCHMARK(BM_SearchKind0)->Unit(benchmark::kMillisecond);

void BM_SearchKind1(benchmark::State& state)
{
    const qv::RackTest test("QU", qv::SearchKind::AllTiles);
    SearchLoop(state, test);
}
BENCHMARK(BM_SearchKind1)->Unit(benchmark::kMillisecond);

void BM_PatternSearch(benchmark::State& state)
{
    const qv::PatternTest test("AERST#L", qv::ConvertPattern("..A.E"), qv::kPatternMaxLength);
    SearchLoop(state, test);
}
BENCHMARK(BM_PatternSearch)->Unit(benchmark::kMillisecond);

// A run in the pattern takes the full scan, which records where each pattern
// character landed.
void BM_PatternSearchRun(benchmark::State& state)
{
    const qv::PatternTest test("AERST#L", qv::ConvertPattern("S_E"), qv::kPatternMaxLength);
    SearchLoop(state, test);
}
BENCHMARK(BM_PatternSearchRun)->Unit(benchmark::kMillisecond);

// The tests alone over words cut beforehand: the tokenizer's share of a whole
// search moves with code layout from build to build, so compare tests here.
const std::vector<std::string_view>& BundledWordViews()
{
    static const std::vector<std::string_view> words = [] {
        std::vector<std::string_view> out;
        const std::string_view text = BundledText();
        std::size_t pos = 1;
        for (std::string_view w = qv::NextWord(text, pos); !w.empty(); w = qv::NextWord(text, pos))
            out.push_back(w);
        return out;
    }();
    return words;
}

template <typename Test>
void TestOnly(benchmark::State& state, const Test& test)
{
    const auto& words = BundledWordViews();
    std::size_t found = 0;
    for (auto _ : state) {
        found = 0;
        for (std::string_view w : words)
            found += test(w) ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
}

void BM_TestOnly_Rack0(benchmark::State& state) { TestOnly(state, qv::RackTest("AERST#L", qv::SearchKind::Rack)); }
void BM_TestOnly_Rack1(benchmark::State& state) { TestOnly(state, qv::RackTest("QU", qv::SearchKind::AllTiles)); }
void BM_TestOnly_Pattern(benchmark::State& state)
{
    TestOnly(state, qv::PatternTest("AERST#L", qv::ConvertPattern("..A.E"), qv::kPatternMaxLength));
}
void BM_TestOnly_PatternRun(benchmark::State& state)
{
    TestOnly(state, qv::PatternTest("AERST#L", qv::ConvertPattern("S_E"), qv::kPatternMaxLength));
}
BENCHMARK(BM_TestOnly_Rack0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TestOnly_Rack1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TestOnly_Pattern)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TestOnly_PatternRun)->Unit(benchmark::kMillisecond);

// The points of every word, as the highest-points filter needs them.
void BM_WordPointsAll(benchmark::State& state)
{
    const std::string_view text = BundledText();
    int64_t total = 0;
    for (auto _ : state) {
        const qv::LetterTable table(qv::kDefaultLetterValues);
        total = 0;
        std::size_t pos = 1;
        for (std::string_view w = qv::NextWord(text, pos); !w.empty(); w = qv::NextWord(text, pos))
            total += table.WordPoints(w);
        benchmark::DoNotOptimize(total);
    }
    state.counters["points"] = static_cast<double>(total);
}
BENCHMARK(BM_WordPointsAll)->Unit(benchmark::kMillisecond);

} // namespace
