#include "local/choose/ChooseModeTemplate.h"

#include <functional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/View.h"
#include "engine/gallery/GalleryKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ContentSizeFitter.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/LinearLayoutGroup.h"
#include "local/choose/ChooseLook.h"
#include "local/choose/ChooseMode.h"
#include "local/choose/SelectPlayer.h"
#include "local/choose/SelectPlayerTemplate.h"
#include "local/decks/ScreenMyDecks.h"
#include "local/decks/ScreenMyDecksTemplate.h"

namespace Tavo::Ludara {
namespace {

namespace Kit = Engine::GalleryKit;
namespace Look = ChooseLook;
using T = ChooseModeTemplate;

constexpr Engine::Vec2 kModeSize{720, 380};
constexpr float kModeY = -150;
constexpr float kModeX = 400;
constexpr float kPanelWidth = 1180;
constexpr float kPanelTop = 272;
constexpr float kPanelPadding = 30;
constexpr float kRowSpacing = 16;
constexpr Engine::Vec2 kPlusSize{SelectPlayerTemplate::kSize.x, 92};
constexpr Engine::Vec2 kStartSize{480, 104};
constexpr float kStartY = -440;

// The title doubles as the hidden developer switch: a tap target that never changes its look.
void MakeTitle(Engine::View& root, ChooseMode& screen) {
    Engine::View& cheat = Kit::Place(root, "OnClickCheat", {0, 300}, {960, 220});
    cheat.color = Engine::Color::Clear();
    cheat.AddComponent<Engine::Image>();
    cheat.AddComponent<Engine::Button>().onClick.Subscribe(screen.Watch(), [&screen] { screen.OnClickCheat(); });
    Look::Caption(cheat, "Logo", {0, 10}, {960, 190}, T::kTitle, 168);
    Engine::View& rule = Kit::Place(cheat, "LogoRule", {0, -96}, {300, 12});
    rule.color = Kit::kOrange;
    auto& ruleShape = rule.AddComponent<Engine::Shape>();
    ruleShape.cornerRadius = 6;
    ruleShape.raycastTarget = false;
    Look::Caption(root, "Question", {0, 130}, {1400, 60}, T::kQuestion, 40, true, Kit::kMuted);
}

struct ModeLook {
    const char* name;
    float x;
    Engine::Color fill;
    Engine::Color ink;
    const char* icon;
    const char* caption;
    const char* line;
};

Engine::View& MakeModeButton(Engine::View& root, ChooseMode& screen, const ModeLook& look, std::function<void()> onClick) {
    Engine::View& card = Look::RoundedButton(root, look.name, {look.x, kModeY}, kModeSize, look.fill, 44, screen, std::move(onClick));
    Look::Caption(card, "Icon", {0, 92}, {kModeSize.x, 130}, look.icon, 104, false, look.ink);
    Look::Caption(card, "Caption", {0, -30}, {kModeSize.x - 40, 70}, look.caption, 46, true, look.ink);
    Engine::Text& line = Look::Caption(card, "Line", {0, -122}, {kModeSize.x - 80, 90}, look.line, 28, false, look.ink);
    line.wrap = true;
    line.alignV = Engine::TextAlignV::Middle;
    return card;
}

void MakeModeButtons(Engine::View& root, ChooseMode& screen) {
    const ModeLook local{"btLocal", -kModeX, Kit::kOrange, Kit::kWhite, "\u265F\u265F\u265F", T::kLocalCaption, T::kLocalLine};
    const ModeLook online{"btOnline", kModeX, Kit::kWhite, Kit::kNavy, "\u265F\u21C4\u265F", T::kOnlineCaption, T::kOnlineLine};
    screen.btLocal = &MakeModeButton(root, screen, local, [&screen] { screen.OnClickLocal(); });
    screen.btOnline = &MakeModeButton(root, screen, online, [&screen] { screen.OnClickOnline(); });
}

// The deck list as the deck screen's template makes it, with a way back to the modes.
void MakeDeckScreen(Engine::View& root, ChooseMode& screen) {
    Engine::View* decks = root.runtime().templates().Create(ScreenMyDecksTemplate::kName, &root);
    if (decks == nullptr) return;
    decks->name = "screenMyDecks";
    screen.screenMyDecks = decks->GetComponent<ScreenMyDecks>();
    Look::BackButton(*decks, "OnClickBack", screen, [&screen] { screen.OnClickBack(); });
    decks->SetActive(false);
}

Engine::View& MakeContainer(Engine::View& panel) {
    Engine::View& container = Kit::Place(panel, "playersContainer", {0, kPanelTop}, {kPanelWidth, 0});
    container.pivot = {0.5f, 1};
    container.color = Kit::kPanel;
    auto& card = container.AddComponent<Engine::Shape>();
    card.cornerRadius = 40;
    card.raycastTarget = false;
    auto& column = container.AddComponent<Engine::VerticalLayoutGroup>();
    column.spacing = kRowSpacing;
    column.padding = {kPanelPadding, kPanelPadding, kPanelPadding, kPanelPadding};
    column.childAlignment = Engine::ChildAlignment::UpperCenter;
    container.AddComponent<Engine::ContentSizeFitter>().verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    return container;
}

void MakeEntries(Engine::View& container, ChooseMode& screen) {
    Engine::TemplateRegistry& templates = container.runtime().templates();
    for (int i = 0; i < T::kStartingEntries; ++i) {
        Engine::View* entryView = templates.Create(screen.selectPlayerTemplate, &container);
        SelectPlayer* entry = entryView != nullptr ? entryView->GetComponent<SelectPlayer>() : nullptr;
        if (entry != nullptr && entry->inputName) entry->inputName->SetText(ChooseMode::DefaultName(i));
    }
    screen.jogadoresIndex = T::kStartingEntries - 1;
}

void MakePlayersPanel(Engine::View& root, ChooseMode& screen) {
    Engine::View& panel = root.CreateChild("panelPlayers");
    Look::Stretch(panel);
    panel.color = Kit::kNavy;
    panel.AddComponent<Engine::Image>();  // opaque to taps, like the deck screen it replaces
    Look::StepTitle(panel, T::kPlayersTitle);
    Look::Caption(panel, "Hint", {0, 318}, {1400, 44}, T::kPlayersHint, 28, false, Kit::kMuted);

    Engine::View& container = MakeContainer(panel);
    screen.playersContainer = &container;
    MakeEntries(container, screen);
    Engine::View& plus = Look::RoundedButton(container, "btPlus", {}, kPlusSize, Kit::kWell, 28, screen, [&screen] { screen.OnClickPlus(); });
    Look::Caption(plus, "Text", {0, 2}, kPlusSize, T::kPlusCaption, 34, true, Kit::kOrange);
    screen.btPlus = &plus;
    screen.panelPlayers = &panel;
    panel.SetActive(false);
}

void MakeStartControls(Engine::View& root, ChooseMode& screen) {
    Engine::View& start = Look::RoundedButton(root, "btStart", {0, kStartY}, kStartSize, Kit::kOrange, kStartSize.y / 2, screen,
                                              [&screen] { screen.OnClickStart(); });
    Look::Caption(start, "Text", {0, 2}, kStartSize, T::kStartCaption, 46);
    start.SetActive(false);
    screen.btStart = &start;

    Engine::View& back = Look::BackButton(root, "btBackToDeck", screen, [&screen] { screen.OnClickBackToDeck(); });
    back.SetActive(false);
    screen.btBackToDeck = &back;
}

void MakeDevMarker(Engine::View& root, ChooseMode& screen) {
    Engine::View& marker = Kit::Label(root, "textDevMode", {}, {700, 50}, T::kDevModeText, 30, true);
    marker.anchorMin = marker.anchorMax = marker.pivot = {1, 0};
    marker.anchoredPosition = {-44, 30};
    marker.color = Kit::kOrange;
    auto& text = *marker.GetComponent<Engine::Text>();
    text.alignH = Engine::TextAlignH::Right;
    marker.SetActive(false);
    screen.textDevMode = &text;
}

} // namespace

void ChooseModeTemplate::Register(Engine::TemplateRegistry& registry) {
    registry.Register(kName, Build);
    SelectPlayerTemplate::Register(registry);
    ScreenMyDecksTemplate::Register(registry);
}

void ChooseModeTemplate::Build(Engine::View& root) {
    Look::Stretch(root);
    root.tag = ChooseMode::kCanvasTag;
    root.color = Kit::kNavy;
    root.AddComponent<Engine::Image>();
    auto& screen = root.AddComponent<ChooseMode>();
    MakeTitle(root, screen);
    MakeModeButtons(root, screen);
    MakeDeckScreen(root, screen);
    MakePlayersPanel(root, screen);
    MakeStartControls(root, screen);
    MakeDevMarker(root, screen);
}

} // namespace Tavo::Ludara
