#pragma once
// Command lines waiting for the main thread, each with where its answer goes. Readers of a
// script file, of standard input or of the automation socket push from their own threads; the
// driver takes them on the main thread.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "engine/automation/Answer.h"

namespace Engine::Automation {

struct InboxLine {
    std::string text;
    std::function<void(const Answer&)> reply;
};

class CommandInbox {
public:
    void Push(InboxLine line);
    // No more lines will come (end of the script or of standard input).
    void Close();

    std::optional<InboxLine> TryPop();
    // Waits up to `timeout` for a line; none when it timed out or the inbox is closed and empty.
    std::optional<InboxLine> WaitPop(std::chrono::milliseconds timeout);
    bool ClosedAndEmpty() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<InboxLine> lines_;
    bool closed_ = false;
};

} // namespace Engine::Automation
