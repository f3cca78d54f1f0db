#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "platform/core/Log.h"

namespace Engine {
namespace {

// Clock readings are sums of frame steps; a wait that ends "at" a reading must not miss it by a
// rounding error and slip a frame.
constexpr double kTimeTolerance = 1e-6;

void LogRoutineError(const Routine::promise_type& promise) {
    const std::string owner = promise.owner != nullptr ? promise.owner->TypeName() : "Routine";
    try {
        std::rethrow_exception(promise.error);
    } catch (const std::exception& error) {
        Platform::Log::ThrownError(owner, error.what());
    } catch (...) {
        Platform::Log::ThrownError(owner, "unknown exception in a routine");
    }
}

} // namespace

RoutineScheduler::RoutineScheduler(const TimeState& time, ResumeScope resumeScope)
    : time_(time), resumeScope_(std::move(resumeScope)) {}

RoutineScheduler::~RoutineScheduler() {
    for (Routine::Handle handle : routines_) {
        if (handle) handle.destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component& owner) {
    return RoutineHandle{Launch(std::move(routine), owner, 0)};
}

std::uint64_t RoutineScheduler::Launch(Routine routine, Component& owner, std::uint64_t parentId) {
    Routine::Handle handle = routine.Release();
    if (!handle) return 0;
    auto& promise = handle.promise();
    promise.id = ++nextId_;
    promise.parentId = parentId;
    promise.owner = &owner;
    promise.scheduler = this;
    promise.wait.sinceFrame = time_.frameCount;
    routines_.push_back(handle);
    const std::uint64_t id = promise.id;
    Resume(handle);
    return id;
}

void RoutineScheduler::Resume(Routine::Handle handle) {
    ++resuming_;
    resumeScope_(handle.promise().owner, [handle] { handle.resume(); });
    --resuming_;
    AfterResume(handle);
    if (resuming_ == 0) DestroyFinished();
}

void RoutineScheduler::AfterResume(Routine::Handle handle) {
    auto& promise = handle.promise();
    if (!handle.done()) return;
    hasFinished_ = true;
    if (promise.error) LogRoutineError(promise);
    if (promise.parentId == 0 || promise.stopped) return;
    // A parent waiting on this routine goes on at once, as after a function call.
    Routine::Handle parent = Find(promise.parentId);
    if (parent && !parent.done() && !parent.promise().stopped &&
        parent.promise().wait.kind == WaitKind::Routine && parent.promise().wait.awaitedId == promise.id) {
        Resume(parent);
    }
}

bool RoutineScheduler::Ready(const Routine::promise_type& promise) const {
    const WaitState& wait = promise.wait;
    if (wait.kind == WaitKind::EndOfFrame || time_.frameCount <= wait.sinceFrame) return false;
    switch (wait.kind) {
    case WaitKind::NextFrame: return true;
    case WaitKind::ScaledSeconds: return time_.time + kTimeTolerance >= wait.until;
    case WaitKind::RealSeconds: return time_.unscaledTime + kTimeTolerance >= wait.until;
    case WaitKind::Predicate: return !wait.predicate || wait.predicate();
    case WaitKind::Routine: return !IsRunning(RoutineHandle{wait.awaitedId});
    case WaitKind::EndOfFrame: return false;
    }
    return false;
}

void RoutineScheduler::ResumePass() {
    // Held for the whole pass so that nothing is erased from the list while it is walked.
    ++resuming_;
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Routine::Handle handle = routines_[i];
        if (!handle || handle.done() || handle.promise().stopped) continue;
        bool ready = false;
        try {
            ready = Ready(handle.promise());
        } catch (const std::exception& error) {
            // A wait condition that throws ends its routine rather than the frame.
            Platform::Log::ThrownError(handle.promise().owner->TypeName(), error.what());
            StopHandle(handle);
            continue;
        }
        if (ready) Resume(handle);
    }
    --resuming_;
    DestroyFinished();
}

void RoutineScheduler::EndOfFramePass() {
    ++resuming_;
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Routine::Handle handle = routines_[i];
        if (!handle || handle.done() || handle.promise().stopped) continue;
        if (handle.promise().wait.kind == WaitKind::EndOfFrame) Resume(handle);
    }
    --resuming_;
    DestroyFinished();
}

Routine::Handle RoutineScheduler::Find(std::uint64_t id) const {
    for (Routine::Handle handle : routines_) {
        if (handle && handle.promise().id == id) return handle;
    }
    return {};
}

bool RoutineScheduler::IsRunning(RoutineHandle routine) const {
    Routine::Handle handle = Find(routine.id);
    return handle && !handle.done() && !handle.promise().stopped;
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(), [](Routine::Handle h) {
        return h && !h.done() && !h.promise().stopped;
    }));
}

void RoutineScheduler::Stop(RoutineHandle routine) {
    if (Routine::Handle handle = Find(routine.id)) StopHandle(handle);
    DestroyFinished();
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        Routine::Handle handle = routines_[i];
        if (handle && handle.promise().owner == &owner && !handle.promise().stopped) StopHandle(handle);
    }
    DestroyFinished();
}

void RoutineScheduler::StopHandle(Routine::Handle handle) {
    auto& promise = handle.promise();
    if (promise.stopped) return;
    promise.stopped = true;
    hasFinished_ = true;
    // A stopped routine takes the child it was waiting for with it.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        Routine::Handle other = routines_[i];
        if (other && other.promise().parentId == promise.id) StopHandle(other);
    }
}

void RoutineScheduler::DestroyFinished() {
    if (!hasFinished_ || resuming_ != 0) return;
    hasFinished_ = false;
    std::erase_if(routines_, [](Routine::Handle handle) {
        if (handle && (handle.done() || handle.promise().stopped)) {
            handle.destroy();
            return true;
        }
        return !handle;
    });
}

} // namespace Engine
