/*
 * Translates between the server's short commands and the online match. Requests are packed into
 * small objects and sent to the last joined room. Responses are first checked for a reconnect or a
 * match start, which build a new GameState, then tried as match commands, and otherwise passed on
 * to the lobby. Whether a GameState exists decides which of these paths is open, so it is set
 * before the scene is changed and dropped on joining a room, on the local player's exit and on
 * quitting. Responses that must not be lost while the scene loads wait in routines until the
 * controller exists.
 */
#include "online/match/LudaraSFS.h"

#include <vector>

#include "app/mainmenu/MainMenuController.h"
#include "app/scenes/SceneManager.h"
#include "app/waiting/WaitingOverlay.h"
#include "match/records/LudaraColor.h"
#include "net/session/SFS.h"
#include "online/match/GameController.h"
#include "online/match/MatchResponses.h"
#include "platform/core/Log.h"

namespace Tavo::Ludara {
namespace {

GameController* Controller() { return GameController::Instance.Get(); }

// Tests the state, not the controller: between a match start and the end of the scene's loading
// there is a match but no controller yet.
bool HasMatch() { return GameController::onlineGameState() != nullptr; }

// A response without a category counts as Person.
CategoryType CategoryOf(std::optional<std::uint8_t> value) {
    return static_cast<CategoryType>(value.value_or(static_cast<std::uint8_t>(CategoryType::Person)));
}

// Opened hints of a reconnect, into their slots; a number outside the card is dropped.
void RestoreHints(GameState& state, const std::vector<Wire::Object>& hints) {
    for (const Wire::Object& each : hints) {
        // The number has to be checked before HintOf reads the object, because HintOf turns a
        // missing number into 0 and the hint would land in the first slot.
        if (!each.GetByte("id") || *each.GetByte("id") >= state.hints.size()) continue;
        const Hint hint = MatchResponses::HintOf(each);
        state.hints[hint.id] = hint;
    }
}

} // namespace

// The cast gives null both when there is no handler and when it is of another type, so callers
// need a null test.
LudaraSFS* LudaraSFS::Current() { return dynamic_cast<LudaraSFS*>(SFS::Ludara.Get()); }

MatchColor LudaraSFS::GetColor(int id) const {
    const TavoColor* named = LudaraColor::Get(id);
    // A number outside the table (a newer server's) draws white rather than nothing.
    return named != nullptr ? named->color : MatchColor{};
}

void LudaraSFS::SendToRoom(const std::string& cmd, const Wire::Object& obj) { Send(cmd, LastJoinedRoom(), &obj); }

void LudaraSFS::HintRequest(std::uint8_t hintId) { SendToRoom("h", Wire::Object{{"h", hintId}}); }
void LudaraSFS::GuessRequest(const std::string& guess) { SendToRoom("g", Wire::Object{{"g", guess}}); }
void LudaraSFS::RouletteClickRequest() { SendToRoom("rc"); }
void LudaraSFS::SpecialHintTargetRequest(int playerId) { SendToRoom("sht", Wire::Object{{"p", playerId}}); }
void LudaraSFS::SpecialHintConfirmRequest(int playerId) { SendToRoom("shc", Wire::Object{{"p", playerId}}); }
void LudaraSFS::CancelQuestionRequest() { SendToRoom("cq"); }
void LudaraSFS::AnytimeGuessRequest() { SendToRoom("ag"); }

void LudaraSFS::ChooseCategoryRequest(CategoryType categoryType) {
    SendToRoom("cc", Wire::Object{{"c", static_cast<std::uint8_t>(categoryType)}});
}

void LudaraSFS::TypingRequest(const std::string& text) {
    // An empty text is sent as an object without "t"; the receiving row for "ty" reads a missing
    // "t" back as empty text.
    SendToRoom("ty", text.empty() ? Wire::Object{} : Wire::Object{{"t", text}});
}

// Gives 0 when there is no session, no own user or no "idTavo" variable; the match then looks for
// its local player under number 0.
int LudaraSFS::SelfTavoId() const {
    const Wire::User* self = sfs ? sfs->MySelf() : nullptr;
    return self != nullptr ? self->vars.GetInt("idTavo").value_or(0) : 0;
}

void LudaraSFS::OnApplicationQuit() {
    GameController::SetOnlineGameState(nullptr);
    TavoSFS::OnApplicationQuit();
}

void LudaraSFS::OnEventResponse(Net::EventType type, const Wire::Object& data) {
    // The lobby handles the join first, then any old match is dropped. A state left over here
    // would keep the next "gameStart" from building a new match, since that command is taken only
    // while no match exists.
    if (type == Net::EventType::RoomJoin) {
        TavoSFS::OnEventResponse(type, data);
        GameController::SetOnlineGameState(nullptr);
        return;
    }
    // Only the local player's own exit ends the match here; when someone else leaves, the state
    // stays and the event just goes on to the lobby.
    if (type == Net::EventType::UserExitRoom && IsLocalPlayerEvent(data)) {
        WaitingOverlay::Shared().HideWaitingAnim();
        GameController::SetOnlineGameState(nullptr);
    }
    TavoSFS::OnEventResponse(type, data);
}

// An event with a missing or unreadable user counts as someone else's, so it does not drop the
// match.
bool LudaraSFS::IsLocalPlayerEvent(const Wire::Object& data) const {
    const auto user = data.GetObject("user");
    const auto leaver = user ? Wire::User::FromObject(*user) : std::nullopt;
    return leaver && IsItMe(*leaver);
}

void LudaraSFS::OnExtensionResponse(const std::string& cmd, const Wire::Object& obj) {
    // Taken before the test for a match, because the rebuilt state replaces whatever state there
    // is, including none.
    if (cmd == "selfReconnect") {
        OnSelfReconnect(obj);
        return;
    }
    if (cmd == "gameStart" && !HasMatch()) {
        OnGameStart(obj);
        return;
    }
    if (HasMatch() && HandleMatchResponse(cmd, obj)) return;
    TavoSFS::OnExtensionResponse(cmd, obj);
}

// The countdown also reaches the lobby, so it returns false after updating the clock.
bool LudaraSFS::HandleMatchResponse(const std::string& cmd, const Wire::Object& obj) {
    GameController* controller = Controller();
    if (cmd == "cdu") {
        if (controller != nullptr) controller->CountdownUpdateResponse(obj.GetInt("cd").value_or(0));
        return false;
    }
    // Handled ahead of the table lookup, which drops responses while there is no controller. The
    // routine gets its own copy of the object, as it may still be waiting after this call has
    // returned.
    if (cmd == "nr") {
        StartRoutine(NewRoundWhenControllerExists(obj));
        return true;
    }
    if (cmd == "canReconnect") {
        AcceptReconnect(obj.GetString("roomName").value_or(""));
        return true;
    }
    // The lookup comes before the controller test so that a command the table does not know still
    // reaches the lobby between scenes. A known one, such as "h", is logged and dropped then, and
    // counts as handled.
    const MatchResponses::Handler* handler = MatchResponses::Find(cmd);
    if (handler == nullptr) return false;
    // A response between scenes has no stage to go to; the state is rebuilt by a reconnect.
    if (controller == nullptr) {
        Platform::Log::Tagged("LudaraSFS.OnExtensionResponse", cmd + ": " + kNoController);
        return true;
    }
    (*handler)(*controller, obj);
    return true;
}

void LudaraSFS::OnGameStart(const Wire::Object& obj) {
    const std::vector<int> order = obj.GetIntArray("po").value_or(std::vector<int>{});
    // The state has to be in place before the scene change: an "nr" that arrives during loading is
    // taken as a match response only if a match exists. Without "po" the order is empty and nobody
    // is seated.
    GameController::SetOnlineGameState(
        std::make_shared<GameState>(UserList(), SelfTavoId(), obj.GetByte("maxpts").value_or(0), order));
    SceneManager::instance().ChangeScene(GameController::kSceneName, true);
}

// The first "nr" of a match arrives while the scene "Game" is still loading.
Engine::Routine LudaraSFS::NewRoundWhenControllerExists(Wire::Object obj) {
    // Looks again once per frame and hands over the round as soon as the controller appears; the
    // response is kept, not dropped, however long the loading takes.
    while (Controller() == nullptr) {
        Platform::Log::Info(kNoController);
        co_await Engine::NextFrame{};
    }
    Controller()->NewRoundResponse(obj.GetInt("np").value_or(0), CategoryOf(obj.GetByte("categ")),
                                   obj.GetBool("isvip").value_or(false), obj.GetIntArray("cards").value_or(std::vector<int>{}));
}

void LudaraSFS::OnSelfReconnect(const Wire::Object& obj) {
    auto state = std::make_shared<GameState>(obj.GetObjectArray("p").value_or(std::vector<Wire::Object>{}), SelfTavoId(),
                                             obj.GetByte("maxpts").value_or(0));
    RestoreHints(*state, obj.GetObjectArray("h").value_or(std::vector<Wire::Object>{}));
    // The three card counts are read from the top level of the response and belong to the local
    // player alone, so they are skipped when that player is not among those rebuilt.
    if (state->thisPlayer) {
        state->thisPlayer->cancelQuestionCardCount = obj.GetByte("cq").value_or(0);
        state->thisPlayer->chooseCategoryCardCount = obj.GetByte("cc").value_or(0);
        state->thisPlayer->anytimeGuessCardCount = obj.GetByte("ag").value_or(0);
    }
    state->currentPlayer = state->GetPlayer(obj.GetInt("cp").value_or(0));
    state->anytimeGuessPlayer = state->GetPlayer(obj.GetInt("agp").value_or(0));
    // The match is already under way, so the next new round must not skip the roulette as a first
    // round would.
    state->isFirstTurn = false;
    const CategoryType category = CategoryOf(obj.GetByte("categ"));
    const bool isVip = obj.GetBool("isvip").value_or(false);
    // The state is moved away here and the local pointer is empty afterwards; whatever the code
    // below needs has to be read before this line.
    GameController::SetOnlineGameState(std::move(state));

    // A live main menu controller means the player came back through the menu, so the scene "Game"
    // has to be loaded. Otherwise the scene is left as it is and only the state is replaced.
    const bool isHardReconnect = MainMenuController::Instance.Get() != nullptr;
    if (isHardReconnect) SceneManager::instance().ChangeScene(GameController::kSceneName, true);
    StartRoutine(SelfReconnectAfterDelay(isHardReconnect, category, isVip));
}

// Waits for the controller as well as the delay: a hard reconnect's scene may still be loading.
Engine::Routine LudaraSFS::SelfReconnectAfterDelay(bool isHardReconnect, CategoryType category, bool isVip) {
    co_await Engine::WaitForSeconds(kReconnectDelay);
    while (Controller() == nullptr) {
        Platform::Log::Info(kNoController);
        co_await Engine::NextFrame{};
    }
    Controller()->SelfReconnectResponse(isHardReconnect, category, isVip);
}

} // namespace Tavo::Ludara
