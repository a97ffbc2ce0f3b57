#include "ui/platform/ThreadInbox.h"

namespace qv {

void ThreadInbox::Post(std::function<void()> call)
{
    {
        const std::lock_guard<std::mutex> lock(lock_);
        calls_.push_back(std::move(call));
    }
    QMetaObject::invokeMethod(this, "Run", Qt::QueuedConnection);
}

void ThreadInbox::Run()
{
    std::vector<std::function<void()>> now;
    {
        const std::lock_guard<std::mutex> lock(lock_);
        now.swap(calls_);
    }
    for (const std::function<void()>& call : now)
        call();
}

} // namespace qv
