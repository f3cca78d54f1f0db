#pragma once
// SIGINT and SIGTERM as a request to stop cleanly. The constructor blocks both signals in the
// calling thread, so it must run before any other thread starts (threads inherit the mask and the
// signals then stay pending for Wait instead of killing the process mid-request). The destructor
// restores the previous mask.

#include <functional>

#include <signal.h>

namespace Tavo::Ludara::Server {

class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Waits for SIGINT or SIGTERM and returns its number; returns 0 as soon as keepWaiting
    // answers false (it is asked a few times a second).
    int Wait(const std::function<bool()>& keepWaiting) const;

private:
    sigset_t stopSet_{};
    sigset_t previousMask_{};
};

} // namespace Tavo::Ludara::Server
