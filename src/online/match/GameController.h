#pragma once
// The stage of an online match (scene "Game"). It decides nothing: every change arrives as a
// server response that LudaraSFS turns into one call here, and every player action goes back to
// the server as a request. Its work is to keep the match state in step and to move the panels:
// hints and viewer, guess panel, player strip, answer popups, the turn clock, the subheader, and
// the scoreboard at the end, for which it is also the scoreboard's way to the servers.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/SceneNames.h"
#include "engine/core/View.h"
#include "engine/core/Weak.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "match/controller/BaseGameController.h"
#include "match/endgame/EndGameOnline.h"
#include "match/records/CategoryType.h"
#include "match/records/Hint.h"
#include "match/records/PowerUpType.h"
#include "online/cards/OnlineRequests.h"
#include "online/match/GameState.h"

namespace Tavo::Ludara {

class ChatPanel;
class InputFieldPanel;
class PlayerStrip;
class PopUpDicaEspecial;
class PopupGuessAnytime;
class PopupPowerUp;
class PowerUpPanel;
class PopupRightAnswer;
class PopupWrongAnswer;
class Subheader;

class GameController : public BaseGameController, public EndGameOnline, public OnlineRequests {
public:
    static constexpr const char* kSceneName = SceneNames::kGame;
    static constexpr const char* kRouletteTag = "RoletaCanvas";

    // Off-screen places when the scene opens, and where ShowGame and HideGame move the panels.
    static constexpr Engine::Vec3 kTimerStart{0, 613, 0};
    static constexpr Engine::Vec3 kGuessStart{47, -644, 0};
    static constexpr float kStripShownY = -183;
    static constexpr float kStripSeconds = 0.4f;
    static constexpr float kStripShowDelay = 4.4f;
    static constexpr float kPanelsShowDelay = 4;
    static constexpr float kGuessShownY = -296;
    static constexpr float kGuessHiddenY = -644;
    static constexpr float kGuessShowSeconds = 0.7f;
    static constexpr float kViewerGrowSeconds = 1;
    static constexpr float kViewerFadeInSeconds = 0.2f;
    static constexpr float kTimerShownY = 174;
    static constexpr float kTimerHiddenY = 613;
    static constexpr float kTimerShowSeconds = 1;
    static constexpr float kTimerHideSeconds = 0.5f;
    static constexpr float kEndGameDelay = 1.5f;
    static constexpr float kCancelQuestionDelay = 2;
    static constexpr float kReconnectPointsDelay = 1;
    static constexpr float kPowerUpShownY = -489;
    static constexpr float kPowerUpHiddenY = -680;
    static constexpr float kPowerUpShowSeconds = 0.7f;
    static constexpr float kPopupPowerUpSeconds = 3;

    // The controller of the loaded "Game" scene; empty otherwise.
    static inline Engine::Weak<GameController> Instance;
    static const std::shared_ptr<GameState>& onlineGameState() { return onlineGameState_; }
    // Also hands the state to the controller of the loaded scene, if there is one.
    static void SetOnlineGameState(std::shared_ptr<GameState> state);

    // Set in the scene template.
    Engine::Weak<PlayerStrip> playerStrip;
    Engine::Weak<InputFieldPanel> inputFieldPanel;
    Engine::Weak<Subheader> subheader;
    Engine::Weak<PopupRightAnswer> scriptPopupRightAnswer;
    Engine::Weak<PopupWrongAnswer> scriptPopupWrongAnswer;
    Engine::Weak<PowerUpPanel> powerUpPanel;
    Engine::Weak<PopupPowerUp> scriptPopupPowerUp;
    Engine::Weak<PopUpDicaEspecial> scriptPopupDicaEspecial;
    Engine::Weak<PopupGuessAnytime> scriptPopupGuessAnytime;
    Engine::Weak<ChatPanel> chatPanel;
    Engine::Weak<Engine::View> bgTimer;
    Engine::Weak<Engine::Text> timerText;
    Engine::Weak<Engine::View> canvasGame;
    Engine::Weak<Engine::View> canvasEndGame;
    // The match screen's input group: BlockScreen turns its ray blocking off.
    Engine::Weak<Engine::View> canvasGroup;

    // The last special hint opened in this match.
    std::optional<Hint> hintSpecialSelected;
    // A player whose new point is still to be shown on the strip; -1 for none.
    int playerIdBlinkPoint = -1;
    bool hasCountdownStarted = false;

    // "m:ss" for whole seconds left: 75 is "1:15", 9 is "0:09"; nothing below 0.
    static std::string ClockText(int seconds);

    // Requests, each forwarded to the game zone's handler.
    void HintRequest(std::uint8_t id) override;
    void GuessRequest(const std::string& guess) override;
    void RouletteClickRequest() override;
    void SpecialHintTargetRequest(int targetPlayerId) override;
    void SpecialHintConfirmRequest(int targetPlayerId) override;
    void CancelQuestionRequest() override;
    void ChooseCategoryRequest(CategoryType categoryType) override;
    void AnytimeGuessRequest() override;
    void TypingRequest(const std::string& text = "") override;

    // Responses of the turn and round flow.
    void CountdownUpdateResponse(int cd);
    void HintResponse(const Hint& hint, PowerUpType powerupType, int specialHintTargetId);
    void CorrectGuessResponse(const std::string& guess, std::uint8_t points);
    void WrongGuessResponse(const std::string& guess);
    void NewTurnResponse(int nextPlayerId);
    void NewRoundResponse(int nextPlayerId, CategoryType category, bool isVip, const std::vector<int>& powerUps);
    void TypingResponse(const std::string& text);
    // Null scores: the match ended without them.
    void GameOverResponse(const std::map<int, int>* scores);
    void PlayerDisconnectedResponse(int disconnectedPlayerId);
    void OtherReconnectResponse(int reconnectedPlayerId);
    void SelfReconnectResponse(bool isHardReconnect, CategoryType category, bool isVip);

    // Responses about power-up cards (GameControllerCards.cpp).
    void RoulletteClickResponse(PowerUpType powerUpType);
    void SpecialHintTargetResponse(int targetPlayerId);
    void SpecialHintConfirmResponse(int targetPlayerId, PowerUpType powerUpType);
    void CancelQuestionResponse(int playerId);
    void ChooseCategoryResponse(CategoryType categoryType, int playerId);
    void AnytimeGuessResponse(int playerId);
    void PowerUpErrorResponse();
    // Announces a card use; the screen stays blocked until the next turn.
    void ShowPopupPowerUp(const Player& player, const std::string& powerUpName, PowerUpType powerUp);

    // Staging.
    void ShowPopupCorrectAnswer(const std::string& answer, const std::shared_ptr<Player>& player);
    void ShowPopupWrongAnswer(const std::string& answer, const std::shared_ptr<Player>& player);
    void BlockScreen(bool block);
    // Brings the panels in after their delays; `forced` puts everything in place at once.
    void ShowGame(bool forced);
    void HideGame();
    void AddPoints(Player& p, std::uint8_t points);

    // The scoreboard's way to the servers.
    int LocalPlayerId() const override;
    int LocalUserId() const override;
    std::string RoomName() const override;
    void ExitRoom() override;
    void SendPlayerRatings(const std::vector<RatingModel>& ratings) override;
    void PlayRankedRequest() override;
    void OpenProfile(int idTavo) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    GameState* State() const { return onlineGameState_.get(); }
    bool IsMyTurn() const { return State() != nullptr && State()->IsMyTurn(); }
    void RoundStart(int nextPlayerId, CategoryType category, bool isVip);
    void HideAnswerPopups();
    void CloseViewerAndSelection();
    void SetInputsForTurn();
    // The power-up panel's counts of the local player's cards.
    void RefreshCardDisplays();
    // The opener's own card change, then the special-hint popup for everyone.
    void OnSpecialHint(const Hint& hint, PowerUpType powerupType, int specialHintTargetId);
    // The roulette between two rounds, which starts the round when it ends.
    void StartRoulette(PowerUpType prize, std::function<void()> roundStart);
    void HideSpecialHint();
    void HideGuessAnytime();
    // A chat line without a sender about a player ("ANA desconectou").
    void ChatNotice(const Player& player, const std::string& text) const;
    Engine::Routine HidePopupPowerUpAfter(float seconds);
    // A match event of a player, for the log of the match.
    void LogLine(const Player& player, const std::string& text) const;
    void BindGuessPanel();
    Engine::Routine EndOfMatch();
    Engine::Routine ReconnectPoints();

    static inline std::shared_ptr<GameState> onlineGameState_;
    int clockSeconds_ = 0;
};

} // namespace Tavo::Ludara
