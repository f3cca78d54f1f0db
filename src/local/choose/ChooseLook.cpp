#include "local/choose/ChooseLook.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/View.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"

namespace Tavo::Ludara::ChooseLook {
namespace {

namespace Kit = Engine::GalleryKit;

constexpr Engine::Vec2 kBackSize{250, 84};
constexpr Engine::Vec2 kBackMargin{56, 48};

} // namespace

void Stretch(Engine::View& view) {
    view.anchorMin = {0, 0};
    view.anchorMax = {1, 1};
    view.sizeDelta = {0, 0};
}

Engine::Text& Caption(Engine::View& parent, const std::string& name, Engine::Vec2 position, Engine::Vec2 size,
                      const std::string& text, float fontSize, bool bold, Engine::Color color) {
    Engine::View& view = Kit::Label(parent, name, position, size, text, fontSize, bold);
    view.color = color;
    auto& label = *view.GetComponent<Engine::Text>();
    label.alignH = Engine::TextAlignH::Center;
    return label;
}

Engine::View& RoundedButton(Engine::View& parent, const std::string& name, Engine::Vec2 position, Engine::Vec2 size,
                            Engine::Color fill, float radius, const Engine::Component& owner, std::function<void()> onClick) {
    Engine::View& view = Kit::Place(parent, name, position, size);
    view.color = fill;
    auto& shape = view.AddComponent<Engine::Shape>();
    shape.cornerRadius = radius;
    if (radius * 2 >= size.x && size.x == size.y) shape.kind = Engine::Shape::Kind::Circle;
    auto& button = view.AddComponent<Engine::Button>();
    button.colors.highlightedColor = {1.12f, 1.12f, 1.12f, 1};
    button.onClick.Subscribe(owner.Watch(), std::move(onClick));
    return view;
}

Engine::View& BackButton(Engine::View& parent, const std::string& name, const Engine::Component& owner,
                         std::function<void()> onClick) {
    Engine::View& view = RoundedButton(parent, name, {}, kBackSize, Kit::kPanel, kBackSize.y / 2, owner, std::move(onClick));
    view.anchorMin = view.anchorMax = {0, 1};
    view.anchoredPosition = {kBackMargin.x + kBackSize.x / 2, -kBackMargin.y - kBackSize.y / 2};
    Caption(view, "Text", {0, 2}, kBackSize, "\u25C0  VOLTAR", 30);
    return view;
}

void StepTitle(Engine::View& parent, const std::string& text) {
    Caption(parent, "Title", {0, 432}, {1300, 96}, text, 66);
    Engine::View& rule = Kit::Place(parent, "TitleRule", {0, 370}, {180, 8});
    rule.color = Kit::kOrange;
    rule.AddComponent<Engine::Shape>().cornerRadius = 4;
}

} // namespace Tavo::Ludara::ChooseLook
