// Tile sets: the Spanish set over Debian's Spanish list (package wspanish)
// beside the English byte search over the bundled list cut to the same size.
#include "BenchData.h"
#include "engine/words/RackSearch.h"
#include "engine/words/PatternSearch.h"
#include "engine/words/CodedWords.h"
#include "engine/tiles/TileSet.h"
#include "engine/tiles/TileSetFile.h"
#include "engine/text/Tokenizer.h"
#include "engine/words/WordList.h"

#include <benchmark/benchmark.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// The Spanish list as a search takes it: loaded and joined with CR LF; empty
// when the list is not installed.
const std::shared_ptr<const std::string>& SpanishText()
{
    static const std::shared_ptr<const std::string> text = [] {
        qv::WordList list;
        try {
            list.LoadFromFile("/usr/share/dict/spanish");
        } catch (const std::exception&) {
        }
        return list.Snapshot();
    }();
    return text;
}

// False, with the benchmark marked, when there is no Spanish list.
bool HaveSpanish(benchmark::State& state)
{
    if (!SpanishText()->empty())
        return true;
    state.SkipWithError("/usr/share/dict/spanish is missing: install wspanish");
    return false;
}

// The bundled list, repeated or cut at a line end, to the Spanish text's size.
const std::shared_ptr<const std::string>& EnglishSameSize()
{
    static const std::shared_ptr<const std::string> text = [] {
        const std::size_t size = SpanishText()->size();
        std::string t;
        while (t.size() < size)
            t += BundledText();
        t.resize(size);
        t.resize(t.rfind('\n') + 1);
        return std::make_shared<const std::string>(std::move(t));
    }();
    return text;
}

std::shared_ptr<const qv::TileSet> Spanish()
{
    static const auto set = std::make_shared<const qv::TileSet>(qv::LoadTileSet(QV_DATA_DIR "/tiles/spanish.tiles"));
    return set;
}

const qv::CodedWords& SpanishCoded()
{
    static const qv::CodedWords coded(SpanishText(), Spanish());
    return coded;
}

// The search loop over a coded list, as the window walks it: every covered
// word tested, each match's bytes taken for the lists.
template <typename Test>
void CodedLoop(benchmark::State& state, const qv::CodedWords& words, const Test& test)
{
    std::size_t found = 0, bytes = 0;
    for (auto _ : state) {
        found = bytes = 0;
        qv::CodedWords::Cursor cursor(words);
        while (cursor.Next()) {
            if (test(cursor.Codes())) {
                ++found;
                bytes += cursor.Word().size();
            }
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["found"] = static_cast<double>(found);
    state.counters["list_bytes"] = static_cast<double>(words.Text()->size());
}

// Today's English search: the tokenizer over the text, the byte test on each word.
template <typename Test>
void ByteLoop(benchmark::State& state, const std::string& text, const Test& test)
{
    std::size_t found = 0, bytes = 0;
    for (auto _ : state) {
        found = bytes = 0;
        std::size_t pos = 1;
        for (std::string_view w = qv::NextWord(text, pos); !w.empty(); w = qv::NextWord(text, pos)) {
            if (test(w)) {
                ++found;
                bytes += w.size();
            }
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["found"] = static_cast<double>(found);
    state.counters["list_bytes"] = static_cast<double>(text.size());
}

void BM_Tiles_SpanishRack0(benchmark::State& state)
{
    if (!HaveSpanish(state))
        return;
    const auto test = qv::TileRackTest::Make(SpanishCoded(), "AEROS#L", qv::SearchKind::Rack);
    CodedLoop(state, SpanishCoded(), *test);
}
BENCHMARK(BM_Tiles_SpanishRack0)->Unit(benchmark::kMillisecond);

void BM_Tiles_SpanishRack0WithCH(benchmark::State& state)
{
    if (!HaveSpanish(state))
        return;
    const auto test = qv::TileRackTest::Make(SpanishCoded(), "CHAORS#", qv::SearchKind::Rack);
    CodedLoop(state, SpanishCoded(), *test);
}
BENCHMARK(BM_Tiles_SpanishRack0WithCH)->Unit(benchmark::kMillisecond);

void BM_Tiles_EnglishSameSizeRack0(benchmark::State& state)
{
    if (!HaveSpanish(state))
        return;
    ByteLoop(state, *EnglishSameSize(), qv::RackTest("AERST#L", qv::SearchKind::Rack));
}
BENCHMARK(BM_Tiles_EnglishSameSizeRack0)->Unit(benchmark::kMillisecond);

// The English set through the tile-set API: the same byte search.
void BM_Tiles_EnglishSetRack0(benchmark::State& state)
{
    if (!HaveSpanish(state))
        return;
    static const qv::CodedWords words(EnglishSameSize(), std::make_shared<const qv::TileSet>(qv::TileSet::English()));
    const auto test = qv::TileRackTest::Make(words, "AERST#L", qv::SearchKind::Rack);
    CodedLoop(state, words, *test);
}
BENCHMARK(BM_Tiles_EnglishSetRack0)->Unit(benchmark::kMillisecond);

void BM_Tiles_SpanishRack1(benchmark::State& state)
{
    if (!HaveSpanish(state))
        return;
    const auto test = qv::TileRackTest::Make(SpanishCoded(), "QU", qv::SearchKind::AllTiles);
    CodedLoop(state, SpanishCoded(), *test);
}
BENCHMARK(BM_Tiles_SpanishRack1)->Unit(benchmark::kMillisecond);

void BM_Tiles_EnglishSameSizeRack1(benchmark::State& state)
{
    if (!HaveSpanish(state))
        return;
    ByteLoop(state, *EnglishSameSize(), qv::RackTest("QU", qv::SearchKind::AllTiles));
}
BENCHMARK(BM_Tiles_EnglishSameSizeRack1)->Unit(benchmark::kMillisecond);

void BM_Tiles_SpanishPattern(benchmark::State& state)
{
    if (!HaveSpanish(state))
        return;
    const auto test = qv::TilePatternTest::Make(SpanishCoded(), "AEROS#L", "..A.E", 12);
    CodedLoop(state, SpanishCoded(), *test);
}
BENCHMARK(BM_Tiles_SpanishPattern)->Unit(benchmark::kMillisecond);

void BM_Tiles_EnglishSameSizePattern(benchmark::State& state)
{
    if (!HaveSpanish(state))
        return;
    ByteLoop(state, *EnglishSameSize(), qv::PatternTest("AERST#L", qv::ConvertPattern("..A.E"), 12));
}
BENCHMARK(BM_Tiles_EnglishSameSizePattern)->Unit(benchmark::kMillisecond);

// Coding the whole list once (after Open, Add or Del), and what it keeps.
void BM_Tiles_CodeSpanishList(benchmark::State& state)
{
    if (!HaveSpanish(state))
        return;
    std::size_t extra = 0;
    for (auto _ : state) {
        const qv::CodedWords coded(SpanishText(), Spanish());
        extra = coded.ExtraBytes();
        benchmark::DoNotOptimize(extra);
    }
    qv::WordList list;
    list.LoadFromFile("/usr/share/dict/spanish");
    std::size_t fileBytes = 0;
    for (const std::string& line : list.Lines())
        fileBytes += line.size() + 1;
    state.counters["extra_bytes"] = static_cast<double>(extra);
    state.counters["extra_per_file_byte"] = static_cast<double>(extra) / static_cast<double>(fileBytes);
    state.counters["extra_per_text_byte"] =
        static_cast<double>(extra) / static_cast<double>(SpanishText()->size());
}
BENCHMARK(BM_Tiles_CodeSpanishList)->Unit(benchmark::kMillisecond);

} // namespace
