#pragma once
// Which view an automation command means:
//   NAME        the first active view with exactly that name, depth first in child order
//   NAME[K]     the K-th such view, counting from 0
//   text:TEXT   the first active view whose text equals TEXT
//   A > B       a view matching B inside one matching A (any number of steps)

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {
class Runtime;
class View;
}

namespace Engine::Automation {

struct SelectorStep {
    enum class Kind { Name, Text };
    Kind kind = Kind::Name;
    std::string value;
    std::optional<std::size_t> index;
};

struct Selector {
    std::vector<SelectorStep> steps;
    std::string source;
};

struct SelectorError {
    std::string reason;
};

std::variant<Selector, SelectorError> ParseSelector(std::string_view text);

// The text a view shows, if it has one (its own text component).
using TextOf = std::function<std::optional<std::string>(const View&)>;

// Every active view the selector matches, in tree order (for NAME[K] steps, only the K-th).
std::vector<View*> MatchAll(Runtime& runtime, const Selector& selector, const TextOf& textOf);
// The view the selector names, or null.
View* MatchFirst(Runtime& runtime, const Selector& selector, const TextOf& textOf);

} // namespace Engine::Automation
