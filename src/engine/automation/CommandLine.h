#pragma once
// One line of an automation script split into its words. Words are separated by spaces; a word
// in double quotes may hold spaces, with \" and \\ as its only escapes. Blank lines and lines
// starting with '#' hold no command.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine::Automation {

struct CommandWords {
    std::vector<std::string> words;  // empty for a blank or comment line
};

struct MalformedLine {
    std::string reason;
};

std::variant<CommandWords, MalformedLine> SplitCommandLine(std::string_view line);

} // namespace Engine::Automation
