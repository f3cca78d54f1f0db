#pragma once
// Runs the routines of every component: resumes those whose wait has ended once per frame
// (after Update) and those waiting for the end of the frame after drawing. Routines are resumed
// in the order they were started; a child routine's end resumes its parent at once.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/TimeState.h"
#include "engine/routine/Routine.h"

namespace Engine {

class RoutineScheduler {
public:
    // resumeScope wraps every resumption (the runtime uses it to know which component is
    // running, so that tweens made there end with that component).
    using ResumeScope = std::function<void(Component* owner, const std::function<void()>& resume)>;

    RoutineScheduler(const TimeState& time, ResumeScope resumeScope);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Routine routine, Component& owner);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;

    void ResumePass();
    void EndOfFramePass();

    const TimeState& time() const { return time_; }

private:
    friend struct Routine::ChildAwaiter;

    Routine::Handle Find(std::uint64_t id) const;
    std::uint64_t Launch(Routine routine, Component& owner, std::uint64_t parentId);
    void Resume(Routine::Handle handle);
    void AfterResume(Routine::Handle handle);
    bool Ready(const Routine::promise_type& promise) const;
    void StopHandle(Routine::Handle handle);
    void DestroyFinished();

    const TimeState& time_;
    ResumeScope resumeScope_;
    std::vector<Routine::Handle> routines_;
    std::uint64_t nextId_ = 0;
    int resuming_ = 0;
    bool hasFinished_ = false;
};

} // namespace Engine
