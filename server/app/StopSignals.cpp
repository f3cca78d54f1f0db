#include "server/app/StopSignals.h"

#include <pthread.h>

#include <cerrno>
#include <ctime>

namespace Tavo::Ludara::Server {

StopSignals::StopSignals() {
    sigemptyset(&stopSet_);
    sigaddset(&stopSet_, SIGINT);
    sigaddset(&stopSet_, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSet_, &previousMask_);
}

StopSignals::~StopSignals() { pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr); }

int StopSignals::Wait(const std::function<bool()>& keepWaiting) const {
    const timespec interval{0, 200'000'000};
    while (keepWaiting()) {
        const int received = sigtimedwait(&stopSet_, nullptr, &interval);
        if (received > 0) return received;
        // EAGAIN: the interval passed; EINTR: another signal. Either way, look again.
    }
    return 0;
}

} // namespace Tavo::Ludara::Server
