#include "engine/core/FrameRunner.h"

#include "engine/core/Runtime.h"

namespace Engine {
namespace {
constexpr double kTolerance = 1e-6;
}

void FrameRunner::RunFrames(std::uint64_t count) {
    for (std::uint64_t i = 0; i < count; ++i) runtime_.Frame();
}

void FrameRunner::RunSeconds(double seconds) {
    const double end = runtime_.time().unscaledTime + seconds - kTolerance;
    while (runtime_.time().unscaledTime < end) runtime_.Frame();
}

bool FrameRunner::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    const double end = runtime_.time().unscaledTime + maxSeconds - kTolerance;
    while (!condition()) {
        if (runtime_.time().unscaledTime >= end) return false;
        runtime_.Frame();
    }
    return true;
}

} // namespace Engine
