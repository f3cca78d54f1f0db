/*
 * Feeds two text rolls, one for chat and one for the match log, and drives the side panel that
 * slides them in and out. Public messages come in through the lobby event subscribed in Start and
 * end in UpdateChatRoll. OnClickSend writes nothing to the roll itself. isChatOpen and the running
 * tween decide whether the panel may move, and isChatOpen also decides whether a message raises
 * the unread badge. isChatActive only tells which roll is showing, whether or not the panel is
 * out.
 */
#include "online/chat/ChatPanel.h"

#include "app/analytics/LudaraAnalyticsManager.h"
#include "engine/core/View.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "match/controller/MatchColors.h"
#include "net/lobby/TavoSFS.h"

namespace Tavo::Ludara {
namespace {

// System lines and the match log, quieter than the players' messages.
constexpr Engine::Color kQuietLine = Engine::Color::FromBytes(190, 206, 218);

} // namespace

void ChatPanel::Start() {
    if (TavoSFS* lobby = TavoSFS::Current()) {
        lobby->OnPublicMessage.Subscribe(
            Watch(), [this](const Wire::User& user, const MatchColor& color, const std::string& message) {
                UpdateChatRoll(&user, color, message);
            });
    }
    // The limits are copied here once, so a later change of maxChatRollSize does not reach the
    // rolls. It must not be negative: the cast would make it a huge limit and nothing would be
    // trimmed.
    if (ChatRoll* roll = chatText.Get()) roll->maxSize = static_cast<std::size_t>(maxChatRollSize);
    if (ChatRoll* roll = logText.Get()) roll->maxSize = static_cast<std::size_t>(maxChatRollSize);
    // The badges start at scale zero instead of inactive, so ScaleBadge alone can make them
    // appear.
    for (auto* badge : {isYourTurnAlertPanel.Get(), notificationAlertRect.Get()}) {
        if (badge != nullptr) badge->localScale = {0, 0, 1};
    }
    if (Engine::View* cover = backdrop.Get()) cover->SetActive(false);
}

void ChatPanel::Update() {
    if (Engine::Input::EnterDown() && inputField && !inputField->text().empty()) OnClickSend();
}

void ChatPanel::OnClickSend() {
    Engine::InputField* field = inputField.Get();
    if (field == nullptr || field->text().empty()) return;
    // The sender's own line comes back with the server's public-message event, like everyone's.
    if (TavoSFS* lobby = TavoSFS::Current()) lobby->PublicMessageRequest(field->text());
    OnClickBtChat();
    // Cleared only after the request, which takes its text from the field.
    field->SetText("");
    LudaraAnalyticsManager::SendChatMessage();
}

void ChatPanel::UpdateChatRoll(const Wire::User* user, MatchColor color, const std::string& message) {
    ChatRoll* roll = chatText.Get();
    if (roll == nullptr) return;
    // A system line returns before the unread badge is raised. It also forgets the last sender, so
    // the next player message gets its name line again.
    if (user == nullptr || user->name.empty()) {
        roll->Append("[ " + message + " ]", kQuietLine);
        lastName.reset();
        return;
    }
    // An empty lastName differs from any name. Two messages from Ana give one name line; with a
    // system line between them they give two.
    if (user->name != lastName) roll->Append("> " + user->name + ":", ToEngine(color), true);
    roll->Append(message, Engine::Color::White());
    lastName = user->name;
    UpdateNotificationAlert(false);
}

void ChatPanel::UpdateLogRoll(const std::string& name, MatchColor /*color*/, const std::string& message) {
    ChatRoll* roll = logText.Get();
    if (roll == nullptr) return;
    roll->Append(name.empty() ? "[ " + message + " ]" : name + " " + message, kQuietLine);
}

void ChatPanel::ScaleBadge(const Engine::Weak<Engine::View>& badge, float scale) {
    if (Engine::View* view = badge.Get()) Engine::Tweens::Scale(*view, {scale, scale, 1}, kBadgeSeconds);
}

void ChatPanel::UpdateIsYourTurnAlert(bool isYourTurn) { ScaleBadge(isYourTurnAlertPanel, isYourTurn ? 1.0f : 0.0f); }

void ChatPanel::UpdateNotificationAlert(bool isUpToDate) {
    // Opening the panel clears the badge itself, so nothing needs to change here while it is open.
    if (isChatOpen) return;
    ScaleBadge(notificationAlertRect, isUpToDate ? 0.0f : 1.0f);
}

// The active tab is white with a navy label, the other one grey with a white label.
void ChatPanel::PaintTab(const Engine::Weak<Engine::View>& tab, const Engine::Weak<Engine::Text>& label, bool active) {
    if (Engine::View* background = tab.Get()) background->color = active ? enabledColor : disabledColor;
    if (Engine::Text* text = label.Get()) text->view().color = active ? kNavy : enabledColor;
}

bool ChatPanel::Sliding() const { return chatPanel && Engine::Tweens::IsTweening(*chatPanel.Get()); }

void ChatPanel::OnClickOpenPanel() {
    Engine::View* panel = chatPanel.Get();
    // The slides are relative moves: a second one started during the first would leave the panel
    // away from its resting place.
    if (panel == nullptr || Sliding() || isChatOpen) return;
    LudaraAnalyticsManager::ClickAbrirChat();
    if (Engine::View* cover = backdrop.Get()) cover->SetActive(true);
    ScaleBadge(notificationAlertRect, 0);
    isChatOpen = true;
    Engine::Tweens::AnchorPosX(*panel, -panel->RectSize().x, kSlideSeconds).SetRelative();
    if (Engine::InputField* field = inputField.Get()) field->ActivateInputField();
}

void ChatPanel::OnClickClosePanel() {
    Engine::View* panel = chatPanel.Get();
    if (panel == nullptr || Sliding() || !isChatOpen) return;
    // Cleared before the slide ends, so a message arriving meanwhile already raises the unread
    // badge.
    isChatOpen = false;
    ScaleBadge(notificationAlertRect, 0);
    if (Engine::InputField* field = inputField.Get()) field->DeactivateInputField();
    Engine::Tweens::AnchorPosX(*panel, panel->RectSize().x, kSlideSeconds).SetRelative().OnComplete([this] {
        if (Engine::View* cover = backdrop.Get()) cover->SetActive(false);
    });
}

void ChatPanel::OnClickBtChat() {
    if (!isChatActive) ShowTab(true);
}

void ChatPanel::OnClickBtLog() {
    if (isChatActive) ShowTab(false);
}

void ChatPanel::ShowTab(bool chat) {
    isChatActive = chat;
    PaintTab(buttonChat, labelChat, chat);
    PaintTab(buttonLog, labelLog, !chat);
    // Hiding a roll does not stop it from filling: lines are still appended while the other tab
    // shows.
    if (Engine::View* roll = chatRoll.Get()) roll->SetActive(chat);
    if (Engine::View* roll = logRoll.Get()) roll->SetActive(!chat);
}

} // namespace Tavo::Ludara
