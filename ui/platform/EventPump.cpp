/*
 * Turn reads the clock on calls 32, 64 and so on; TurnNow restarts it after the events, so their
 * own time is not counted.
 */
#include "ui/platform/EventPump.h"

#include <QCoreApplication>

namespace qv {

namespace {
constexpr qint64 kTurnEveryNs = 2'000'000;
constexpr unsigned kCallsPerClockRead = 32;
}

EventPump::EventPump() { since_.start(); }

void EventPump::Turn()
{
    if (++calls_ % kCallsPerClockRead != 0)
        return;
    if (since_.nsecsElapsed() >= kTurnEveryNs)
        TurnNow();
}

void EventPump::TurnNow()
{
    QCoreApplication::processEvents();
    since_.restart();
}

} // namespace qv
