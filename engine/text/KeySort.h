#pragma once
#include "base/Error.h"
#include "engine/text/Collation.h"
#include "engine/text/Progress.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Up to eight bytes of a collation key from offset as a number that orders
// like the bytes, so most comparisons of two keys are one of two numbers.
// Keys hold no NUL, so the zero padding of a short key orders it before its
// extensions.
inline std::uint64_t SortKeyHead(std::string_view key, std::size_t offset, std::size_t count)
{
    std::uint64_t v = 0;
    for (std::size_t i = offset; i < offset + count; ++i)
        v = (v << 8) | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    return v;
}

} // namespace qv

namespace qv::detail {

// One line's place in a sort: the head of its key and its index.
struct SortItem {
    std::uint64_t head0;
    std::uint32_t head1;
    std::uint32_t index;
};

// n lines ordered by their collation keys, equal keys by their bytes, so the
// result does not depend on the input order: item k's index is the line that
// goes to place k. Its head fields are free for the caller once this returns.
// lineAt(i) gives line i as a string_view.
//
// The first 12 bytes of each key sit in its item, which is all of the key for
// most words; the rest goes back to back into one buffer whose end offsets are
// of type Offset. Few, small arrays: on a whole dictionary fresh memory costs
// more than the comparisons. A buffer that Offset cannot address, or more than
// 2^32 - 1 lines, is refused with an error before anything moves. The ticker
// steps once per key; its caller ends it.
template <typename Offset, typename LineAt>
std::vector<SortItem> SortOrderByKeys(std::size_t n, const LineAt& lineAt, const Collation& coll,
                                     ProgressTicker& ticker)
{
    static_assert(std::numeric_limits<Offset>::is_integer && !std::numeric_limits<Offset>::is_signed);
    constexpr std::size_t kLimit = std::numeric_limits<Offset>::max();
    const auto tooLarge = [] { return Error("The word list is too large to sort"); };
    if (n > std::numeric_limits<std::uint32_t>::max())
        throw tooLarge();

    using Item = SortItem;
    constexpr std::size_t kHead = 12;
    std::vector<Item> items;
    items.reserve(n);
    std::string tails;
    std::vector<Offset> tailEnd;
    tailEnd.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        ticker.Step(i);
        const std::string key = coll.SortKey(lineAt(i));
        items.push_back({SortKeyHead(key, 0, 8), static_cast<std::uint32_t>(SortKeyHead(key, 8, 4)),
                         static_cast<std::uint32_t>(i)});
        if (key.size() > kHead)
            tails.append(key, kHead, std::string::npos);
        if (tails.size() > kLimit)
            throw tooLarge();
        tailEnd.push_back(static_cast<Offset>(tails.size()));
    }
    const auto tail = [&](std::size_t i) {
        const std::size_t begin = i == 0 ? 0 : tailEnd[i - 1];
        return std::string_view(tails.data() + begin, tailEnd[i] - begin);
    };

    const auto less = [&](const Item& a, const Item& b) {
        if (a.head0 != b.head0)
            return a.head0 < b.head0;
        if (a.head1 != b.head1)
            return a.head1 < b.head1;
        const int c = tail(a.index).compare(tail(b.index));
        if (c != 0)
            return c < 0;
        return std::string_view(lineAt(a.index)) < std::string_view(lineAt(b.index));
    };
    // In runs sorted one by one, then merged pair by pair, telling the
    // ticker between steps: on millions of lines one sort would hold a
    // window's event loop for a tenth of a second or more. The order is a
    // total one (ties by bytes), so the result is the one sort's.
    constexpr std::size_t kRuns = 16;
    const std::size_t run = std::max<std::size_t>(std::size_t{1} << 16, (n + kRuns - 1) / kRuns);
    for (std::size_t from = 0; from < n; from += run) {
        std::sort(items.begin() + static_cast<std::ptrdiff_t>(from),
                  items.begin() + static_cast<std::ptrdiff_t>(std::min(n, from + run)), less);
        ticker.Now();
    }
    for (std::size_t width = run; width < n; width *= 2) {
        for (std::size_t from = 0; from + width < n; from += 2 * width) {
            const auto begin = items.begin() + static_cast<std::ptrdiff_t>(from);
            std::inplace_merge(begin, begin + static_cast<std::ptrdiff_t>(width),
                               items.begin() + static_cast<std::ptrdiff_t>(std::min(n, from + 2 * width)), less);
            ticker.Now();
        }
    }
    return items;
}

} // namespace qv::detail
