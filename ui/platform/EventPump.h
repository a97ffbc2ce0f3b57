#pragma once
#include <QElapsedTimer>

namespace qv {

// One turn of the event loop after each word of a long run keeps the window
// live, but a turn costs microseconds even with nothing pending: take it only
// when at least 2 ms have passed since the last one. Reading the clock costs
// about as much as testing a word, so it is read only every few calls.
class EventPump {
public:
    EventPump();
    void Turn();
    // A turn now, whatever the time since the last.
    void TurnNow();

private:
    QElapsedTimer since_;
    unsigned calls_ = 0;
};

} // namespace qv
