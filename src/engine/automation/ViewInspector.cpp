#include "engine/automation/ViewInspector.h"

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Toggle.h"

namespace Engine::Automation {
namespace {

// Below this a view has no extent a person could see or tap.
constexpr float kMinimumExtent = 0.5f;

std::string PathOf(const View& view) {
    std::string path = view.name;
    for (const View* parent = view.parent(); parent != nullptr && parent->parent() != nullptr; parent = parent->parent()) {
        path = parent->name + "/" + path;
    }
    return path;
}

void DumpView(Runtime& runtime, const View& view, nlohmann::ordered_json& out) {
    if (!view.activeInHierarchy()) return;
    const CanvasRect rect = ViewInspector::RectOnCanvas(view);
    const std::optional<std::string> text = ViewInspector::OwnText(view);
    nlohmann::ordered_json entry;
    entry["path"] = PathOf(view);
    entry["name"] = view.name;
    entry["tag"] = view.tag;
    entry["text"] = text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
    entry["visible"] = !ViewInspector::WhyHidden(runtime, view).has_value();
    entry["interactable"] = ViewInspector::Interactable(view);
    entry["x"] = rect.Centre().x;
    entry["y"] = rect.Centre().y;
    entry["w"] = rect.Size().x;
    entry["h"] = rect.Size().y;
    entry["alpha"] = view.EffectiveAlpha();
    out.push_back(std::move(entry));
    for (std::size_t i = 0; i < view.ChildCount(); ++i) DumpView(runtime, view.GetChild(i), out);
}

bool DrawsItself(const View& view) {
    for (std::size_t i = 0; i < view.ComponentCount(); ++i) {
        const auto* graphic = dynamic_cast<const Graphic*>(&view.GetComponentAt(i));
        if (graphic != nullptr && graphic->enabled()) return true;
    }
    return false;
}

} // namespace

std::optional<std::string> ViewInspector::OwnText(const View& view) {
    if (const auto* field = view.GetComponent<InputField>()) return field->text();
    if (const auto* dropdown = view.GetComponent<Dropdown>()) {
        const int value = dropdown->value();
        if (value >= 0 && static_cast<std::size_t>(value) < dropdown->options.size()) {
            return dropdown->options[static_cast<std::size_t>(value)];
        }
        return std::string();
    }
    if (const auto* text = view.GetComponent<Text>()) return text->text;
    return std::nullopt;
}

std::optional<std::string> ViewInspector::TextWithin(const View& view) {
    if (auto own = OwnText(view)) return own;
    for (std::size_t i = 0; i < view.ChildCount(); ++i) {
        const View& child = view.GetChild(i);
        if (!child.activeInHierarchy()) continue;
        if (auto found = TextWithin(child)) return found;
    }
    return std::nullopt;
}

std::string ViewInspector::Printable(const View& view) {
    if (const auto* toggle = view.GetComponent<Toggle>()) return toggle->isOn() ? "on" : "off";
    return TextWithin(view).value_or("");
}

std::optional<std::string> ViewInspector::WhyHidden(Runtime& runtime, const View& view) {
    if (!view.activeInHierarchy()) return "inactive";
    if (view.EffectiveAlpha() <= 0) return "transparent (alpha 0)";
    const CanvasRect rect = RectOnCanvas(view);
    if (rect.Size().x < kMinimumExtent || rect.Size().y < kMinimumExtent) return "of no size on screen";
    const Vec2 centre = rect.Centre();
    if (!CanvasRect::Screen(runtime.canvasSize()).Contains(centre)) return "off the screen";
    for (const View* ancestor = view.parent(); ancestor != nullptr; ancestor = ancestor->parent()) {
        if (ancestor->GetComponent<RectMask>() != nullptr && !RectOnCanvas(*ancestor).Contains(centre)) {
            return "clipped by \"" + ancestor->name + "\"";
        }
    }
    if (!ShowsSomething(runtime, view)) return "empty (it draws nothing and nothing inside it is visible)";
    return std::nullopt;
}

bool ViewInspector::ShowsSomething(Runtime& runtime, const View& view) {
    if (DrawsItself(view)) return true;
    for (std::size_t i = 0; i < view.ChildCount(); ++i) {
        const View& child = view.GetChild(i);
        if (child.activeInHierarchy() && !WhyHidden(runtime, child)) return true;
    }
    return false;
}

bool ViewInspector::Interactable(const View& view) {
    if (!view.EffectiveInteractable()) return false;
    const auto* selectable = view.GetComponent<Selectable>();
    return selectable == nullptr || selectable->IsInteractable();
}

std::string ViewInspector::DumpJson(Runtime& runtime) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (View* root : {&runtime.sceneRoot(), &runtime.persistentRoot()}) {
        for (std::size_t i = 0; i < root->ChildCount(); ++i) DumpView(runtime, root->GetChild(i), out);
    }
    return out.dump(2);
}

} // namespace Engine::Automation
