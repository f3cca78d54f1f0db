#pragma once
// A thread of its own for slow work that must not hold up a frame (reading and writing files
// with their flushes). Work runs in the order it was handed over; each piece returns the job
// that takes its result, which is posted to the main-thread queue, so results reach game code
// on the main thread in that same order. Once the worker is destroyed no result of it runs.
//
//   worker.Run([path] { auto deck = Read(path); return [deck, this] { Use(deck); }; });
//
// Run and the destructor are called on the main thread; the queue must outlive the worker.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/core/Lifetime.h"
#include "platform/core/MainThreadQueue.h"

namespace Platform {

class WorkerThread {
public:
    using Work = std::function<MainThreadQueue::Job()>;

    explicit WorkerThread(MainThreadQueue& queue);
    // Finishes the work already handed over (a write in hand is never cut short), then joins;
    // none of the results run.
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // `work` runs on the worker; the job it returns (may be empty) runs on the main thread. Work
    // that throws is logged and posts nothing.
    void Run(Work work);

private:
    void Loop();

    MainThreadQueue& queue_;
    Lifetime lifetime_;  // ended first thing in the destructor: posted results then do nothing
    std::mutex mutex_;   // guards the two fields below
    std::condition_variable wake_;
    std::deque<std::pair<Work, LifeWatch>> work_;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once everything above exists
};

} // namespace Platform
