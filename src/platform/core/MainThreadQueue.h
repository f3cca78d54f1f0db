#pragma once
// The queue through which worker threads hand results to the main thread. Workers Post; the
// engine Drains once per frame, running the jobs in the order they arrived. A worker never calls
// game code directly: it posts a job that does.

#include <functional>
#include <mutex>
#include <vector>

namespace Platform {

class MainThreadQueue {
public:
    using Job = std::function<void()>;

    // Any thread.
    void Post(Job job);

    // Main thread. Runs the jobs that were queued when the call began; jobs posted while draining
    // wait for the next drain, so a job that posts again cannot stall the frame. A job that throws
    // is logged and the others still run. Returns the number of jobs run.
    std::size_t Drain();

    std::size_t Pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<Job> queued_;
    std::vector<Job> running_;
};

} // namespace Platform
