#include "engine/automation/CommandLine.h"

namespace Engine::Automation {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

} // namespace

std::variant<CommandWords, MalformedLine> SplitCommandLine(std::string_view line) {
    CommandWords result;
    std::size_t i = 0;
    while (i < line.size() && IsSpace(line[i])) ++i;
    if (i == line.size() || line[i] == '#') return result;

    while (i < line.size()) {
        if (IsSpace(line[i])) {
            ++i;
            continue;
        }
        std::string word;
        if (line[i] != '"') {
            while (i < line.size() && !IsSpace(line[i])) word += line[i++];
            result.words.push_back(std::move(word));
            continue;
        }
        ++i;  // opening quote
        bool closed = false;
        while (i < line.size()) {
            const char c = line[i++];
            if (c == '"') {
                closed = true;
                break;
            }
            if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                word += line[i++];
                continue;
            }
            word += c;
        }
        if (!closed) return MalformedLine{"unterminated quote"};
        if (i < line.size() && !IsSpace(line[i])) return MalformedLine{"a quoted word must end at a space"};
        result.words.push_back(std::move(word));
    }
    return result;
}

} // namespace Engine::Automation
