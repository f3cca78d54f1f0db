/*
 * Builds the chat panel's view tree in code and wires it to one ChatPanel component on the root.
 * Build adds that component first, because the helpers store views in its fields and bind buttons
 * to its methods. The backdrop, the open button and the sliding panel follow, and the starting tab
 * colours come last, once the tabs exist. From then on ChatPanel works through the references
 * filled in here.
 */
#include "online/chat/ChatPanelTemplate.h"

#include "engine/core/TemplateRegistry.h"
#include "engine/core/View.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/ui/RectMask.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ContentSizeFitter.h"
#include "engine/widgets/LinearLayoutGroup.h"
#include "engine/widgets/ScrollRect.h"
#include "online/chat/ChatPanel.h"
#include "ui/Buttons.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/Rounded.h"
#include "ui/TextField.h"

namespace Tavo::Ludara::ChatPanelTemplate {
namespace {

constexpr float kPanelWidth = 640;
// The roll is centred in the panel, which leaves 30 on either side: 640 - 60 = 580.
constexpr float kRollWidth = kPanelWidth - 60;
constexpr Engine::Vec2 kRollSize{kRollWidth, 760};
constexpr float kOpenButtonSize = 120;

// Uses the view's existing button if there is one, so views from the Ui helpers and plain views
// can both be passed. The handler holds chat by reference and is subscribed with chat's own watch.
void OnClick(Engine::View& view, ChatPanel& chat, void (ChatPanel::*action)()) {
    auto* button = view.GetComponent<Engine::Button>();
    if (button == nullptr) button = &view.AddComponent<Engine::Button>();
    button->onClick.Subscribe(chat.Watch(), [&chat, action] { (chat.*action)(); });
}

Engine::View& Badge(Engine::View& parent, const std::string& name, Engine::Vec2 position, Engine::Vec2 size,
                    Engine::Color color, const std::string& caption) {
    Engine::View& badge = Engine::Place(parent, name, position, size);
    // A radius of half the height gives round ends: a 40 by 40 badge becomes a circle, a 150 by 40
    // one a pill.
    Ui::AddRoundedBackdrop(badge, color, size.y / 2);
    Ui::Label(badge, "Text", {0, 0}, size, caption, Ui::BoldLine(size.y * 0.55f));
    return badge;
}

// The round button on the right edge that opens the panel, with the unread and your-turn badges.
void OpenButton(Engine::View& root, ChatPanel& chat) {
    // Placed by its centre from the right edge: -120 / 2 - 24 = -84, which leaves a gap of 24 to
    // the screen's edge.
    Engine::View& open = Engine::Anchored(root, "OnClickOpenPanel", {1, 0.5f}, {-kOpenButtonSize / 2 - 24, 180},
                                          {kOpenButtonSize, kOpenButtonSize});
    Ui::AddRounded(open, Palette::kOrange, kOpenButtonSize / 2);
    OnClick(open, chat, &ChatPanel::OnClickOpenPanel);
    // A speech bubble drawn from two shapes: the balloon and its tail.
    Engine::View& balloon = Engine::Place(open, "Balloon", {0, 6}, {70, 50});
    Ui::AddRoundedBackdrop(balloon, Palette::kWhite, 18);
    Engine::View& tail = Engine::Place(open, "Tail", {-16, -22}, {18, 18});
    // Turned by 45 degrees, the square reaches about 13 from its centre at -22, so from about -35
    // to -9. It overlaps the balloon's lower edge at -19 and its corner sticks out below.
    tail.localEulerAngles.z = 45;
    Ui::AddRoundedBackdrop(tail, Palette::kWhite, 3);
    Ui::Label(balloon, "Dots", {0, 4}, {70, 50}, "\u2022\u2022\u2022", {.fontSize = 26, .bold = true, .color = Palette::kOrange});
    chat.notificationAlertRect =
        &Badge(open, "notificationAlertRect", {46, 46}, {40, 40}, Engine::Color::FromBytes(212, 0, 4), "!");
    // This badge spans -104 to -64 and the button ends at -60, so it hangs just below the button.
    chat.isYourTurnAlertPanel =
        &Badge(open, "isYourTurnAlertPanel", {0, -84}, {150, 40}, Engine::Color::FromBytes(212, 0, 4), "SUA VEZ!");
}

// A tab: its view is the background, tinted by the panel; the label a child.
Engine::View& Tab(Engine::View& panel, const std::string& name, float x, const std::string& caption, ChatPanel& chat,
                  void (ChatPanel::*action)(), Engine::Weak<Engine::Text>& label) {
    Engine::View& tab = Engine::Anchored(panel, name, {0.5f, 1}, {x, -70}, {220, 70});
    Ui::AddRounded(tab, Palette::kWhite, 20);
    OnClick(tab, chat, action);
    label = &Ui::Label(tab, "Label", {0, 0}, {210, 60}, caption, Ui::BoldLine(28));
    return tab;
}

// A vertical roll: a masked scroll area whose content grows upward from its bottom edge, so the
// newest line stays in sight.
Engine::View& Roll(Engine::View& panel, const std::string& name, ChatRoll*& roll) {
    // Returns the outer area, which the tabs show and hide, and hands back the ChatRoll of the
    // inner content through roll.
    Engine::View& area = Engine::Place(panel, name, {0, 20}, kRollSize);
    Ui::AddRounded(area, Palette::kWell, 18);
    area.AddComponent<Engine::RectMask>();
    Engine::View& content = area.CreateChild("content");
    // Anchor and pivot both sit on the bottom edge, so the height the fitter sets from the rows
    // extends upward. The content starts at height zero.
    content.anchorMin = content.anchorMax = {0.5f, 0};
    content.pivot = {0.5f, 0};
    content.sizeDelta = {kRollWidth - 30, 0};
    content.anchoredPosition = {0, 12};
    auto& column = content.AddComponent<Engine::VerticalLayoutGroup>();
    column.childControlHeight = true;
    column.spacing = 4;
    column.childAlignment = Engine::ChildAlignment::LowerLeft;
    content.AddComponent<Engine::ContentSizeFitter>().verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    // The ChatRoll must sit on the content view: it creates its rows as children of its own view
    // and takes their width from it.
    roll = &content.AddComponent<ChatRoll>();
    auto& scroll = area.AddComponent<Engine::ScrollRect>();
    scroll.content = &content;
    scroll.horizontal = false;
    return area;
}

void Panel(Engine::View& root, ChatPanel& chat) {
    // Parked just past the right edge; opening slides it in by its own width.
    Engine::View& panel = Engine::Anchored(root, "chatPanel", {1, 0.5f}, {kPanelWidth / 2, 0}, {kPanelWidth, 1080});
    Ui::AddRounded(panel, Palette::kNavy, 0);
    chat.chatPanel = &panel;
    // With a width of 220 the tabs span -310 to -90 and -75 to 145, which leaves room for the
    // close button from 218 to 282.
    chat.buttonChat = &Tab(panel, "OnClickBtChat", -200, "CHAT", chat, &ChatPanel::OnClickBtChat, chat.labelChat);
    chat.buttonLog = &Tab(panel, "OnClickBtLog", 35, "PARTIDA", chat, &ChatPanel::OnClickBtLog, chat.labelLog);
    Engine::View& close = Ui::RoundedButton(panel, "OnClickClosePanel", {kPanelWidth / 2 - 70, 470}, {64, 64}, Palette::kWell,
                                            32, chat, [&chat] { chat.OnClickClosePanel(); });
    Ui::Label(close, "Glyph", {0, 2}, {64, 64}, "\u2715", {.fontSize = 30, .bold = true, .wrap = false});

    ChatRoll* roll = nullptr;
    chat.chatRoll = &Roll(panel, "chatRoll", roll);
    // Stored before the next Roll call, which overwrites the same local pointer.
    chat.chatText = roll;
    chat.logRoll = &Roll(panel, "logRoll", roll);
    chat.logText = roll;
    // Matches isChatActive starting as true. It has to be set here because OnClickBtChat does
    // nothing while the chat tab is already active.
    chat.logRoll->SetActive(false);

    Engine::View& field = Ui::MakeInputField(panel, "inputField", {-90, -450}, "Escreva uma mensagem");
    // At this width the field spans -280 to 100 and the send button 120 to 270, a gap of 20.
    field.sizeDelta.x = 380;
    chat.inputField = field.GetComponent<Engine::InputField>();
    Engine::View& send = Ui::PrimaryButton(panel, "OnClickSend", {195, -450}, "ENVIAR");
    send.sizeDelta.x = 150;
    OnClick(send, chat, &ChatPanel::OnClickSend);
}

} // namespace

void Build(Engine::View& root) {
    Engine::Stretch(root);
    root.tag = ChatPanel::kTag;
    auto& chat = root.AddComponent<ChatPanel>();
    Engine::View& cover = Engine::Fill(root, "OnClickBackdrop");
    cover.color = Engine::Color::FromBytes(0, 0, 0, 140);
    cover.AddComponent<Engine::Image>();
    // The backdrop is left active here; ChatPanel::Start hides it until the panel opens.
    OnClick(cover, chat, &ChatPanel::OnClickBackdrop);
    chat.backdrop = &cover;
    OpenButton(root, chat);
    Panel(root, chat);
    // The chat tab starts active.
    chat.buttonLog->color = ChatPanel::disabledColor;
    chat.labelChat->view().color = ChatPanel::kNavy;
}

void Register(Engine::TemplateRegistry& templates) { templates.Register(ChatPanel::kTemplateName, &Build); }

} // namespace Tavo::Ludara::ChatPanelTemplate
