// The anagram index beside the scan, over the same queries in one run:
// English on the bundled list, Spanish and Polish on Debian's lists; the scan
// tests every word CodedWords gives (a single query's path). Racks a second
// as items_per_second; the found counters must agree between the two.
//
// Query sets: bag racks (7 tiles drawn from a full bag of the language's 98
// letter tiles and 2 blanks), racks of 5 letters and exactly 2 blanks, AllTiles
// racks of 3 letters, and the pattern lines of the shared query set. Also what
// the index costs: its build time and bytes beside the list's, and where
// Polish's load goes today (reading the list, coding it).
#include "BagDraw.h"
#include "BenchData.h"
#include "engine/words/AnagramIndex.h"
#include "engine/words/MatchOrder.h"
#include "engine/words/CodedWords.h"
#include "engine/tiles/TileSet.h"
#include "engine/words/TileIndex.h"
#include "engine/tiles/TileSetFile.h"
#include "engine/words/WordList.h"
#include "tests/support/CodedList.h"
#include "tests/support/QuerySet.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using qv::AnagramIndex;
using qv::SearchKind;

const char* const kSpanish = "/usr/share/dict/spanish";
const char* const kPolish = "/usr/share/dict/polish";

// A language's list, coded as the searches take it, with both paths ready.
struct Lang {
    std::shared_ptr<const qv::TileSet> set;
    codedlist::CodedList list;
    std::shared_ptr<const qv::CodedWords> coded; // the scan
    AnagramIndex index;
    double buildMs = 0;
    std::vector<std::string> bag, twoBlanks, contains; // coded racks
    std::vector<queryset::PatternQuery> patterns;      // coded
};

// The bag's racks coded as the searches take them.
std::vector<std::string> Draw(const qv::TileSet& set, const bagdraw::Bag& bag, std::size_t count, int letters,
                              int blanks, unsigned seed)
{
    std::vector<std::string> racks;
    for (const std::string& typed : bagdraw::Draw(bag, count, letters, blanks, seed)) {
        if (!set.PlaysBytes()) {
            racks.push_back(set.CodeRack(typed));
            continue;
        }
        racks.emplace_back();
        for (char c : typed)
            if (c != ' ')
                racks.back() += c;
    }
    return racks;
}

std::unique_ptr<Lang> Make(std::shared_ptr<const std::string> text, std::shared_ptr<const qv::TileSet> set,
                           const bagdraw::Bag& bag)
{
    auto lang = std::make_unique<Lang>();
    lang->set = std::move(set);
    lang->list = codedlist::Code(text, *lang->set);
    lang->coded = std::make_shared<const qv::CodedWords>(text, lang->set);
    const auto t0 = std::chrono::steady_clock::now();
    lang->index = codedlist::IndexOf(lang->list);
    lang->buildMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    lang->bag = Draw(*lang->set, bag, 2000, 7, -1, 7);
    lang->twoBlanks = Draw(*lang->set, bag, 500, 5, 2, 52);
    lang->contains = Draw(*lang->set, bag, 200, 3, 0, 3);
    lang->patterns = queryset::Patterns(lang->list.Covered(), queryset::kPatterns);
    return lang;
}

// The bag of 100 drawn this way holds 2 blanks; take the first 7 of the
// shuffle, as a game's first rack.
const Lang* English()
{
    static const auto lang = Make(std::make_shared<const std::string>(BundledText()),
                                  std::make_shared<const qv::TileSet>(qv::TileSet::English()),
                                  bagdraw::Of(qv::TileSet::English()));
    return lang.get();
}

const Lang* FromFile(const char* path, const char* tiles)
{
    const auto text = codedlist::ReadText(path);
    if (!text)
        return nullptr;
    auto set = std::make_shared<const qv::TileSet>(qv::LoadTileSet(std::string(QV_DATA_DIR) + tiles));
    const bagdraw::Bag bag = bagdraw::Of(*set);
    return Make(text, std::move(set), bag).release();
}

const Lang* Spanish()
{
    static const Lang* lang = FromFile(kSpanish, "/tiles/spanish.tiles");
    return lang;
}

const Lang* Polish()
{
    static const Lang* lang = FromFile(kPolish, "/tiles/polish.tiles");
    return lang;
}

const Lang* Of(int language)
{
    return language == 0 ? English() : language == 1 ? Spanish() : Polish();
}

const char* NameOf(int language)
{
    return language == 0 ? "bundled list" : language == 1 ? kSpanish : kPolish;
}

// ---- The scan ----

// Found words for one rack: bytes views, as the window and quorvel-find list them.
std::size_t ScanRack(const Lang& l, const std::string& rack, SearchKind mode, std::vector<std::string_view>& out)
{
    out.clear();
    const qv::RackTest fits(rack, mode);
    qv::CodedWords::Cursor cursor(*l.coded);
    while (cursor.Next())
        if (fits(cursor.Codes()))
            out.push_back(cursor.Word());
    return out.size();
}

std::size_t ScanPattern(const Lang& l, const queryset::PatternQuery& q, std::vector<std::string_view>& out)
{
    out.clear();
    const qv::PatternTest fits(q.rack, q.pattern, qv::kPatternMaxLength);
    qv::CodedWords::Cursor cursor(*l.coded);
    while (cursor.Next())
        if (fits(cursor.Codes()))
            out.push_back(cursor.Word());
    return out.size();
}

// ---- The index ----

std::size_t IndexRack(const Lang& l, const std::string& rack, SearchKind mode, std::vector<std::string_view>& out)
{
    out.clear();
    const AnagramIndex::RackHits hits = l.index.Rack(rack, mode);
    for (AnagramIndex::WordId id : hits.words)
        out.push_back(l.list.words[id]);
    return out.size();
}

std::size_t IndexPattern(const Lang& l, const queryset::PatternQuery& q, std::vector<std::string_view>& out)
{
    out.clear();
    const qv::PatternTest fits(q.rack, q.pattern, qv::kPatternMaxLength);
    for (AnagramIndex::WordId id : l.index.PatternCandidates(q.rack, q.pattern, qv::kPatternMaxLength))
        if (fits(l.list.Codes(id)))
            out.push_back(l.list.words[id]);
    return out.size();
}

enum Set { kBag, kTwoBlanks, kAllTiles };

// args: language (0 English, 1 Spanish, 2 Polish), set, index (0 the scan, 1 the index).
void BM_Racks(benchmark::State& state)
{
    const Lang* l = Of(static_cast<int>(state.range(0)));
    if (!l) {
        state.SkipWithError((std::string(NameOf(static_cast<int>(state.range(0)))) + " is missing").c_str());
        return;
    }
    const auto set = static_cast<Set>(state.range(1));
    const bool indexed = state.range(2) != 0;
    std::vector<std::string> racks = set == kBag ? l->bag : set == kTwoBlanks ? l->twoBlanks : l->contains;
    // Polish's scan reads four million words a rack: a sample.
    if (!indexed && l->list.Count() > 1000000)
        racks.resize(20);
    const SearchKind mode = set == kAllTiles ? SearchKind::AllTiles : SearchKind::Rack;
    std::vector<std::string_view> out;
    std::size_t found = 0;
    for (auto _ : state) {
        found = 0;
        for (const std::string& rack : racks)
            found += indexed ? IndexRack(*l, rack, mode, out) : ScanRack(*l, rack, mode, out);
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * racks.size()));
    state.counters["racks"] = static_cast<double>(racks.size());
    state.counters["found"] = static_cast<double>(found);
}

void BM_Patterns(benchmark::State& state)
{
    const Lang* l = Of(static_cast<int>(state.range(0)));
    if (!l) {
        state.SkipWithError((std::string(NameOf(static_cast<int>(state.range(0)))) + " is missing").c_str());
        return;
    }
    const bool indexed = state.range(1) != 0;
    std::vector<queryset::PatternQuery> patterns = l->patterns;
    if (!indexed && l->list.Count() > 1000000)
        patterns.resize(10);
    std::vector<std::string_view> out;
    std::size_t found = 0;
    for (auto _ : state) {
        found = 0;
        for (const auto& q : patterns)
            found += indexed ? IndexPattern(*l, q, out) : ScanPattern(*l, q, out);
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * patterns.size()));
    state.counters["found"] = static_cast<double>(found);
}

void RackArgs(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"lang", "set", "index"});
    for (int lang = 0; lang < 3; ++lang)
        for (int set = 0; set < 3; ++set)
            for (int index = 0; index < 2; ++index)
                b->Args({lang, set, index});
    b->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_Racks)->Apply(RackArgs);
BENCHMARK(BM_Patterns)->ArgNames({"lang", "index"})->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);

// ---- What it costs ----

// Building the index from the coded words (coding not counted: CodedWords
// does it today), and its bytes beside the list's.
void BM_Build(benchmark::State& state)
{
    const Lang* l = Of(static_cast<int>(state.range(0)));
    if (!l) {
        state.SkipWithError("list missing");
        return;
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        AnagramIndex index = codedlist::IndexOf(l->list);
        bytes = index.Bytes();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["words"] = static_cast<double>(l->list.Count());
    state.counters["list_MB"] = static_cast<double>(l->list.text->size()) / (1 << 20);
    state.counters["index_MB"] = static_cast<double>(bytes) / (1 << 20);
    state.counters["index_per_list_byte"] = static_cast<double>(bytes) / static_cast<double>(l->list.text->size());
}
BENCHMARK(BM_Build)->ArgName("lang")->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(3);

// A-Z ranks once per snapshot, in the set's order.
void BM_Ranks(benchmark::State& state)
{
    const Lang* l = Of(static_cast<int>(state.range(0)));
    if (!l) {
        state.SkipWithError("list missing");
        return;
    }
    for (auto _ : state) {
        qv::WordRanks ranks(l->list.words, l->set->Order());
        benchmark::DoNotOptimize(ranks.Bytes());
    }
}
BENCHMARK(BM_Ranks)->ArgName("lang")->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

// Where a list's load goes today: the word list read from its file, its
// snapshot taken, the coding decided (CodedWords), then the index on top. In
// this thread's CPU time, which a machine busy with other work disturbs
// less than the clock on the wall.
void BM_LoadSteps(benchmark::State& state)
{
    const char* path = state.range(0) == 0 ? QV_DATA_DIR "/twx.txt" : state.range(0) == 1 ? kSpanish : kPolish;
    const char* tiles = state.range(0) == 0 ? "/tiles/english.tiles" : state.range(0) == 1 ? "/tiles/spanish.tiles"
                                                                                            : "/tiles/polish.tiles";
    if (!codedlist::ReadText(path)) {
        state.SkipWithError("list missing");
        return;
    }
    const auto set = std::make_shared<const qv::TileSet>(state.range(0) == 0 ? qv::TileSet::English()
                                                                             : qv::LoadTileSet(std::string(QV_DATA_DIR) + tiles));
    struct Clock {
        static double now()
        {
            timespec t{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
            return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
        }
    };
    const auto ms = [](double a, double b) { return b - a; };
    double load = 0, snapshot = 0, coding = 0, index = 0, indexBytes = 0, textBytes = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        qv::WordList list;
        list.LoadFromFile(path);
        const auto t1 = Clock::now();
        const auto text = list.Snapshot();
        const auto t2 = Clock::now();
        // As a search gets them: the coding rules (no stored codes), then
        // the index, which codes each word itself.
        const auto coded = std::make_shared<const qv::CodedWords>(text, set, qv::Progress{}, false);
        const auto t3 = Clock::now();
        const qv::TileIndex built(coded);
        const auto t4 = Clock::now();
        benchmark::DoNotOptimize(built.Bytes());
        indexBytes = static_cast<double>(built.Bytes());
        textBytes = static_cast<double>(text->size());
        load = ms(t0, t1);
        snapshot = ms(t1, t2);
        coding = ms(t2, t3);
        index = ms(t3, t4);
    }
    state.counters["load_ms"] = load;
    state.counters["snapshot_ms"] = snapshot;
    state.counters["coding_ms"] = coding;
    state.counters["index_ms"] = index;
    // The whole index, its way back to the words included, beside the text.
    state.counters["index_MB"] = indexBytes / (1 << 20);
    state.counters["index_per_list_byte"] = textBytes > 0 ? indexBytes / textBytes : 0;
}
BENCHMARK(BM_LoadSteps)->ArgName("lang")->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
