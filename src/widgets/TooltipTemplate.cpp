#include "widgets/TooltipTemplate.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "ui/Palette.h"
#include "widgets/Tooltip.h"

namespace Tavo::Ludara {

namespace {
constexpr Engine::Color kBackground = Palette::kNavy.WithAlpha(240 / 255.0f);
constexpr Engine::Color kBorder = Palette::kOrange;

// A rounded navy box with an orange edge and the message in white, standing above its anchor.
void Build(Engine::View& root) {
    root.sizeDelta = {420, 120};
    root.pivot = {0.5f, 0};
    auto& border = root.AddComponent<Engine::Shape>();
    border.cornerRadius = 18;
    border.raycastTarget = false;
    root.color = kBorder;

    Engine::View& panel = root.CreateChild("panel");
    panel.anchorMin = {0, 0};
    panel.anchorMax = {1, 1};
    panel.sizeDelta = {-6, -6};
    panel.color = kBackground;
    auto& fill = panel.AddComponent<Engine::Shape>();
    fill.cornerRadius = 15;
    fill.raycastTarget = false;

    Engine::View& label = panel.CreateChild("tooltipText");
    label.anchorMin = {0, 0};
    label.anchorMax = {1, 1};
    label.sizeDelta = {-32, -16};
    auto& text = label.AddComponent<Engine::Text>();
    text.fontSize = 26;
    text.alignH = Engine::TextAlignH::Center;
    text.alignV = Engine::TextAlignV::Middle;
    text.raycastTarget = false;

    auto& tooltip = root.AddComponent<Tooltip>();
    tooltip.tooltipText = &text;
}
} // namespace

void TooltipTemplate::Register(Engine::Runtime& runtime) { runtime.templates().Register(Tooltip::RESOURCE_PATH, Build); }

} // namespace Tavo::Ludara
