#pragma once
#include <QObject>
#include <functional>
#include <mutex>
#include <vector>

namespace qv {

// Runs on its own thread what other threads hand it. A worker queues under a
// lock of ours and posts only a call by name: a checker of threads sees the
// hand-off, which it cannot in Qt's own queue or pool. Workers that post must
// be joined before it goes.
class ThreadInbox : public QObject {
    Q_OBJECT
public:
    explicit ThreadInbox(QObject* parent = nullptr) : QObject(parent) {}
    // From any thread.
    void Post(std::function<void()> call);

private:
    Q_INVOKABLE void Run();

    std::mutex lock_;
    std::vector<std::function<void()>> calls_;
};

} // namespace qv
