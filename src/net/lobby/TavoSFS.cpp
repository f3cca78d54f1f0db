/*
 * Turns lobby calls into zone commands, and zone events back into menu screens, popups and the
 * three outgoing events. Several requests raise the shared waiting overlay, and the answers to
 * them (a login, a join, the player's own exit, a refusal) take it down. A successful Connection
 * leads to LoginToZone, the Login that follows shows the home screen, and a RoomJoin shows a
 * waiting screen. The user list is not kept here but read from the session's last joined room
 * whenever it is published.
 */
#include "net/lobby/TavoSFS.h"

#include "app/globals/Globals.h"
#include "app/mainmenu/MainMenuController.h"
#include "app/popups/PopupManager.h"
#include "app/popups/PopupMessage.h"
#include "app/scenes/SceneManager.h"
#include "app/waiting/WaitingOverlay.h"
#include "engine/math/Color.h"
#include "net/lobby/EnergyBalance.h"
#include "net/lobby/FriendsSFS.h"
#include "net/session/SFS.h"
#include "platform/core/Log.h"

namespace Tavo {
namespace {

using Ludara::Globals;
using Ludara::MainMenuController;
using Ludara::PopupManager;
using Ludara::PopupMessage;

// The controller of the loaded "MainMenu" scene, or null.
MainMenuController* Menu() { return MainMenuController::Instance.Get(); }

Ludara::WaitingOverlay& Overlay() { return Ludara::WaitingOverlay::Shared(); }

void ClosePopup() { PopupManager::instance().ClosePopup(false); }

// Null both when the popup does not open and when its view has no PopupMessage, so callers check
// once before Configure.
PopupMessage* OpenMessage() {
    Engine::View* popup = PopupManager::instance().OpenPopup(PopupMessage::kName);
    return popup != nullptr ? popup->GetComponent<PopupMessage>() : nullptr;
}

// A reverse search starting at 0 can match only at index 0, so the rest of the text is not
// scanned.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

} // namespace

// The cast also gives null for a handler of another class, so callers need a single null check.
TavoSFS* TavoSFS::Current() { return dynamic_cast<TavoSFS*>(SFS::Ludara.Get()); }

const Wire::Room* TavoSFS::LastJoinedRoom() const { return sfs ? sfs->LastJoinedRoom() : nullptr; }

// Returns a copy, so a caller's list does not change when people enter or leave the room later.
std::vector<Wire::User> TavoSFS::UserList() const {
    const Wire::Room* room = LastJoinedRoom();
    return room != nullptr ? room->users : std::vector<Wire::User>{};
}

bool TavoSFS::IsItMe(const Wire::User& user) const { return sfs && sfs->IsItMe(user); }

// Passes a null room. PlayPrivateRequest and KickPrivateRequest call Send themselves because they
// have to name the last joined room.
void TavoSFS::SendWithOverlay(const std::string& cmd, const Wire::Object* obj) {
    Overlay().ShowWaitingAnim("");
    Send(cmd, nullptr, obj);
}

void TavoSFS::PlayRankedRequest() { SendWithOverlay("playRanked"); }
void TavoSFS::CreatePrivateRequest() { SendWithOverlay("createPrivate"); }
void TavoSFS::ExitRoomRequest() { SendWithOverlay("exitRoom"); }
void TavoSFS::AbandonMatchRequest() { Send("abandon"); }

void TavoSFS::JoinPrivateRequest(const std::string& roomName) {
    const Wire::Object params{{"r", roomName}};
    SendWithOverlay("joinPrivate", &params);
    // A new attempt replaces the running timeout. With joins at 0 s and 3 s and the default of 5
    // s, the old routine would otherwise show the error at 5 s, while the second join may take
    // until 8 s.
    if (joinPrivateTimeout_) StopRoutine(joinPrivateTimeout_);
    joinPrivateTimeout_ = StartRoutine(JoinPrivateTimeoutAfter(joinPrivateTimeoutSeconds));
}

void TavoSFS::PlayPrivateRequest() {
    Overlay().ShowWaitingAnim("");
    Send("start", LastJoinedRoom());
}

void TavoSFS::KickPrivateRequest(int tavoId) {
    const Wire::Object params{{"p", tavoId}};
    Send("kick", LastJoinedRoom(), &params);
}

void TavoSFS::AcceptReconnect(const std::string& roomName) {
    const Wire::Object params{{"r", roomName}};
    SendWithOverlay("acceptReconnect", &params);
}

void TavoSFS::DeclineReconnect(const std::string& roomName) {
    const Wire::Object params{{"r", roomName}};
    Send("declineReconnect", nullptr, &params);
}

void TavoSFS::PublicMessageRequest(const std::string& message) {
    const Wire::Room* room = LastJoinedRoom();
    if (sfs && room != nullptr) sfs->SendPublicMessage(room->id, message);
}

void TavoSFS::SetAvatar(const std::string& avatar) {
    if (sfs) sfs->SetUserVariables(Wire::Object{{"avatar", avatar}});
}

Engine::Routine TavoSFS::JoinPrivateTimeoutAfter(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    // The routine is about to end, so its handle is cleared first; otherwise a later join would
    // try to stop a routine that has already finished.
    joinPrivateTimeout_ = {};
    JoinPrivateTimeout();
}

void TavoSFS::JoinPrivateTimeout() {
    Overlay().HideWaitingAnim();
    if (PopupMessage* message = OpenMessage()) message->Configure(kJoinErrorTitle, kJoinError, ClosePopup);
}

void TavoSFS::OnEventResponse(Net::EventType type, const Wire::Object& data) {
    // Only LoginError, ConnectionLost and the default case reach SFSManager; the other events end
    // in this class.
    switch (type) {
    case Net::EventType::LoginError:
        SFSManager::OnEventResponse(type, data);
        // Comes last, after the base class has seen the error: nothing in this method touches the
        // object once the session is being left.
        SFS::DisconnectAndGoToLogin();
        return;
    case Net::EventType::ConnectionLost:
        Overlay().ShowWaitingAnim(kReconnecting);
        SFSManager::OnEventResponse(type, data);
        return;
    case Net::EventType::Connection:
        // A missing "success" counts as a failed connection, and no login is sent.
        if (!data.GetBool("success").value_or(false)) {
            Platform::Log::Info(Platform::Log::TaggedLine("TavoSFS.OnEventResponse", "Connection Failed"));
            return;
        }
        Platform::Log::Info(Platform::Log::TaggedLine("TavoSFS.OnEventResponse", "Successfully Connected"));
        LoginToZone();
        return;
    case Net::EventType::Login: OnLogin(); return;
    case Net::EventType::RoomJoin: OnRoomJoin(data); return;
    case Net::EventType::UserEnterRoom: RaiseUserList(); return;
    case Net::EventType::UserExitRoom: OnUserExitRoom(data); return;
    case Net::EventType::UserVariablesUpdate: OnUserVariables(data); return;
    case Net::EventType::PublicMessage: OnPublic(data); return;
    default: SFSManager::OnEventResponse(type, data);
    }
}

void TavoSFS::LoginToZone() {
    if (!sfs || !settings) return;
    sfs->Login(Globals::playerNickname, "", settings->ZoneName, Wire::Object{{"Token", Globals::playerToken}});
}

void TavoSFS::OnLogin() {
    Overlay().HideWaitingAnim();
    if (MainMenuController* menu = Menu()) menu->ChangeScreen(MainMenuController::kHomeScreen);
    // A new login starts outside any room; without this, a flag set before a lost connection would
    // survive the reconnect.
    TellFriendsInRoom(false);
}

void TavoSFS::OnRoomJoin(const Wire::Object& data) {
    Overlay().HideWaitingAnim();
    // Stopped before the menu is looked up, so the error popup cannot follow a successful join
    // even when no menu is loaded.
    if (joinPrivateTimeout_) StopRoutine(joinPrivateTimeout_);
    joinPrivateTimeout_ = {};
    MainMenuController* menu = Menu();
    if (menu == nullptr) return;
    const auto room = data.GetObject("room");
    // A missing room or name becomes an empty text, which matches neither prefix: the error is
    // logged, the screen stays, and the list and the in-room flag are still updated.
    const std::string name = room ? room->GetString("name").value_or("") : std::string();
    if (StartsWith(name, kRankedPrefix)) {
        menu->ChangeScreen("ScreenRoom");
    } else if (StartsWith(name, kPrivatePrefix)) {
        menu->ChangeScreen("ScreenRoomFriends");
    } else {
        Platform::Log::Error("!!! ERRO !!! TavoSFS - OnEventResponse: nome da sala não começa com R_ ou P_");
    }
    RaiseUserList();
    TellFriendsInRoom(true);
}

void TavoSFS::OnUserExitRoom(const Wire::Object& data) {
    const auto user = data.GetObject("user");
    const auto leaver = user ? Wire::User::FromObject(*user) : std::nullopt;
    // An event without a readable user counts as someone else's exit, so malformed data refreshes
    // the list but cannot send the player back to the home screen.
    if (!leaver || !IsItMe(*leaver)) {
        RaiseUserList();
        return;
    }
    TellFriendsInRoom(false);
    Overlay().HideWaitingAnim();
    // A loaded menu only has to switch screens; from any other scene the menu scene itself must be
    // loaded.
    if (MainMenuController* menu = Menu()) {
        menu->ChangeScreen(MainMenuController::kHomeScreen);
    } else {
        SceneManager::instance().ChangeScene("MainMenu", true);
    }
    Engine::Runtime& runtime = Engine::Runtime::Current();
    // The chat and the avatar layer's tint would otherwise outlast the room. Either view may be
    // absent.
    if (Engine::View* chat = runtime.FindWithTag("ChatCanvas")) runtime.Destroy(*chat);
    if (Engine::View* layer = runtime.Find("AvatarTopLayer")) layer->color = Engine::Color::White();
}

void TavoSFS::OnUserVariables(const Wire::Object& data) {
    const auto user = data.GetObject("user");
    const auto vars = user ? user->GetObject("vars") : std::nullopt;
    const auto coins = vars ? vars->GetLong("coins") : std::nullopt;
    if (!coins) return;
    // The same coins may arrive again when another variable changed. With the flag set, a cost of
    // 10 and 100 from the server, the first update shows 90 and a repeat leaves it at 90 instead
    // of taking the cost twice.
    Globals::SetPlayerCoins(BalanceAfterServerCoins(Globals::playerCoins(), Globals::gameQuickplayCost,
                                                    Globals::hasTakenCoinsFalsely, Platform::Json::Decimal(*coins)));
}

void TavoSFS::OnPublic(const Wire::Object& data) {
    const auto sender = data.GetObject("sender");
    const auto user = sender ? Wire::User::FromObject(*sender) : std::nullopt;
    if (!user) return;
    // A sender without "color" gets colour 0 and a missing text is passed on as empty; only an
    // unreadable sender drops the message.
    const int colour = user->vars.GetInt("color").value_or(0);
    OnPublicMessage.Invoke(*user, GetColor(colour), data.GetString("message").value_or(""));
}

void TavoSFS::OnExtensionResponse(const std::string& cmd, const Wire::Object& obj) {
    if (cmd == "cdu") {
        // Listeners get -1 when the command carries no "cd".
        OnCountdownUpdate.Invoke(obj.GetInt("cd").value_or(-1));
    } else if (cmd == "canReconnect") {
        const std::string roomName = obj.GetString("roomName").value_or("");
        LogEvent("canReconnect: " + roomName);
        OfferReconnect(roomName);
    } else if (cmd == "cantReconnect") {
        ReportCantReconnect();
    } else if (cmd == "errorJoinRoom") {
        Overlay().HideWaitingAnim();
        if (MainMenuController* menu = Menu()) menu->ShowPopupMessageRoomEnterError();
    } else {
        SFSManager::OnExtensionResponse(cmd, obj);
    }
}

void TavoSFS::OfferReconnect(const std::string& roomName) {
    PopupMessage* message = OpenMessage();
    if (message == nullptr) return;
    // The popup may outlive this handler, so its buttons hold a weak reference and their own copy
    // of the room name. If the handler is gone, a click just closes the popup.
    Engine::Weak<TavoSFS> self(this);
    message->Configure(
        kReconnectTitle, kReconnectOffer,
        [self, roomName] {
            if (TavoSFS* lobby = self.Get()) lobby->AcceptReconnect(roomName);
            ClosePopup();
        },
        [self, roomName] {
            if (TavoSFS* lobby = self.Get()) lobby->DeclineReconnect(roomName);
            ClosePopup();
        });
}

void TavoSFS::ReportCantReconnect() {
    Overlay().HideWaitingAnim();
    if (PopupMessage* message = OpenMessage()) message->Configure(kReconnectTitle, kCantReconnect, ClosePopup);
}

void TavoSFS::RaiseUserList() { OnRoomUserListUpdate.Invoke(UserList()); }

void TavoSFS::TellFriendsInRoom(bool inRoom) {
    // Does nothing when the friends zone has no handler or one of another class.
    if (auto* friends = dynamic_cast<FriendsSFS*>(SFS::Friends.Get())) friends->SetInGameRequest(inRoom);
}

} // namespace Tavo
