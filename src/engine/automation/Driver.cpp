#include "engine/automation/Driver.h"

#include "engine/automation/CommandLine.h"

namespace Engine::Automation {

Driver::Driver(Runtime& runtime, SdlPresenter& presenter, bool stopAtFailure)
    : context_{runtime, presenter}, stopAtFailure_(stopAtFailure) {}

void Driver::Submit(std::string line, Reply reply) { queue_.emplace_back(std::move(line), std::move(reply)); }

void Driver::AfterFrame() {
    if (current_) {
        if (auto answer = current_->Step(context_)) {
            current_.reset();
            Answered(*answer, currentReply_);
            currentReply_ = nullptr;
        }
    }
    StartQueued();
}

void Driver::StartQueued() {
    while (!current_ && !queue_.empty() && !Finished()) {
        auto [line, reply] = std::move(queue_.front());
        queue_.pop_front();
        auto split = SplitCommandLine(line);
        if (auto* malformed = std::get_if<MalformedLine>(&split)) {
            Answered(Answer::Fail("malformed line: " + malformed->reason), reply);
            continue;
        }
        const auto& words = std::get<CommandWords>(split).words;
        if (words.empty()) continue;
        auto made = MakeCommand(words);
        if (auto* refused = std::get_if<Answer>(&made)) {
            Answered(*refused, reply);
            continue;
        }
        auto command = std::get<std::unique_ptr<Command>>(std::move(made));
        if (auto answer = command->Step(context_)) {
            Answered(*answer, reply);
            continue;
        }
        current_ = std::move(command);
        currentReply_ = std::move(reply);
    }
}

void Driver::Answered(const Answer& answer, const Reply& reply) {
    if (!answer.ok) failed_ = true;
    if (reply) reply(answer);
}

} // namespace Engine::Automation
