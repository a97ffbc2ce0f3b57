// The plain scan beside a single query's search through the Lexicon, over a
// fixed set of queries, and quorvel-find's batch: racks and patterns reported
// apart, as queries a second (items_per_second). Also what a batch's anagram
// index costs: its build time and its memory next to the list's size, for the
// bundled list and a 50 MB one, and the A-Z ranks on top.
#include "BenchData.h"
#include "tests/support/QuerySet.h"
#include "cli/FindCommand.h"
#include "engine/tiles/LetterValues.h"
#include "engine/words/Lexicon.h"
#include "engine/words/PatternSearch.h"
#include "engine/words/RackSearch.h"
#include "engine/words/TileIndex.h"
#include "engine/words/WordSnapshot.h"
#include "engine/text/Tokenizer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Read once, on the first call, and kept until exit. The index and each Lexicon here share this
// one string, and Words() holds views into it, so it must not be replaced while they are in use.
const std::shared_ptr<const std::string>& Bundled()
{
    static const auto text = std::make_shared<const std::string>(BundledText());
    return text;
}

// Prepared as a single query of quorvel-find prepares it: for a scan.
const qv::Lexicon& BundledScan()
{
    static const qv::Lexicon lexicon(Bundled(), nullptr, qv::kDefaultLetterValues, qv::SnapshotParts::Scan());
    return lexicon;
}

const std::vector<std::string_view>& Words()
{
    static const std::vector<std::string_view> words = [] {
        std::vector<std::string_view> out;
        const std::string_view text = *Bundled();
        // NextWord moves pos on with each call and returns an empty view once no word is left, so
        // the first empty word ends the loop. The views point into Bundled()'s string and copy no
        // letters.
        std::size_t pos = 1;
        for (std::string_view w = qv::NextWord(text, pos); !w.empty(); w = qv::NextWord(text, pos))
            out.push_back(w);
        return out;
    }();
    return words;
}

// Drawn once from the list and then reused, so the plain, indexed and batch runs answer the same
// racks and their times can be compared. The overload below that takes a State is the benchmark
// body.
const std::vector<std::string>& Racks()
{
    static const auto racks = queryset::Racks(Words(), queryset::kRacks);
    return racks;
}

const std::vector<queryset::PatternQuery>& Patterns()
{
    static const auto patterns = queryset::Patterns(Words(), queryset::kPatterns);
    return patterns;
}

// The window's loop without its event-loop turns: cut every word, test it.
template <typename Test>
std::size_t PlainScan(const Test& test)
{
    const std::string_view text = *Bundled();
    std::size_t found = 0;
    std::size_t pos = 1;
    for (std::string_view w = qv::NextWord(text, pos); !w.empty(); w = qv::NextWord(text, pos))
        found += test(w) ? 1 : 0;
    return found;
}

void Racks(benchmark::State& state, bool lexicon, qv::SearchKind kind)
{
    BundledScan();
    std::size_t found = 0;
    for (auto _ : state) {
        found = 0;
        for (const std::string& rack : Racks())
            found += lexicon ? BundledScan().FindAll({kind, rack, {}, qv::kPatternMaxLength}).words.size()
                             : PlainScan(qv::RackTest(rack, kind));
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Racks().size()));
    state.counters["found"] = static_cast<double>(found);
}

void Patterns(benchmark::State& state, bool lexicon)
{
    BundledScan();
    std::size_t found = 0;
    for (auto _ : state) {
        found = 0;
        for (const auto& q : Patterns())
            found += lexicon ? BundledScan().FindAll({qv::SearchKind::Pattern, q.rack, q.pattern, 12}).words.size()
                             : PlainScan(qv::PatternTest(q.rack, q.pattern, 12));
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Patterns().size()));
    state.counters["found"] = static_cast<double>(found);
}

void BM_Racks_Plain(benchmark::State& s) { Racks(s, false, qv::SearchKind::Rack); }
void BM_Racks_Lexicon(benchmark::State& s) { Racks(s, true, qv::SearchKind::Rack); }
void BM_RacksAll_Plain(benchmark::State& s) { Racks(s, false, qv::SearchKind::AllTiles); }
void BM_RacksAll_Lexicon(benchmark::State& s) { Racks(s, true, qv::SearchKind::AllTiles); }
void BM_Patterns_Plain(benchmark::State& s) { Patterns(s, false); }
void BM_Patterns_Lexicon(benchmark::State& s) { Patterns(s, true); }
BENCHMARK(BM_Racks_Plain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Racks_Lexicon)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RacksAll_Plain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RacksAll_Lexicon)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Patterns_Plain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Patterns_Lexicon)->Unit(benchmark::kMillisecond);

// quorvel-find --batch after loading: each rack searched, refined, put in
// A-Z order and formatted. ranks=1 as --batch: sort keys for each answer until
// ranking every word once pays; ranks=0 sort keys for every answer.
void BM_Batch(benchmark::State& state)
{
    qv::find::Options options;
    options.batch = true;
    options.score = state.range(1) != 0;
    const qv::Lexicon lexicon(Bundled(), nullptr);
    qv::find::Finder finder(lexicon, options, state.range(0) != 0);
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const std::string& rack : Racks()) {
            const qv::find::Query q = qv::find::QueryFromLine(rack, options);
            bytes += finder.Format(q, finder.Run(q)).size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Racks().size()));
    state.counters["out_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Batch)->ArgNames({"ranks", "score"})->Args({1, 0})->Args({1, 1})->Args({0, 0})->Unit(benchmark::kMillisecond);

void BM_BatchPatterns(benchmark::State& state)
{
    qv::find::Options options;
    options.batch = true;
    options.kind = qv::SearchKind::Pattern;
    options.pattern = "-";
    options.patternPerLine = true;
    const qv::Lexicon lexicon(Bundled(), nullptr);
    qv::find::Finder finder(lexicon, options, true);
    std::vector<std::string> lines;
    for (const auto& q : Patterns()) {
        std::string typed = q.pattern;
        for (char& c : typed)
            c = c == '?' ? '.' : (c == '*' ? '_' : c);
        lines.push_back(typed + " " + q.rack);
    }
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const std::string& line : lines) {
            const qv::find::Query q = qv::find::QueryFromLine(line, options);
            bytes += finder.Format(q, finder.Run(q)).size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * lines.size()));
}
BENCHMARK(BM_BatchPatterns)->Unit(benchmark::kMillisecond);

// The whole program's work for a batch of the 200 racks, from the command
// line on: settings, loading the list, the index, the ranks, every answer.
void BM_BatchWholeRun(benchmark::State& state)
{
    std::string input;
    for (const std::string& rack : Racks())
        input += rack + "\n";
    const qv::find::Environment env{"/nonexistent/quorvel.ini", {}};
    for (auto _ : state) {
        std::istringstream in(input);
        std::ostringstream out, err;
        const int status = qv::find::Main({"--batch", "-d", QV_DATA_DIR "/twx.txt"}, in, out, err, env);
        if (status != 0)
            state.SkipWithError("batch failed");
        benchmark::DoNotOptimize(out.str().size());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Racks().size()));
}
BENCHMARK(BM_BatchWholeRun)->Unit(benchmark::kMillisecond);

// ---- What the index costs ----

// Words of 2-15 letters drawn as the bundled list's letters occur, one a
// line with CR LF, to about 50 MB.
const std::shared_ptr<const std::string>& Synthetic50MB()
{
    // Made only when first asked for, so runs on the bundled list do not pay for it. The fixed
    // seed gives the same text on every run with the same standard library. The size is checked
    // before each word, so the text ends with a whole line and may pass 50 << 20 = 52,428,800
    // bytes by a few.
    static const auto text = [] {
        std::mt19937 rng(50);
        std::string t;
        t.reserve(50u << 20);
        while (t.size() < (50u << 20)) {
            const int len = std::uniform_int_distribution<int>(2, 15)(rng);
            for (int i = 0; i < len; ++i)
                t += queryset::LetterOf(Words(), rng);
            t += "\r\n";
        }
        return std::make_shared<const std::string>(std::move(t));
    }();
    return text;
}

// A batch's anagram index, prepared as --batch prepares it (no ranks yet).
constexpr qv::SnapshotParts kIndex{true, false, false, false};

void Costs(benchmark::State& state, const qv::WordSnapshot& words)
{
    const std::size_t count = words.Index() ? words.Index()->WordCount() : 0;
    state.counters["words"] = static_cast<double>(count);
    state.counters["list_MB"] = static_cast<double>(words.Text()->size()) / (1 << 20);
    state.counters["index_MB"] = static_cast<double>(words.Bytes()) / (1 << 20);
    state.counters["index_per_list"] =
        static_cast<double>(words.Bytes()) / static_cast<double>(std::max<std::size_t>(1, words.Text()->size()));
}

void BM_IndexBuild(benchmark::State& state)
{
    const auto& text = state.range(0) == 0 ? Bundled() : Synthetic50MB();
    for (auto _ : state) {
        const auto words = qv::WordSnapshot::Build({text, nullptr}, kIndex);
        benchmark::DoNotOptimize(words->Bytes());
        state.PauseTiming();
        Costs(state, *words);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text->size()));
}
BENCHMARK(BM_IndexBuild)->ArgName("synthetic50MB")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The plain scan of one rack over the same text, to set the build time against.
void BM_OnePlainScan(benchmark::State& state)
{
    const auto& text = state.range(0) == 0 ? Bundled() : Synthetic50MB();
    // Built once, outside the loop, so this times the scan alone, whereas Racks() above also
    // counts making each test. Set beside the BM_IndexBuild row with the same argument it shows
    // when an index pays: a build that takes as long as eight scans needs more than eight queries.
    const qv::RackTest test("AERST#L", qv::SearchKind::Rack);
    for (auto _ : state) {
        std::size_t found = 0, pos = 1;
        for (std::string_view w = qv::NextWord(*text, pos); !w.empty(); w = qv::NextWord(*text, pos))
            found += test(w) ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_OnePlainScan)->ArgName("synthetic50MB")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// --batch ranks every word once, unless the order is the list's own.
void BM_RanksBuild(benchmark::State& state)
{
    static const auto indexed = qv::WordSnapshot::Build({Bundled(), nullptr}, kIndex);
    for (auto _ : state) {
        const auto ranked = indexed->With({true, true, false, false});
        benchmark::DoNotOptimize(ranked->Ranks().get());
        state.counters["ranks_MB"] = static_cast<double>(ranked->Ranks()->Bytes()) / (1 << 20);
    }
}
BENCHMARK(BM_RanksBuild)->Unit(benchmark::kMillisecond);

} // namespace
