#pragma once
// Runs automation command lines against the client, one at a time, in the order they came.
// A command that needs frames (wait, tap, type, …) stays current until it answers; the host
// calls AfterFrame after every frame. Everything here runs on the main thread.

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/automation/Answer.h"
#include "engine/automation/Command.h"

namespace Engine::Automation {

class Driver {
public:
    using Reply = std::function<void(const Answer&)>;

    // With stopAtFailure, the first failing command ends the run (scripts); without it, a
    // failure is only answered (the automation socket).
    Driver(Runtime& runtime, SdlPresenter& presenter, bool stopAtFailure);

    // Queues a line; blank and comment lines get no answer, every other line exactly one.
    void Submit(std::string line, Reply reply);
    // Steps the current command once (a frame has passed), then starts queued lines until one
    // needs frames.
    void AfterFrame();
    // Starts queued lines while no command is current.
    void StartQueued();

    bool Busy() const { return current_ != nullptr; }
    bool HasQueued() const { return !queue_.empty(); }
    bool failed() const { return failed_; }
    // `quit` was run, or a failure ended a run that stops at failures.
    bool Finished() const { return context_.quitRequested || (stopAtFailure_ && failed_); }

private:
    void Answered(const Answer& answer, const Reply& reply);

    DriverContext context_;
    bool stopAtFailure_;
    bool failed_ = false;
    std::deque<std::pair<std::string, Reply>> queue_;
    std::unique_ptr<Command> current_;
    Reply currentReply_;
};

} // namespace Engine::Automation
