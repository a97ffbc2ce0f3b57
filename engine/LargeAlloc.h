#pragma once
#include "base/Memory.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <sys/mman.h>
#include <vector>

namespace qv {

// An allocator for the index's large tables. A block of 2 MB or more is
// mapped on a 2 MB boundary with huge pages advised, so a table of a list of
// millions of words costs a page fault (and a TLB entry) per 2 MB rather
// than per 4 KB: on such a list the faults were a third of the build.
// Smaller blocks come from the usual heap.
template <typename T>
struct LargeAllocator {
    using value_type = T;
    static constexpr std::size_t kHuge = std::size_t{2} << 20;

    LargeAllocator() = default;
    template <typename U>
    LargeAllocator(const LargeAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t n)
    {
        if (n > static_cast<std::size_t>(-1) / sizeof(T) - kHuge)
            throw std::bad_alloc();
        const std::size_t bytes = n * sizeof(T);
        if (bytes < kHuge)
            return std::allocator<T>().allocate(n);
        const std::size_t length = Rounded(bytes);
        // Room to move to a 2 MB boundary, then the ends given back.
        void* mapped = ::mmap(nullptr, length + kHuge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            throw std::bad_alloc();
        char* raw = static_cast<char*>(mapped);
        char* start = reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(raw) + kHuge - 1) & ~(kHuge - 1));
        if (start != raw)
            ::munmap(raw, static_cast<std::size_t>(start - raw));
        if (start + length != raw + length + kHuge)
            ::munmap(start + length, static_cast<std::size_t>(raw + length + kHuge - (start + length)));
        AdviseHugePages(start, length);
        return reinterpret_cast<T*>(start);
    }

    void deallocate(T* p, std::size_t n) noexcept
    {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < kHuge)
            std::allocator<T>().deallocate(p, n);
        else
            ::munmap(p, Rounded(bytes));
    }

    template <typename U>
    bool operator==(const LargeAllocator<U>&) const noexcept
    {
        return true;
    }
    template <typename U>
    bool operator!=(const LargeAllocator<U>&) const noexcept
    {
        return false;
    }

private:
    static std::size_t Rounded(std::size_t bytes) { return (bytes + kHuge - 1) & ~(kHuge - 1); }
};

template <typename T>
using LargeVector = std::vector<T, LargeAllocator<T>>;
using LargeString = std::basic_string<char, std::char_traits<char>, LargeAllocator<char>>;

} // namespace qv
