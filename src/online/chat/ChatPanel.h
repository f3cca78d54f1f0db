#pragma once
// The slide-in side panel of a room and of the match: the chat tab, where the room's players
// exchange public messages through the lobby, and the log tab, where the match controller writes
// what happens. It carries the your-turn badge and the unread badge of its open button. Every
// line shows its text as typed (see ChatRoll), so another player's words can never restyle it.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "engine/widgets/InputField.h"
#include "match/records/MatchColor.h"
#include "net/wire/Entities.h"
#include "online/chat/ChatRoll.h"

namespace Tavo::Ludara {

class ChatPanel : public Engine::Component {
public:
    static constexpr const char* kTemplateName = "ChatCanvas";
    static constexpr const char* kTag = "ChatCanvas";
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr float kBadgeSeconds = 0.3f;
    static constexpr Engine::Color disabledColor = Engine::Color::FromBytes(163, 157, 157);
    static constexpr Engine::Color enabledColor = Engine::Color::White();
    static constexpr Engine::Color kNavy = Engine::Color::FromBytes(0, 52, 82);

    int maxChatRollSize = 2000;
    Engine::Weak<Engine::InputField> inputField;
    Engine::Weak<ChatRoll> chatText;
    Engine::Weak<ChatRoll> logText;
    Engine::Weak<Engine::View> chatPanel;
    Engine::Weak<Engine::View> backdrop;
    Engine::Weak<Engine::View> isYourTurnAlertPanel;
    Engine::Weak<Engine::View> notificationAlertRect;
    Engine::Weak<Engine::View> buttonChat;
    Engine::Weak<Engine::Text> labelChat;
    Engine::Weak<Engine::View> buttonLog;
    Engine::Weak<Engine::Text> labelLog;
    Engine::Weak<Engine::View> chatRoll;
    Engine::Weak<Engine::View> logRoll;
    bool isChatOpen = false;
    bool isChatActive = true;
    std::optional<std::string> lastName;

    void OnClickSend();
    // A public message of the room; without a user (or a name) a system line of the controller.
    void UpdateChatRoll(const Wire::User* user, MatchColor color, const std::string& message);
    void UpdateLogRoll(const std::string& name, MatchColor color, const std::string& message);
    void UpdateIsYourTurnAlert(bool isYourTurn);
    void UpdateNotificationAlert(bool isUpToDate);
    void OnClickOpenPanel();
    void OnClickClosePanel();
    void OnClickBackdrop() { OnClickClosePanel(); }
    void OnClickBtChat();
    void OnClickBtLog();

protected:
    void Start() override;
    void Update() override;

private:
    bool Sliding() const;
    void ShowTab(bool chat);
    static void PaintTab(const Engine::Weak<Engine::View>& tab, const Engine::Weak<Engine::Text>& label, bool active);
    static void ScaleBadge(const Engine::Weak<Engine::View>& badge, float scale);
};

} // namespace Tavo::Ludara
