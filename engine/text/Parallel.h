#pragma once
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

namespace qv {

// Whether a job may take a second thread: Auto decides by its size; tests
// ask for One or Two to compare both ways on small lists.
enum class Threads { Auto, One, Two };

inline bool TwoThreads(Threads threads, std::size_t size, std::size_t from)
{
    if (threads != Threads::Auto)
        return threads == Threads::Two;
    return size >= from && std::thread::hardware_concurrency() != 1;
}

// Runs first() on the calling thread (the only one that may report progress)
// and second() on another, when two is set; one after the other otherwise
// or when no thread can be had. An exception from either is rethrown here
// once both are done.
template <typename First, typename Second>
void InParallel(bool two, First&& first, Second&& second)
{
    if (!two) {
        first();
        second();
        return;
    }
    std::exception_ptr failed;
    std::thread other;
    try {
        other = std::thread([&second, &failed] {
            try {
                second();
            } catch (...) {
                failed = std::current_exception();
            }
        });
    } catch (const std::system_error&) {
        first();
        second();
        return;
    }
    try {
        first();
    } catch (...) {
        other.join();
        throw;
    }
    other.join();
    if (failed)
        std::rethrow_exception(failed);
}

// The first exception of a pool of threads, kept for the thread that joins
// them to rethrow: a worker calls Catch() in its catch (...), the others
// see Failed() and stop.
class FirstFailure {
public:
    void Catch() noexcept
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!failed_)
            failed_ = std::current_exception();
        any_ = true;
    }
    bool Failed() const { return any_.load(); }
    // Once the threads are joined.
    void Rethrow() const
    {
        if (failed_)
            std::rethrow_exception(failed_);
    }

private:
    std::mutex mutex_;
    std::exception_ptr failed_;
    std::atomic<bool> any_{false};
};

} // namespace qv
