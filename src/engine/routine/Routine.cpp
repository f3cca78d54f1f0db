#include "engine/routine/Routine.h"

#include "engine/routine/RoutineScheduler.h"

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

namespace {

void SetWait(Routine::Handle routine, WaitKind kind, double until = 0) {
    auto& promise = routine.promise();
    promise.wait.kind = kind;
    promise.wait.sinceFrame = promise.scheduler->time().frameCount;
    promise.wait.until = until;
    promise.wait.predicate = nullptr;
}

} // namespace

void WaitForSeconds::await_suspend(Routine::Handle routine) const {
    SetWait(routine, WaitKind::ScaledSeconds, routine.promise().scheduler->time().time + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle routine) const {
    SetWait(routine, WaitKind::RealSeconds,
            routine.promise().scheduler->time().unscaledTime + seconds);
}

void NextFrame::await_suspend(Routine::Handle routine) const { SetWait(routine, WaitKind::NextFrame); }

void EndOfFrame::await_suspend(Routine::Handle routine) const { SetWait(routine, WaitKind::EndOfFrame); }

void WaitUntil::await_suspend(Routine::Handle routine) {
    SetWait(routine, WaitKind::Predicate);
    routine.promise().wait.predicate = std::move(predicate);
}

void WaitForRoutine::await_suspend(Routine::Handle routine) const {
    SetWait(routine, WaitKind::Routine);
    routine.promise().wait.awaitedId = handle.id;
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    auto& promise = parent.promise();
    RoutineScheduler& scheduler = *promise.scheduler;
    const std::uint64_t childId = scheduler.Launch(std::move(child), *promise.owner, promise.id);
    if (!scheduler.IsRunning(RoutineHandle{childId})) return false;  // finished at once
    SetWait(parent, WaitKind::Routine);
    promise.wait.awaitedId = childId;
    return true;
}

} // namespace Engine
