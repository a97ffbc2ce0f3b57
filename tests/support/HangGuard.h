#pragma once
#include <unistd.h>

// A test that could block (a FIFO, a device, a start-up that waits) would hang
// the whole run: the alarm ends the process instead, which fails the test.
// Disarmed when the scope ends, also by a failed assertion's return.
class HangGuard {
public:
    explicit HangGuard(unsigned seconds) { ::alarm(seconds); }
    ~HangGuard() { ::alarm(0); }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};
