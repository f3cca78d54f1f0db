#pragma once
// The same-device match's referee and stage: the rules (judging, turn order, the series of cards,
// points to win) come from match/rules, shared with the server's referee; this controller applies
// them to the match state and stages the panels (hints, guess, strip, popups, scoreboard) with
// their waits. One lives in each "GameLocal" scene and takes its match from the scene's Loader.

#include <memory>
#include <string>
#include <vector>

#include "app/scenes/SceneNames.h"
#include "engine/core/View.h"
#include "engine/core/Weak.h"
#include "engine/routine/Routine.h"
#include "local/game/LocalGameState.h"
#include "local/records/Card.h"
#include "local/records/Deck.h"
#include "match/controller/BaseGameController.h"
#include "match/hints/HintsPanel.h"
#include "match/records/CategoryType.h"
#include "match/rules/CardSeries.h"

namespace Tavo::Ludara {

class InputFieldPanel;
class PlayerStrip;
class PopupNoWinner;
class PopupRightAnswer;
class PopupWrongAnswer;
class Subheader;

class LocalGameController : public BaseGameController {
public:
    static constexpr const char* kSceneName = SceneNames::kGameLocal;
    static constexpr const char* kReturnScene = SceneNames::kChooseMode;
    // NewTurnResponse's stand-in for the seat after the current one.
    static constexpr int kNextSeat = -1;
    static constexpr float kAnswerSeconds = 3;
    static constexpr float kEndGameDelay = 4;

    // Staging of the match panels. They come in with the hints panel's own show sequence, and the
    // strip a moment after them.
    static constexpr float kStripShownY = -183;
    static constexpr float kStripMoveSeconds = 0.4f;
    static constexpr float kStripShowDelay = HintsPanel::kShowDelay + 0.4f;
    static constexpr float kGuessShownY = -349;
    static constexpr float kGuessShownYAlone = -260;
    static constexpr float kGuessHiddenY = -625;
    static constexpr float kGuessShowSeconds = 0.7f;
    static constexpr float kViewerFadeInSeconds = 0.2f;
    static constexpr float kViewerGrowSeconds = 1;
    // Alone, the hint viewer and the hints panel move up into the player strip's room.
    static constexpr Engine::Vec3 kViewerAlone{0, -128, 0};
    static constexpr Engine::Vec3 kHintsAlone{232, 34, 0};
    static constexpr const char* kWinTitle = "PARABÉNS!";
    static constexpr const char* kWinMessage = "Você acertou.\nDeseja jogar novamente?";

    // Set in the scene.
    Engine::Weak<PopupRightAnswer> scriptPopupRightAnswer;
    Engine::Weak<PopupWrongAnswer> scriptPopupWrongAnswer;
    // Tells the card's answer when its hints ran out and nobody guessed it.
    Engine::Weak<PopupNoWinner> scriptPopupNoWinner;
    Engine::Weak<PlayerStrip> playerStrip;
    Engine::Weak<InputFieldPanel> inputFieldPanel;
    Engine::Weak<Subheader> subheader;
    Engine::Weak<Engine::View> canvasGame;
    Engine::Weak<Engine::View> canvasEndGame;
    Engine::Weak<Engine::View> btSkipTurn;
    // The notice shown in place of the match when the scene opens without one.
    Engine::Weak<Engine::View> panelNoMatch;

    std::shared_ptr<LocalGameState> localGameState;
    Card card;
    Deck deck;
    CardSeries cardSeries;
    int playerIdBlinkPoint = -1;
    bool isFirstRound = true;
    bool isGameOver = false;

    void HintRequest(std::uint8_t id) override;
    void GuessRequest(const std::string& guess) override;
    void NewRoundResponse(CategoryType category, bool isVip);
    void NewTurnResponse(int nextPlayerId);
    void ShuffleCard();
    void ShowGame();
    void HideGame();
    void AddPoints(Player& player, std::uint8_t points);

protected:
    void Start() override;

private:
    bool TakeMatchFromLoader();
    void ShowNoMatch();
    void PlaceForOnePlayer();
    void PlayNextCard();
    void FillHints();
    void OnRightAnswer(const std::string& answer);
    void OnWrongAnswer(const std::string& answer);
    void AfterWrongAnswer();
    void RevealAnswer();
    void HideAnswerPopups();
    bool AnswerPopupShowing() const;
    void OfferReplay();
    void Replay();
    Engine::Routine EndOfMatch();
};

} // namespace Tavo::Ludara
