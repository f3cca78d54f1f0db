#pragma once
// A headless client played by automation: commands come from an inbox (a script, standard
// input or the automation socket) and frames run only while a command needs them, so waiting
// for the next command costs no game time. Each simulated frame also gives the network threads
// a moment, so answers from local servers arrive during waits.

#include <chrono>

namespace Engine {
class Runtime;
class SdlPresenter;
}

namespace Engine::Automation {

class CommandInbox;

// Real time given to other threads after each simulated frame: `wait 10` then takes about 0.6 s.
inline constexpr std::chrono::milliseconds kRealTimePerSimulatedFrame{1};

// Returns the process exit code: 1 when stopAtFailure and a command failed, else 0.
int RunAutomated(Runtime& runtime, SdlPresenter& presenter, CommandInbox& inbox, bool stopAtFailure);

} // namespace Engine::Automation
