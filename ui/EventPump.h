#pragma once
#include <QElapsedTimer>

namespace qv {

// One turn of the event loop after each word of a long run keeps the window
// live, but a turn costs microseconds even with nothing pending: take it only
// when at least 2 ms have passed since the last one.
class EventPump {
public:
    EventPump();
    void Turn();
    // A turn now, whatever the time since the last.
    void TurnNow();

private:
    QElapsedTimer since_;
};

} // namespace qv
