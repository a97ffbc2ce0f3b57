#pragma once
#include <cstddef>
#include <cstdint>
#include <sys/mman.h>

namespace qv {

// Asks for huge pages under a large buffer that is not written yet: tens of
// megabytes then cost a page fault per 2 MB instead of per 4 KB. Only the
// whole 2 MB pages inside [p, p + bytes) are advised; advice only, so a
// refusal changes nothing.
inline void AdviseHugePages(void* p, std::size_t bytes)
{
    constexpr std::uintptr_t kHuge = std::uintptr_t{2} << 20;
    const auto begin = (reinterpret_cast<std::uintptr_t>(p) + kHuge - 1) & ~(kHuge - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(p) + bytes) & ~(kHuge - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

} // namespace qv
