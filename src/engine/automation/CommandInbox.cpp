#include "engine/automation/CommandInbox.h"

namespace Engine::Automation {

void CommandInbox::Push(InboxLine line) {
    {
        std::lock_guard lock(mutex_);
        lines_.push_back(std::move(line));
    }
    ready_.notify_one();
}

void CommandInbox::Close() {
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
    }
    ready_.notify_all();
}

std::optional<InboxLine> CommandInbox::TryPop() {
    std::lock_guard lock(mutex_);
    if (lines_.empty()) return std::nullopt;
    InboxLine line = std::move(lines_.front());
    lines_.pop_front();
    return line;
}

std::optional<InboxLine> CommandInbox::WaitPop(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    ready_.wait_for(lock, timeout, [this] { return !lines_.empty() || closed_; });
    if (lines_.empty()) return std::nullopt;
    InboxLine line = std::move(lines_.front());
    lines_.pop_front();
    return line;
}

bool CommandInbox::ClosedAndEmpty() const {
    std::lock_guard lock(mutex_);
    return closed_ && lines_.empty();
}

} // namespace Engine::Automation
