#pragma once
#include "BenchData.h"
#include "engine/text/Tokenizer.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string_view>

// One walk over the bundled text, as every search makes: the bare cost the
// other benchmarks of a run are set against. Counts the words it met.
inline void TokenizerPass(benchmark::State& state)
{
    const std::string_view text = BundledText();
    std::size_t words = 0;
    for (auto _ : state) {
        words = 0;
        std::size_t pos = 1;
        for (;;) {
            const std::string_view w = qv::NextWord(text, pos);
            if (w.empty())
                break;
            benchmark::DoNotOptimize(w.data());
            ++words;
        }
        benchmark::DoNotOptimize(words);
    }
    state.counters["words"] = static_cast<double>(words);
}
