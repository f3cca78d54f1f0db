#pragma once
// Commands that act as a person would: tap, drag, wheel, type, key. They push SDL events, so what they do
// takes the same path through input, raycasting and focus as a real tap or key press.

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/automation/Command.h"

namespace Engine::Automation {

using Made = std::variant<std::unique_ptr<Command>, Answer>;

Made MakeTap(const std::vector<std::string>& words);
Made MakeDrag(const std::vector<std::string>& words);
Made MakeWheel(const std::vector<std::string>& words);
Made MakeType(const std::vector<std::string>& words);
Made MakeKey(const std::vector<std::string>& words);

} // namespace Engine::Automation
