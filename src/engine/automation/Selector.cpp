#include "engine/automation/Selector.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Runtime.h"

namespace Engine::Automation {
namespace {

std::variant<SelectorStep, SelectorError> ParseStep(std::string_view text) {
    SelectorStep step;
    if (text.starts_with("text:")) {
        step.kind = SelectorStep::Kind::Text;
        step.value = std::string(text.substr(5));
        return step;
    }
    if (text.ends_with(']')) {
        const std::size_t open = text.rfind('[');
        if (open == std::string_view::npos) return SelectorError{"unbalanced ']' in \"" + std::string(text) + "\""};
        const std::string_view digits = text.substr(open + 1, text.size() - open - 2);
        std::size_t index = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
            return SelectorError{"the index in \"" + std::string(text) + "\" is not a whole number"};
        }
        step.index = index;
        text = text.substr(0, open);
    }
    if (text.empty()) return SelectorError{"empty name"};
    step.value = std::string(text);
    return step;
}

bool Matches(const View& view, const SelectorStep& step, const TextOf& textOf) {
    if (step.kind == SelectorStep::Kind::Name) return view.name == step.value;
    const std::optional<std::string> text = textOf ? textOf(view) : std::nullopt;
    return text && *text == step.value;
}

void Collect(View& view, const SelectorStep& step, const TextOf& textOf, std::vector<View*>& out) {
    if (!view.activeInHierarchy()) return;
    if (Matches(view, step, textOf)) out.push_back(&view);
    for (std::size_t i = 0; i < view.ChildCount(); ++i) Collect(view.GetChild(i), step, textOf, out);
}

void ApplyIndex(const SelectorStep& step, std::vector<View*>& views) {
    if (!step.index) return;
    if (*step.index >= views.size()) {
        views.clear();
        return;
    }
    View* chosen = views[*step.index];
    views.assign(1, chosen);
}

} // namespace

std::variant<Selector, SelectorError> ParseSelector(std::string_view text) {
    Selector selector;
    selector.source = std::string(text);
    std::size_t start = 0;
    while (true) {
        const std::size_t arrow = text.find(" > ", start);
        std::string_view part = text.substr(start, arrow == std::string_view::npos ? std::string_view::npos : arrow - start);
        auto step = ParseStep(part);
        if (auto* error = std::get_if<SelectorError>(&step)) return *error;
        selector.steps.push_back(std::get<SelectorStep>(std::move(step)));
        if (arrow == std::string_view::npos) break;
        start = arrow + 3;
    }
    return selector;
}

std::vector<View*> MatchAll(Runtime& runtime, const Selector& selector, const TextOf& textOf) {
    std::vector<View*> current;
    for (std::size_t s = 0; s < selector.steps.size(); ++s) {
        const SelectorStep& step = selector.steps[s];
        std::vector<View*> next;
        if (s == 0) {
            for (View* root : {&runtime.sceneRoot(), &runtime.persistentRoot()}) {
                for (std::size_t i = 0; i < root->ChildCount(); ++i) Collect(root->GetChild(i), step, textOf, next);
            }
        } else {
            for (View* scope : current) {
                for (std::size_t i = 0; i < scope->ChildCount(); ++i) Collect(scope->GetChild(i), step, textOf, next);
            }
            // Nested scopes find the same view twice; keep its first place in tree order.
            std::vector<View*> unique;
            for (View* view : next) {
                if (std::find(unique.begin(), unique.end(), view) == unique.end()) unique.push_back(view);
            }
            next.swap(unique);
        }
        ApplyIndex(step, next);
        current.swap(next);
        if (current.empty()) break;
    }
    return current;
}

View* MatchFirst(Runtime& runtime, const Selector& selector, const TextOf& textOf) {
    const std::vector<View*> all = MatchAll(runtime, selector, textOf);
    return all.empty() ? nullptr : all.front();
}

} // namespace Engine::Automation
