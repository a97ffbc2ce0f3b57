#pragma once
#include "base/Memory.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <sys/mman.h>
#include <vector>

namespace qv {

// An allocator for the index's large tables. A block of 2 MB or more is
// mapped on a 2 MB boundary with huge pages advised, so a table of a list of
// millions of words costs a page fault (and a TLB entry) per 2 MB rather
// than per 4 KB: on such a list the faults were a third of the build.
// Smaller blocks come from the usual heap.
//
// Zeroed false: a resize leaves the elements it adds unwritten, for a table
// that is filled right after, part by part on two threads: each thread then
// faults in its own pages rather than one thread zeroing them all first.
template <typename T, bool Zeroed = true>
struct LargeAllocator {
    using value_type = T;
    static constexpr std::size_t kHuge = std::size_t{2} << 20;
    template <typename U>
    struct rebind {
        using other = LargeAllocator<U, Zeroed>;
    };

    LargeAllocator() = default;
    template <typename U>
    LargeAllocator(const LargeAllocator<U, Zeroed>&) noexcept
    {
    }

    template <typename U, typename... Args>
    void construct(U* p, Args&&... args)
    {
        if constexpr (sizeof...(Args) == 0 && !Zeroed)
            ::new (static_cast<void*>(p)) U;
        else
            ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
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
    bool operator==(const LargeAllocator<U, Zeroed>&) const noexcept
    {
        return true;
    }
    template <typename U>
    bool operator!=(const LargeAllocator<U, Zeroed>&) const noexcept
    {
        return false;
    }

private:
    static std::size_t Rounded(std::size_t bytes) { return (bytes + kHuge - 1) & ~(kHuge - 1); }
};

template <typename T>
using LargeVector = std::vector<T, LargeAllocator<T>>;
using LargeString = std::basic_string<char, std::char_traits<char>, LargeAllocator<char>>;
// Bytes a resize leaves unwritten (see Zeroed).
using LargeBytes = std::vector<char, LargeAllocator<char, false>>;

// A table read and never changed: either its own (a LargeVector it took)
// or borrowed, elements that lie elsewhere (a mapped file) with the object
// that keeps them alive. Copies share the elements; an edit makes a new
// table of its own.
template <typename T>
class ReadOnlyArray {
public:
    ReadOnlyArray() = default;
    template <typename A>
    explicit ReadOnlyArray(std::vector<T, A> own)
    {
        auto held = std::make_shared<const std::vector<T, A>>(std::move(own));
        data_ = held->data();
        size_ = held->size();
        capacity_ = held->capacity();
        owner_ = std::move(held);
    }
    ReadOnlyArray(const T* data, std::size_t size, std::shared_ptr<const void> owner)
        : data_(data), size_(size), owner_(std::move(owner))
    {
    }

    const T* data() const { return data_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    // Elements held in memory of its own (none when borrowed).
    std::size_t capacity() const { return capacity_; }

private:
    const T* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    std::shared_ptr<const void> owner_;
};

} // namespace qv
