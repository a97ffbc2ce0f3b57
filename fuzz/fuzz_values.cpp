// The letter value list: the table read once gives every word the points,
// or the error, that reading the list field by field gives. Input: the list,
// then after a newline words separated by newlines.
#include "FuzzTemp.h"
#include "base/Error.h"
#include "engine/tiles/LetterValues.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// The points, or the error's text after a '!'.
template <typename F>
std::string Outcome(const F& points)
{
    try {
        return std::to_string(points());
    } catch (const qv::Error& e) {
        return std::string("!") + e.what();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\n');
    const std::string_view list = input.substr(0, cut);
    const qv::LetterTable table(list);
    std::size_t from = cut == std::string_view::npos ? input.size() : cut + 1;
    while (from <= input.size()) {
        std::size_t end = input.find('\n', from);
        if (end == std::string_view::npos)
            end = input.size();
        const std::string_view word = input.substr(from, end - from);
        from = end + 1;
        FUZZ_CHECK(Outcome([&] { return table.WordPoints(word); }) ==
                   Outcome([&] { return qv::WordPoints(list, word); }));
    }
    return 0;
}
