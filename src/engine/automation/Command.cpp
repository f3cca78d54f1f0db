#include "engine/automation/Command.h"

#include <functional>
#include <map>

#include "engine/automation/InputCommands.h"
#include "engine/automation/QueryCommands.h"

namespace Engine::Automation {

std::variant<std::unique_ptr<Command>, Answer> MakeCommand(const std::vector<std::string>& words) {
    using Maker = Made (*)(const std::vector<std::string>&);
    static const std::map<std::string, Maker, std::less<>> makers{
        {"wait", MakeWait},          {"frames", MakeFrames},        {"tap", MakeTap},
        {"drag", MakeDrag},          {"wheel", MakeWheel},
        {"type", MakeType},          {"key", MakeKey},              {"expect", MakeExpect},
        {"expect-text", MakeExpectText}, {"expect-gone", MakeExpectGone}, {"print", MakePrint},
        {"dump", MakeDump},          {"screenshot", MakeScreenshot}, {"scene", MakeScene},
        {"quit", MakeQuit},
    };
    const auto it = makers.find(words.front());
    if (it == makers.end()) return Answer::Fail("unknown command \"" + words.front() + "\"");
    return it->second(words);
}

} // namespace Engine::Automation
