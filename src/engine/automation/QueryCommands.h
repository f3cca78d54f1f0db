#pragma once
// Commands that wait, look or save: wait, frames, expect, expect-text, expect-gone, print,
// dump, screenshot, scene, quit.

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/automation/Command.h"

namespace Engine::Automation {

using Made = std::variant<std::unique_ptr<Command>, Answer>;

Made MakeWait(const std::vector<std::string>& words);
Made MakeFrames(const std::vector<std::string>& words);
Made MakeExpect(const std::vector<std::string>& words);
Made MakeExpectText(const std::vector<std::string>& words);
Made MakeExpectGone(const std::vector<std::string>& words);
Made MakePrint(const std::vector<std::string>& words);
Made MakeDump(const std::vector<std::string>& words);
Made MakeScreenshot(const std::vector<std::string>& words);
Made MakeScene(const std::vector<std::string>& words);
Made MakeQuit(const std::vector<std::string>& words);

} // namespace Engine::Automation
