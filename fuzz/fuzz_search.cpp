// The prepared rack and pattern tests against the step-by-step references.
// Input: a byte whose low bit picks the kind (Rack, AllTiles), then rack, pattern and words separated by '|'.
#include "FuzzTemp.h"
#include "engine/PatternSearch.h"
#include "engine/RackSearch.h"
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
    return 0;
}
