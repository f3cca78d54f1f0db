#include "platform/core/WorkerThread.h"

#include <exception>
#include <utility>

#include "platform/core/Log.h"

namespace Platform {

WorkerThread::WorkerThread(MainThreadQueue& queue) : queue_(queue), thread_([this] { Loop(); }) {}

WorkerThread::~WorkerThread() {
    lifetime_.End();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void WorkerThread::Run(Work work) {
    {
        std::lock_guard lock(mutex_);
        work_.emplace_back(std::move(work), lifetime_.Watch());
    }
    wake_.notify_one();
}

void WorkerThread::Loop() {
    for (;;) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !work_.empty(); });
        if (work_.empty()) return;  // stopping, and everything handed over is done
        auto [work, watch] = std::move(work_.front());
        work_.pop_front();
        lock.unlock();
        MainThreadQueue::Job result;
        try {
            result = work();
        } catch (const std::exception& error) {
            Log::ThrownError("WorkerThread", error.what());
        }
        if (!result) continue;
        queue_.Post([watch = std::move(watch), result = std::move(result)] {
            if (watch.Alive()) result();
        });
    }
}

} // namespace Platform
