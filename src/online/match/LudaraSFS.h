#pragma once
// The game's handler of the game zone: the match protocol on top of the lobby (TavoSFS). It sends
// the match requests to the match room and turns each match response into one call of the
// online match controller, keeping the match state in GameController's onlineGameState. While no
// match state exists only "gameStart" and "selfReconnect" are the match's; everything else, and
// every command it does not know, goes to the lobby. Wire names are in docs/protocol.md.

#include <string>

#include "match/records/CategoryType.h"
#include "net/lobby/TavoSFS.h"

namespace Tavo::Ludara {

class LudaraSFS : public TavoSFS {
public:
    static constexpr const char* kNoController = "Game Controller NULO!";
    // Seconds between rebuilding the match after a reconnect and handing it to the controller.
    static constexpr float kReconnectDelay = 0.5f;

    // The handler of the game zone, when the session exists and is this one.
    static LudaraSFS* Current();

    void HintRequest(std::uint8_t hintId);
    void GuessRequest(const std::string& guess);
    void RouletteClickRequest();
    void SpecialHintTargetRequest(int playerId);
    void SpecialHintConfirmRequest(int playerId);
    void CancelQuestionRequest();
    void ChooseCategoryRequest(CategoryType categoryType);
    void AnytimeGuessRequest();
    // The text travels only when given (the out-of-turn guess's field).
    void TypingRequest(const std::string& text = "");

    MatchColor GetColor(int id) const override;
    void OnEventResponse(Net::EventType type, const Wire::Object& data) override;
    void OnExtensionResponse(const std::string& cmd, const Wire::Object& obj) override;

protected:
    // The match's pictures go before the process's graphics do.
    void OnApplicationQuit() override;

private:
    void SendToRoom(const std::string& cmd, const Wire::Object& obj = {});
    int SelfTavoId() const;
    // True when the command was a match response, handled here.
    bool HandleMatchResponse(const std::string& cmd, const Wire::Object& obj);
    void OnGameStart(const Wire::Object& obj);
    void OnSelfReconnect(const Wire::Object& obj);
    bool IsLocalPlayerEvent(const Wire::Object& data) const;
    Engine::Routine NewRoundWhenControllerExists(Wire::Object obj);
    Engine::Routine SelfReconnectAfterDelay(bool isHardReconnect, CategoryType category, bool isVip);
};

} // namespace Tavo::Ludara
