#pragma once
// One automation command in progress. The driver steps it once when it starts and again after
// every frame until it answers; a command that needs no frames answers at its first step.

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/automation/Answer.h"

namespace Engine {
class Runtime;
class SdlPresenter;
}

namespace Engine::Automation {

struct DriverContext {
    Runtime& runtime;
    SdlPresenter& presenter;
    bool quitRequested = false;
};

class Command {
public:
    virtual ~Command() = default;
    virtual std::optional<Answer> Step(DriverContext& context) = 0;
};

// The command a line's words name, or the answer to a line that cannot run (unknown command,
// wrong arguments).
std::variant<std::unique_ptr<Command>, Answer> MakeCommand(const std::vector<std::string>& words);

} // namespace Engine::Automation
