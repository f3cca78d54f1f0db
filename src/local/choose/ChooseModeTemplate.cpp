#include "local/choose/ChooseModeTemplate.h"

#include <functional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/View.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ContentSizeFitter.h"
#include "engine/widgets/FocusOrder.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/KeyShortcut.h"
#include "engine/widgets/LinearLayoutGroup.h"
#include "local/choose/ChooseMode.h"
#include "local/choose/SelectPlayer.h"
#include "local/choose/SelectPlayerTemplate.h"
#include "local/decks/ScreenMyDecks.h"
#include "local/decks/ScreenMyDecksTemplate.h"
#include "ui/Buttons.h"
#include "ui/Label.h"
#include "ui/Metrics.h"
#include "ui/Palette.h"
#include "ui/ScreenTitle.h"

namespace Tavo::Ludara {
namespace {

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
constexpr float kPlayersTitleWidth = 1300;

// The title doubles as the hidden developer switch: a tap target that never changes its look.
void MakeTitle(Engine::View& root, ChooseMode& screen) {
    Engine::View& cheat = Engine::Place(root, "OnClickCheat", {0, 300}, {960, 220});
    cheat.color = Engine::Color::Clear();
    cheat.AddComponent<Engine::Image>();
    cheat.AddComponent<Engine::Button>().onClick.Subscribe(screen.Watch(), [&screen] { screen.OnClickCheat(); });
    Ui::Label(cheat, "Logo", {0, 10}, {960, 190}, T::kTitle, {.fontSize = 168, .bold = true, .wrap = false});
    Engine::View& rule = Engine::Place(cheat, "LogoRule", {0, -96}, {300, 12});
    rule.color = Palette::kOrange;
    auto& ruleShape = rule.AddComponent<Engine::Shape>();
    ruleShape.cornerRadius = 6;
    ruleShape.raycastTarget = false;
    Ui::Label(root, "Question", {0, 130}, {1400, 60}, T::kQuestion,
              {.fontSize = 40, .bold = true, .wrap = false, .color = Palette::kMuted});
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
    Engine::View& card =
        Ui::RoundedButton(root, look.name, {look.x, kModeY}, kModeSize, look.fill, 44, screen, std::move(onClick));
    Ui::Label(card, "Icon", {0, 92}, {kModeSize.x, 130}, look.icon,
              {.fontSize = 104, .wrap = false, .color = look.ink});
    Ui::Label(card, "Caption", {0, -30}, {kModeSize.x - 40, 70}, look.caption,
              {.fontSize = 46, .bold = true, .wrap = false, .color = look.ink});
    Engine::Text& line = Ui::Label(card, "Line", {0, -122}, {kModeSize.x - 80, 90}, look.line,
                                   {.fontSize = 28, .wrap = false, .color = look.ink});
    line.wrap = true;
    line.alignV = Engine::TextAlignV::Middle;
    return card;
}

void MakeModeButtons(Engine::View& root, ChooseMode& screen) {
    const ModeLook local{"btLocal", -kModeX, Palette::kOrange, Palette::kWhite, "\u265F\u265F\u265F", T::kLocalCaption, T::kLocalLine};
    const ModeLook online{"btOnline", kModeX, Palette::kWhite, Palette::kNavy, "\u265F\u21C4\u265F", T::kOnlineCaption, T::kOnlineLine};
    screen.btLocal = &MakeModeButton(root, screen, local, [&screen] { screen.OnClickLocal(); });
    screen.btOnline = &MakeModeButton(root, screen, online, [&screen] { screen.OnClickOnline(); });
}

// The deck list as the deck screen's template makes it, with a way back to the modes.
void MakeDeckScreen(Engine::View& root, ChooseMode& screen) {
    Engine::View* decks = root.runtime().templates().Create(ScreenMyDecksTemplate::kName, &root);
    if (decks == nullptr) return;
    decks->name = "screenMyDecks";
    screen.screenMyDecks = decks->GetComponent<ScreenMyDecks>();
    Ui::BackButton(*decks, "OnClickBack", screen, [&screen] { screen.OnClickBack(); });
    decks->SetActive(false);
}

Engine::View& MakeContainer(Engine::View& panel) {
    Engine::View& container = Engine::Place(panel, "playersContainer", {0, kPanelTop}, {kPanelWidth, 0});
    container.pivot = {0.5f, 1};
    container.color = Palette::kPanel;
    auto& card = container.AddComponent<Engine::Shape>();
    card.cornerRadius = 40;
    card.raycastTarget = false;
    auto& column = container.AddComponent<Engine::VerticalLayoutGroup>();
    column.spacing = kRowSpacing;
    column.padding = {kPanelPadding, kPanelPadding, kPanelPadding, kPanelPadding};
    column.childAlignment = Engine::ChildAlignment::UpperCenter;
    container.AddComponent<Engine::ContentSizeFitter>().verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    // Tab walks the name fields in seat order, however the seats come and go.
    container.AddComponent<Engine::FocusOrder>().tabStartsFocus = true;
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
    Engine::Stretch(panel);
    panel.color = Palette::kNavy;
    panel.AddComponent<Engine::Image>();  // opaque to taps, like the deck screen it replaces
    Ui::ScreenTitle(panel, T::kPlayersTitle, kPlayersTitleWidth);
    Ui::Label(panel, "Hint", {0, 318}, {1400, 44}, T::kPlayersHint,
              {.fontSize = 28, .wrap = false, .color = Palette::kMuted});

    Engine::View& container = MakeContainer(panel);
    screen.playersContainer = &container;
    MakeEntries(container, screen);
    Engine::View& plus = Ui::RoundedButton(container, "btPlus", {}, kPlusSize, Palette::kWell, Ui::Metrics::kPanelCorner,
                                           screen, [&screen] { screen.OnClickPlus(); });
    Ui::Label(plus, "Text", {0, 2}, kPlusSize, T::kPlusCaption,
              {.fontSize = 34, .bold = true, .wrap = false, .color = Palette::kOrange});
    screen.btPlus = &plus;
    screen.panelPlayers = &panel;
    panel.SetActive(false);
}

void MakeStartControls(Engine::View& root, ChooseMode& screen) {
    Engine::View& start = Ui::RoundedButton(root, "btStart", {0, kStartY}, kStartSize, Palette::kOrange, kStartSize.y / 2,
                                            screen, [&screen] { screen.OnClickStart(); });
    Ui::Label(start, "Text", {0, 2}, kStartSize, T::kStartCaption, {.fontSize = 46, .bold = true, .wrap = false});
    start.AddComponent<Engine::KeyShortcut>().keys = {Engine::Key::Enter, Engine::Key::KeypadEnter};
    start.SetActive(false);
    screen.btStart = &start;

    Engine::View& back = Ui::BackButton(root, "btBackToDeck", screen, [&screen] { screen.OnClickBackToDeck(); });
    back.SetActive(false);
    screen.btBackToDeck = &back;
}

void MakeDevMarker(Engine::View& root, ChooseMode& screen) {
    Engine::Text& text = Ui::Label(root, "textDevMode", {}, {700, 50}, T::kDevModeText,
                                   {.fontSize = 30, .bold = true, .alignH = Engine::TextAlignH::Right, .wrap = false,
                                    .color = Palette::kOrange});
    Engine::View& marker = text.view();
    marker.anchorMin = marker.anchorMax = marker.pivot = {1, 0};
    marker.anchoredPosition = {-44, 30};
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
    Engine::Stretch(root);
    root.tag = ChooseMode::kCanvasTag;
    root.color = Palette::kNavy;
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
