#pragma once
#include <atomic>
#include <cstddef>
#include <functional>

namespace qv {

// How far a long operation has come: `done` of `total` steps, in the
// operation's own unit (bytes, lines). Called now and then rather than at
// every step, and once more at the end with done == total, so the caller can
// show it and turn its event loop there. Empty when nobody listens.
using Progress = std::function<void(std::size_t done, std::size_t total)>;

// The progress of one step of a longer operation: the step's own done of
// total, shown as from .. to of the whole's `whole`. Empty when outer is;
// outer must outlive it.
inline Progress ProgressPart(const Progress& outer, std::size_t from, std::size_t to, std::size_t whole)
{
    if (!outer)
        return {};
    return [&outer, from, to, whole](std::size_t done, std::size_t total) {
        const double share = total == 0 ? 1.0 : static_cast<double>(done) / static_cast<double>(total);
        outer(from + static_cast<std::size_t>(static_cast<double>(to - from) * share), whole);
    };
}

// Set from another thread to stop a long operation that runs on one of its
// own: the operation then throws Stopped at its next check.
using StopFlag = std::atomic<bool>;
struct Stopped {};
inline void CheckStop(const StopFlag* stop)
{
    if (stop && stop->load(std::memory_order_relaxed))
        throw Stopped{};
}

// Calls a Progress every `every` steps of a loop.
class ProgressTicker {
public:
    ProgressTicker(const Progress& progress, std::size_t total, std::size_t every = std::size_t{1} << 15)
        : progress_(progress), total_(total), every_(every == 0 ? 1 : every)
    {
    }
    // After step `done` (counted from 0, or any position below total).
    void Step(std::size_t done)
    {
        last_ = done;
        if (progress_ && ++calls_ % every_ == 0)
            progress_(done < total_ ? done : total_, total_);
    }
    // Tells the progress where the loop stands now, whatever the count: a
    // long step of its own (a sort) lets the caller turn its event loop.
    void Now()
    {
        if (progress_)
            progress_(last_ < total_ ? last_ : total_, total_);
    }
    void Done()
    {
        if (progress_)
            progress_(total_, total_);
    }

private:
    const Progress& progress_;
    std::size_t total_;
    std::size_t every_;
    std::size_t calls_ = 0;
    std::size_t last_ = 0;
};

} // namespace qv
