#pragma once
// A post that queues, drained by the test's own thread as an event loop
// would be: what a window gives the prepared list, for tests without Qt.
#include "settings/PreparedList.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace qvtest {

struct PostQueue {
    std::mutex m;
    std::condition_variable cv;
    std::deque<std::function<void()>> calls;
    qv::PreparedList::Post Post()
    {
        return [this](std::function<void()> f) {
            std::lock_guard<std::mutex> lock(m);
            calls.push_back(std::move(f));
            cv.notify_one();
        };
    }
    // Runs what was posted until `done`, or fails after a while.
    bool RunUntil(const std::function<bool()>& done, int rounds = 3000)
    {
        for (int i = 0; i < rounds && !done(); ++i) {
            std::unique_lock<std::mutex> lock(m);
            cv.wait_for(lock, std::chrono::milliseconds(10), [this] { return !calls.empty(); });
            while (!calls.empty()) {
                auto f = std::move(calls.front());
                calls.pop_front();
                lock.unlock();
                f();
                lock.lock();
            }
        }
        return done();
    }
};

} // namespace qvtest
