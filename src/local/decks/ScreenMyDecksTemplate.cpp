#include "local/decks/ScreenMyDecksTemplate.h"

#include <string>

#include "engine/core/TemplateRegistry.h"
#include "engine/core/View.h"
#include "engine/gallery/GalleryKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ContentSizeFitter.h"
#include "engine/widgets/LinearLayoutGroup.h"
#include "engine/widgets/ScrollRect.h"
#include "local/decks/ItemDeckTemplate.h"
#include "local/decks/ScreenMyDecks.h"

namespace Tavo::Ludara {
namespace {

namespace Kit = Engine::GalleryKit;

using T = ScreenMyDecksTemplate;

void Stretch(Engine::View& view, float insetX = 0) {
    view.anchorMin = {0, 0};
    view.anchorMax = {1, 1};
    view.sizeDelta = {-2 * insetX, 0};
}

// A band across the screen between the arrows, `height` tall at `y`.
Engine::View& Band(Engine::View& parent, const std::string& name, float inset, float height) {
    Engine::View& band = parent.CreateChild(name);
    band.anchorMin = {0, 0.5f};
    band.anchorMax = {1, 0.5f};
    band.sizeDelta = {-2 * inset, height};
    band.anchoredPosition = {0, T::kListY};
    return band;
}

void MakeTitle(Engine::View& root) {
    Engine::View& title = Kit::Label(root, "Title", {0, 432}, {1600, 96}, T::kTitle, 66, true);
    title.GetComponent<Engine::Text>()->alignH = Engine::TextAlignH::Center;
    Engine::View& rule = Kit::Place(root, "TitleRule", {0, 370}, {180, 8});
    rule.color = Kit::kOrange;
    rule.AddComponent<Engine::Shape>().cornerRadius = 4;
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
    well.color = Kit::kWell;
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

    Engine::View& status = Kit::Label(root, "textStatus", {0, T::kListY}, {1400, 80}, "", 40, true);
    status.color = Kit::kMuted;
    auto& statusText = *status.GetComponent<Engine::Text>();
    statusText.alignH = Engine::TextAlignH::Center;
    screen.textStatus = &statusText;
}

void MakeArrow(Engine::View& root, ScreenMyDecks& screen, bool isLeft) {
    Engine::View& arrow = root.CreateChild(isLeft ? "OnClickArrowLeft" : "OnClickArrowRight");
    arrow.anchorMin = arrow.anchorMax = {isLeft ? 0.0f : 1.0f, 0.5f};
    arrow.sizeDelta = {120, 120};
    arrow.anchoredPosition = {isLeft ? T::kListInset / 2 : -T::kListInset / 2, T::kListY};
    arrow.color = Kit::kPanel;
    arrow.AddComponent<Engine::Shape>().kind = Engine::Shape::Kind::Circle;
    arrow.AddComponent<Engine::Button>().onClick.Subscribe(screen.Watch(), [&screen, isLeft] { screen.OnClickArrow(isLeft); });
    Engine::View& glyph = Kit::Label(arrow, "Glyph", {isLeft ? -4.0f : 4.0f, 4}, {120, 120}, isLeft ? "\u25C0" : "\u25B6", 52);
    glyph.color = Kit::kOrange;
    glyph.GetComponent<Engine::Text>()->alignH = Engine::TextAlignH::Center;
}

} // namespace

void ScreenMyDecksTemplate::Register(Engine::TemplateRegistry& registry) {
    registry.Register(kName, Build);
    ItemDeckTemplate::Register(registry);
}

void ScreenMyDecksTemplate::Build(Engine::View& root) {
    Stretch(root);
    root.color = Kit::kNavy;
    root.AddComponent<Engine::Image>();  // the screen is opaque to taps as well
    auto& screen = root.AddComponent<ScreenMyDecks>();
    MakeTitle(root);
    MakeList(root, screen);
    MakeArrow(root, screen, true);
    MakeArrow(root, screen, false);
}

} // namespace Tavo::Ludara
