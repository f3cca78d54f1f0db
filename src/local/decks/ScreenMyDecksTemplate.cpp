#include "local/decks/ScreenMyDecksTemplate.h"

#include <string>

#include "engine/core/TemplateRegistry.h"
#include "engine/core/View.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ContentSizeFitter.h"
#include "engine/widgets/LinearLayoutGroup.h"
#include "engine/widgets/ScrollRect.h"
#include "local/decks/ItemDeckTemplate.h"
#include "local/decks/ScreenMyDecks.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/ScreenTitle.h"

namespace Tavo::Ludara {
namespace {


using T = ScreenMyDecksTemplate;

constexpr float kTitleWidth = 1600;

// A band across the screen between the arrows, `height` tall at `y`.
Engine::View& Band(Engine::View& parent, const std::string& name, float inset, float height) {
    Engine::View& band = parent.CreateChild(name);
    band.anchorMin = {0, 0.5f};
    band.anchorMax = {1, 0.5f};
    band.sizeDelta = {-2 * inset, height};
    band.anchoredPosition = {0, T::kListY};
    return band;
}

Engine::View& MakeContent(Engine::View& viewport) {
    Engine::View& content = viewport.CreateChild("scrollviewContent");
    content.anchorMin = content.anchorMax = content.pivot = {0, 0.5f};
    content.sizeDelta = {0, T::kListHeight};
    auto& row = content.AddComponent<Engine::HorizontalLayoutGroup>();
    row.spacing = ScreenMyDecks::kCardSpacing;
    row.padding = {ScreenMyDecks::kListEdge, ScreenMyDecks::kListEdge, 0, 0};
    row.childAlignment = Engine::ChildAlignment::MiddleLeft;
    content.AddComponent<Engine::ContentSizeFitter>().horizontalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    return content;
}

void MakeList(Engine::View& root, ScreenMyDecks& screen) {
    Engine::View& well = Band(root, "ListBand", T::kListInset - 40, T::kListHeight + 60);
    well.color = Palette::kWell;
    well.AddComponent<Engine::Shape>().cornerRadius = 44;

    Engine::View& viewport = Band(root, "scrollRect", T::kListInset, T::kListHeight);
    viewport.color = Engine::Color::Clear();
    viewport.AddComponent<Engine::Image>();  // drags between the cards still reach the list
    viewport.AddComponent<Engine::RectMask>();
    Engine::View& content = MakeContent(viewport);
    auto& scroll = viewport.AddComponent<Engine::ScrollRect>();
    scroll.content = &content;
    scroll.horizontal = true;
    scroll.vertical = false;
    screen.scrollRect = &scroll;
    screen.scrollviewContent = &content;

    screen.textStatus = &Ui::Label(root, "textStatus", {0, T::kListY}, {1400, 80}, "",
                                   {.fontSize = 40, .bold = true, .wrap = false, .color = Palette::kMuted});
}

void MakeArrow(Engine::View& root, ScreenMyDecks& screen, bool isLeft) {
    Engine::View& arrow = root.CreateChild(isLeft ? "OnClickArrowLeft" : "OnClickArrowRight");
    arrow.anchorMin = arrow.anchorMax = {isLeft ? 0.0f : 1.0f, 0.5f};
    arrow.sizeDelta = {120, 120};
    arrow.anchoredPosition = {isLeft ? T::kListInset / 2 : -T::kListInset / 2, T::kListY};
    arrow.color = Palette::kPanel;
    arrow.AddComponent<Engine::Shape>().kind = Engine::Shape::Kind::Circle;
    arrow.AddComponent<Engine::Button>().onClick.Subscribe(screen.Watch(), [&screen, isLeft] { screen.OnClickArrow(isLeft); });
    Ui::Label(arrow, "Glyph", {isLeft ? -4.0f : 4.0f, 4}, {120, 120}, isLeft ? "\u25C0" : "\u25B6",
              {.fontSize = 52, .wrap = false, .color = Palette::kOrange});
}

} // namespace

void ScreenMyDecksTemplate::Register(Engine::TemplateRegistry& registry) {
    registry.Register(kName, Build);
    ItemDeckTemplate::Register(registry);
}

void ScreenMyDecksTemplate::Build(Engine::View& root) {
    Engine::Stretch(root);
    root.color = Palette::kNavy;
    root.AddComponent<Engine::Image>();  // the screen is opaque to taps as well
    auto& screen = root.AddComponent<ScreenMyDecks>();
    Ui::ScreenTitle(root, T::kTitle, kTitleWidth);
    MakeList(root, screen);
    MakeArrow(root, screen, true);
    MakeArrow(root, screen, false);
}

} // namespace Tavo::Ludara
