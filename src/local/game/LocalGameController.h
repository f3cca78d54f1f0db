#pragma once
// The referee of a same-device match: it draws the cards of the deck, fills the hints of each
// round, judges the typed guesses, counts points, passes the turn seat by seat and ends the
// match, driving the same panels as an online match. One lives in each "GameLocal" scene and
// takes its match from the scene's Loader when the scene starts.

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
#include "match/records/CategoryType.h"

namespace Tavo::Ludara {

class InputFieldPanel;
class PlayerStrip;
class PopupRightAnswer;
class PopupWrongAnswer;
class Subheader;

class LocalGameController : public BaseGameController {
public:
    static constexpr const char* kSceneName = SceneNames::kGameLocal;
    static constexpr const char* kReturnScene = SceneNames::kChooseMode;
    static constexpr std::uint8_t kPointsToWinAlone = 1;
    static constexpr std::uint8_t kPointsToWin = 3;
    static constexpr float kAnswerSeconds = 3;
    static constexpr float kEndGameDelay = 4;
    static constexpr const char* kWinTitle = "PARABÉNS!";
    static constexpr const char* kWinMessage = "Você acertou.\nDeseja jogar novamente?";

    // Set in the scene.
    Engine::Weak<PopupRightAnswer> scriptPopupRightAnswer;
    Engine::Weak<PopupWrongAnswer> scriptPopupWrongAnswer;
    Engine::Weak<PlayerStrip> playerStrip;
    Engine::Weak<InputFieldPanel> inputFieldPanel;
    Engine::Weak<Subheader> subheader;
    Engine::Weak<Engine::View> canvasGame;
    Engine::Weak<Engine::View> canvasEndGame;
    Engine::Weak<Engine::View> btSkipTurn;

    std::shared_ptr<LocalGameState> localGameState;
    Card card;
    Deck deck;
    std::vector<int> avaiableCardsId;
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

    // The text without diacritical marks; case, spaces and punctuation kept.
    static std::string RemoveDiacritics(const std::string& text);
    // The card numbers of the deck, in deck order.
    static std::vector<int> AllCardIds(const Deck& deck);

protected:
    void Start() override;

private:
    bool TakeMatchFromLoader();
    void PlaceForOnePlayer();
    void FillHints();
    void OnRightAnswer(const std::string& answer);
    void OnWrongAnswer(const std::string& answer);
    void AfterWrongAnswer();
    void HideAnswerPopups();
    bool AnswerPopupShowing() const;
    void OfferReplay();
    void Replay();
    Engine::Routine EndOfMatch();
};

} // namespace Tavo::Ludara
