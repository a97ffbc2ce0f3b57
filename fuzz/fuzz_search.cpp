// The prepared rack and pattern tests, and the anagram index over the same
// words, against the step-by-step references. Input: a byte whose low bit
// picks the kind (Rack, AllTiles), then rack, pattern and words separated by
// '|' (an empty word stands for one no tile covers: never an answer).
#include "FuzzTemp.h"
#include "engine/words/AnagramIndex.h"
#include "engine/words/PatternSearch.h"
#include "engine/words/RackSearch.h"
#include "tests/support/SearchReference.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const qv::SearchKind kind = (data[0] & 1) ? qv::SearchKind::AllTiles : qv::SearchKind::Rack;
    const std::size_t maxLength = 1 + (data[0] >> 1) % 16;
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t bar = rest.find('|');
        parts.push_back(rest.substr(0, bar));
        if (bar == std::string_view::npos)
            break;
        rest.remove_prefix(bar + 1);
    }
    if (parts.size() < 3)
        return 0;
    const std::string_view rack = parts[0];
    const std::string_view pattern = parts[1];
    // The references are slow on long texts; the fast tests are not.
    if (rack.size() > 64 || pattern.size() > 24)
        return 0;

    const qv::RackTest rackTest(rack, kind);
    const qv::PatternTest patternTest(rack, pattern, maxLength);
    for (std::size_t k = 2; k < parts.size(); ++k) {
        const std::string_view word = parts[k];
        if (word.size() > 64)
            continue;
        const bool rackWant = kind == qv::SearchKind::Rack ? ref::MultisetFits(word, rack) : ref::AllTilesSteps(word, rack);
        FUZZ_CHECK(rackTest(word) == rackWant);
        FUZZ_CHECK(qv::WordFitsRack(word, rack, kind) == rackWant);
        const bool patternWant = ref::RefFitsPattern(word, rack, pattern, maxLength);
        FUZZ_CHECK(patternTest(word) == patternWant);
    }

    // The index over the words (ids in order), then again after the first
    // word is moved to the end by an insert and an erase.
    std::vector<std::string_view> words;
    for (std::size_t k = 2; k < parts.size(); ++k)
        if (parts[k].size() <= 80)
            words.push_back(parts[k]);
    qv::AnagramIndex::Builder builder;
    for (std::string_view w : words)
        builder.Add(w);
    qv::AnagramIndex index = builder.Build();
    for (int round = 0; round < 2; ++round) {
        using Ids = std::vector<qv::AnagramIndex::WordId>;
        Ids fit, fitPerfect, holds, holdsPerfect, patterns;
        for (std::size_t k = 0; k < words.size(); ++k) {
            const std::string_view w = words[k];
            if (w.empty())
                continue;
            const auto id = static_cast<qv::AnagramIndex::WordId>(k);
            const bool perfect = w.size() == rack.size();
            if (ref::MultisetFits(w, rack)) {
                fit.push_back(id);
                if (perfect)
                    fitPerfect.push_back(id);
            }
            if (ref::AllTilesSteps(w, rack)) {
                holds.push_back(id);
                if (perfect)
                    holdsPerfect.push_back(id);
            }
            if (ref::RefFitsPattern(w, rack, pattern, maxLength))
                patterns.push_back(id);
        }
        const qv::AnagramIndex::RackHits f = index.Rack(rack, qv::SearchKind::Rack);
        FUZZ_CHECK(f.words == fit && f.perfect == fitPerfect);
        const qv::AnagramIndex::RackHits h = index.Rack(rack, qv::SearchKind::AllTiles);
        FUZZ_CHECK(h.words == holds && h.perfect == holdsPerfect);
        Ids confirmed;
        for (qv::AnagramIndex::WordId id : index.PatternCandidates(rack, pattern, maxLength))
            if (patternTest(words[id]))
                confirmed.push_back(id);
        FUZZ_CHECK(confirmed == patterns);
        if (words.empty())
            break;
        index.Insert(static_cast<qv::AnagramIndex::WordId>(words.size()), words.front());
        index.Erase(0);
        words.push_back(words.front());
        words.erase(words.begin());
    }
    return 0;
}
