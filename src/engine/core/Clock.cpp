#include "engine/core/Clock.h"

#include <algorithm>

namespace Engine {

double RealClock::Advance() {
    const auto now = std::chrono::steady_clock::now();
    if (!started_) {
        started_ = true;
        last_ = now;
        return 0;
    }
    const double seconds = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return std::clamp(seconds, 0.0, kMaximumStep);
}

} // namespace Engine
