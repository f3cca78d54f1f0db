#include "ui/Buttons.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/View.h"
#include "engine/ui/Placement.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/KeyShortcut.h"
#include "ui/Label.h"
#include "ui/Metrics.h"
#include "ui/Palette.h"
#include "ui/Rounded.h"

namespace Tavo::Ludara::Ui {
namespace {

constexpr float kCaptionInset = 12;

Engine::View& StandardButton(Engine::View& parent, const std::string& name, Engine::Vec2 position,
                             const std::string& caption, Engine::Color fill, Engine::Color captionColor) {
    Engine::View& root = Engine::Place(parent, name, position, Metrics::kButtonSize);
    AddRounded(root, fill, Metrics::kButtonCorner);
    root.AddComponent<Engine::Button>();
    Engine::View& text = Engine::Fill(root, "Text");
    text.sizeDelta = {-2 * kCaptionInset, 0};
    AddLabel(text, caption, {.fontSize = Metrics::kButtonFontSize, .bold = true, .wrap = false, .color = captionColor});
    return root;
}

} // namespace

Engine::View& PrimaryButton(Engine::View& parent, const std::string& name, Engine::Vec2 position, const std::string& caption) {
    return StandardButton(parent, name, position, caption, Palette::kOrange, Palette::kWhite);
}

Engine::View& SecondaryButton(Engine::View& parent, const std::string& name, Engine::Vec2 position,
                              const std::string& caption) {
    return StandardButton(parent, name, position, caption, Palette::kWhite, Palette::kNavy);
}

Engine::View& RoundedButton(Engine::View& parent, const std::string& name, Engine::Vec2 position, Engine::Vec2 size,
                            Engine::Color fill, float radius, const Engine::Component& owner, std::function<void()> onClick) {
    Engine::View& view = Engine::Place(parent, name, position, size);
    Engine::Shape& shape = AddRounded(view, fill, radius);
    if (radius * 2 >= size.x && size.x == size.y) shape.kind = Engine::Shape::Kind::Circle;
    auto& button = view.AddComponent<Engine::Button>();
    button.colors.highlightedColor = {1.12f, 1.12f, 1.12f, 1};
    button.onClick.Subscribe(owner.Watch(), std::move(onClick));
    return view;
}

Engine::View& BackButton(Engine::View& parent, const std::string& name, const Engine::Component& owner,
                         std::function<void()> onClick) {
    constexpr Engine::Vec2 size = Metrics::kBackButtonSize;
    Engine::View& view = RoundedButton(parent, name, {}, size, Palette::kPanel, size.y / 2, owner, std::move(onClick));
    view.anchorMin = view.anchorMax = {0, 1};
    view.anchoredPosition = {Metrics::kBackButtonMargin.x + size.x / 2, -Metrics::kBackButtonMargin.y - size.y / 2};
    Label(view, "Text", {0, 2}, size, "\u25C0  VOLTAR", {.fontSize = 30, .bold = true, .wrap = false});
    // Escape goes back wherever a back button can be reached.
    view.AddComponent<Engine::KeyShortcut>().keys = {Engine::Key::Escape};
    return view;
}

} // namespace Tavo::Ludara::Ui
