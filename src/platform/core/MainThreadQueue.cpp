#include "platform/core/MainThreadQueue.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace Platform {

void MainThreadQueue::Post(Job job) {
    std::lock_guard lock(mutex_);
    queued_.push_back(std::move(job));
}

std::size_t MainThreadQueue::Drain() {
    {
        std::lock_guard lock(mutex_);
        running_.swap(queued_);
    }
    const std::size_t count = running_.size();
    for (Job& job : running_) {
        try {
            job();
        } catch (const std::exception& error) {
            Log::ThrownError("MainThreadQueue", error.what());
        } catch (...) {
            Log::ThrownError("MainThreadQueue", "unknown exception");
        }
    }
    running_.clear();
    return count;
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return queued_.size();
}

} // namespace Platform
