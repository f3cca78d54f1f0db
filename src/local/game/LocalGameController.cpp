#include "local/game/LocalGameController.h"

#include <algorithm>
#include <utility>

#include "app/audio/Audio.h"
#include "app/popups/PopupManager.h"
#include "app/popups/PopupMessage.h"
#include "app/scenes/SceneManager.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "local/game/Loader.h"
#include "local/game/LocalMatchRandom.h"
#include "match/answer/PopupNoWinner.h"
#include "match/answer/PopupRightAnswer.h"
#include "match/answer/PopupWrongAnswer.h"
#include "match/endgame/PlacarEndGame.h"
#include "match/guess/InputFieldPanel.h"
#include "match/header/Subheader.h"
#include "match/hints/HintViewerPanel.h"
#include "match/hints/HintsPanel.h"
#include "match/players/PlayerStrip.h"
#include "match/rules/GuessJudge.h"
#include "match/rules/MatchPoints.h"
#include "match/rules/TurnOrder.h"
#include "match/scene/MatchSceneParts.h"
#include "platform/core/Log.h"

namespace Tavo::Ludara {
namespace {

using Engine::Ease;
namespace Tweens = Engine::Tweens;

constexpr const char* kLogTag = "LocalGameController";

void LogError(const std::string& message) { Platform::Log::Error(Platform::Log::TaggedLine(kLogTag, message)); }

template <typename Component>
Engine::View* ViewOf(const Engine::Weak<Component>& component) {
    return component ? &component->view() : nullptr;
}

std::vector<int> AllCardIds(const Deck& deck) {
    std::vector<int> ids;
    ids.reserve(deck.cards.size());
    for (const Card& each : deck.cards) ids.push_back(each.id);
    return ids;
}

} // namespace

void LocalGameController::Start() {
    if (!TakeMatchFromLoader()) {
        ShowNoMatch();
        return;
    }
    isSinglePlayer = localGameState->players.size() == 1;
    gameState->maxPoints = MatchPoints::PointsToWin(localGameState->players.size());
    if (isSinglePlayer) {
        if (btSkipTurn) btSkipTurn->SetActive(false);
        PlaceForOnePlayer();
    }
    PlayNextCard();
}

// A scene opened without a prepared match (or with a match nobody could play) plays nothing.
bool LocalGameController::TakeMatchFromLoader() {
    Loader* loader = runtime().FindObjectOfType<Loader>();
    if (loader == nullptr || !loader->gameState) {
        LogError("no match was prepared for this scene");
        return false;
    }
    localGameState = loader->gameState;
    std::vector<int> cardsLeft = std::move(loader->avaiableCardsId);
    Engine::Destroy(loader->view());
    if (localGameState->players.empty() || localGameState->deck.cards.empty()) {
        LogError("a match needs at least one player and a deck with cards");
        localGameState.reset();
        return false;
    }
    gameState = localGameState;
    deck = localGameState->deck;
    cardSeries = CardSeries(AllCardIds(deck), std::move(cardsLeft));
    return true;
}

void LocalGameController::ShowNoMatch() {
    if (canvasGame) canvasGame->SetActive(false);
    if (panelNoMatch) panelNoMatch->SetActive(true);
}

void LocalGameController::PlaceForOnePlayer() {
    if (hintViewerPanel) hintViewerPanel->view().SetLocalPosition(kViewerAlone);
    if (hintsPanel) hintsPanel->view().SetLocalPosition(kHintsAlone);
}

void LocalGameController::ShuffleCard() {
    const std::optional<int> id = cardSeries.Draw(LocalMatchRandom::Shared());
    if (!id) return;
    // The series draws only numbers of this deck.
    card = *std::find_if(deck.cards.begin(), deck.cards.end(), [&](const Card& each) { return each.id == *id; });
}

void LocalGameController::PlayNextCard() {
    ShuffleCard();
    NewRoundResponse(static_cast<CategoryType>(card.categoryId), false);
}

void LocalGameController::FillHints() {
    if (card.hints.size() > BaseGameState::kHintSlots) {
        LogError("card " + std::to_string(card.id) + " has more hints than the panel shows; the first " +
                 std::to_string(BaseGameState::kHintSlots) + " are played");
    }
    gameState->hints.clear();
    for (std::size_t k = 0; k < BaseGameState::kHintSlots; ++k) {
        const bool onCard = k < card.hints.size();
        gameState->hints.emplace_back(Hint(static_cast<std::uint8_t>(k), onCard ? card.hints[k] : "", HintType::Normal));
        if (hintsPanel) {
            hintsPanel->UpdateClue(static_cast<int>(k), onCard ? HintsPanel::ClueStatus::Requestable : HintsPanel::ClueStatus::Disabled);
        }
    }
}

void LocalGameController::NewRoundResponse(CategoryType category, bool isVip) {
    if (isGameOver || !gameState) return;
    FillHints();
    if (subheader) subheader->UpdateSubheader(category, isVip, false);
    if (!isFirstRound) {
        NewTurnResponse(kNextSeat);
        return;
    }
    gameState->currentPlayer = gameState->GetPlayer(TurnOrder::FirstSeat(LocalMatchRandom::Shared(), gameState->players.size()));
    gameState->thisPlayer = gameState->currentPlayer;
    ShowGame();
    if (!isSinglePlayer && playerStrip) playerStrip->StripAnim(gameState->thisPlayer->idTavo);
    if (inputFieldPanel) inputFieldPanel->UpdateInputStatus(InputFieldPanel::InputStatusType::Enabled);
    isFirstRound = false;
}

void LocalGameController::NewTurnResponse(int nextPlayerId) {
    if (isGameOver || !gameState) return;
    if (nextPlayerId == kNextSeat) nextPlayerId = TurnOrder::NextSeat(gameState->currentPlayer->idTavo, gameState->players.size());
    gameState->NextTurn(nextPlayerId);
    gameState->thisPlayer = gameState->currentPlayer;
    HideAnswerPopups();
    if (!isSinglePlayer && playerStrip) playerStrip->StripAnim(gameState->currentPlayer->idTavo);
    if (hintViewerPanel) hintViewerPanel->HideCluePanel();
    if (hintsPanel) hintsPanel->indexSelectedClue = -1;
    if (inputFieldPanel) inputFieldPanel->UpdateInputStatus(InputFieldPanel::InputStatusType::Enabled);
    if (hintsPanel) hintsPanel->UpdateNullHints(HintsPanel::ClueStatus::Requestable);
}

void LocalGameController::HintRequest(std::uint8_t id) {
    if (!gameState || !hintsPanel) return;
    gameState->isHintSelected = true;
    if (hintsPanel->indexSelectedClue != -1) hintsPanel->UpdateClue(hintsPanel->indexSelectedClue, HintsPanel::ClueStatus::EnabledSeen);
    hintsPanel->UpdateClue(id, HintsPanel::ClueStatus::EnabledSeen);
    if (hintViewerPanel) hintViewerPanel->HideCluePanel();
    if (id < gameState->hints.size() && gameState->hints[id]) hintsPanel->SelectHint(*gameState->hints[id]);
}

void LocalGameController::GuessRequest(const std::string& guess) {
    // After the winning answer nothing more is judged: a late guess would score past the end.
    if (isGameOver || !gameState || AnswerPopupShowing()) return;
    // The popups show the guess as typed, without its diacritics.
    const std::string shown = GuessJudge::RemoveDiacritics(guess);
    if (GuessJudge::IsRight(guess, card.answers)) {
        OnRightAnswer(shown);
    } else {
        OnWrongAnswer(shown);
    }
}

void LocalGameController::OnRightAnswer(const std::string& answer) {
    Kelto::Audio::Play("rightAnswer");
    const std::shared_ptr<Player> guesser = gameState->thisPlayer;
    AddPoints(*guesser, MatchPoints::kRightAnswer);
    if (isSinglePlayer) return;
    if (PopupRightAnswer* popup = scriptPopupRightAnswer.Get()) {
        popup->Show();
        popup->StartRoutine(popup->Configure(answer, guesser));
    }
    StartRoutine(WaitSomeTimeTo(kAnswerSeconds, [this] {
        if (scriptPopupRightAnswer) scriptPopupRightAnswer->Hide();
        PlayNextCard();
    }));
}

void LocalGameController::OnWrongAnswer(const std::string& answer) {
    Kelto::Audio::Play("wrongAnswer");
    if (PopupWrongAnswer* popup = scriptPopupWrongAnswer.Get()) {
        popup->Show();
        popup->StartRoutine(popup->Configure(answer, gameState->thisPlayer));
    }
    StartRoutine(WaitSomeTimeTo(kAnswerSeconds, [this] { AfterWrongAnswer(); }));
}

void LocalGameController::AfterWrongAnswer() {
    if (hintsPanel) hintsPanel->UnselectHint();
    if (scriptPopupWrongAnswer) scriptPopupWrongAnswer->Hide();
    if (hintsPanel && hintsPanel->AnyClueInteractable()) {
        NewTurnResponse(kNextSeat);
        return;
    }
    RevealAnswer();
}

// Every hint of the card is used up: the round ends without a winner, and the card's answer is
// shown as long as an answer popup stays before the next card comes.
void LocalGameController::RevealAnswer() {
    if (PopupNoWinner* popup = scriptPopupNoWinner.Get()) {
        popup->Show();
        popup->StartRoutine(popup->Configure(card.answers.empty() ? "" : card.answers.front(), nullptr));
    }
    StartRoutine(WaitSomeTimeTo(kAnswerSeconds, [this] {
        if (scriptPopupNoWinner) scriptPopupNoWinner->Hide();
        PlayNextCard();
    }));
}

void LocalGameController::HideAnswerPopups() {
    if (scriptPopupWrongAnswer) scriptPopupWrongAnswer->Hide();
    if (scriptPopupRightAnswer) scriptPopupRightAnswer->Hide();
}

bool LocalGameController::AnswerPopupShowing() const {
    return (scriptPopupRightAnswer && scriptPopupRightAnswer->isShowing()) ||
           (scriptPopupWrongAnswer && scriptPopupWrongAnswer->isShowing()) ||
           (scriptPopupNoWinner && scriptPopupNoWinner->isShowing());
}

void LocalGameController::AddPoints(Player& player, std::uint8_t points) {
    player.points = static_cast<std::uint8_t>(player.points + points);
    playerIdBlinkPoint = player.idTavo;
    if (!isSinglePlayer && playerStrip) playerStrip->UpdatePoints(player.idTavo);
    if (!MatchPoints::Wins(player.points, gameState->maxPoints)) return;
    isGameOver = true;
    if (!isSinglePlayer) {
        StartRoutine(EndOfMatch());
        return;
    }
    OfferReplay();
}

void LocalGameController::OfferReplay() {
    Engine::View* popup = PopupManager::instance().OpenPopup(PopupMessage::kName);
    PopupMessage* message = popup != nullptr ? popup->GetComponent<PopupMessage>() : nullptr;
    if (message == nullptr) return;
    message->Configure(kWinTitle, kWinMessage, [this] { Replay(); }, [] {
        SceneManager::instance().ChangeScene(kReturnScene, true);
        PopupManager::instance().ClosePopup(false);
    });
}

// The next match of the series: the same people in the same seats, from zero points, on the same
// deck, drawing only cards this series has not played yet.
void LocalGameController::Replay() {
    std::vector<std::shared_ptr<Player>> players;
    for (const auto& seated : gameState->players) players.push_back(std::make_shared<Player>(seated->idTavo, seated->name, seated->color));
    const Card& drawn = deck.cards[LocalMatchRandom::Below(deck.cards.size())];
    auto state = std::make_shared<LocalGameState>(players, players.front(), drawn, deck);
    Loader::Create(std::move(state), cardSeries.avaiableCardsId());
    SceneManager::instance().ChangeScene(kSceneName, true);
    PopupManager::instance().ClosePopup(false);
}

Engine::Routine LocalGameController::EndOfMatch() {
    co_await Engine::WaitForSeconds(kEndGameDelay);
    if (canvasGame) canvasGame->SetActive(false);
    if (!canvasEndGame) co_return;
    canvasEndGame->SetActive(true);
    if (PlacarEndGame* placar = canvasEndGame->GetComponentInChildren<PlacarEndGame>(true)) co_await placar->Init();
}

void LocalGameController::ShowGame() {
    if (Engine::View* strip = ViewOf(playerStrip)) {
        Tweens::AnchorPosY(*strip, kStripShownY, kStripMoveSeconds).SetDelay(kStripShowDelay).SetEase(Ease::InOutQuad).OnComplete([this] {
            if (playerIdBlinkPoint >= 0 && playerStrip) {
                playerStrip->UpdatePoints(playerIdBlinkPoint);
                playerIdBlinkPoint = -1;
            }
        });
    }
    if (hintsPanel) hintsPanel->StartRoutine(hintsPanel->Show(false));
    if (Engine::View* guess = ViewOf(inputFieldPanel)) {
        Tweens::LocalMoveY(*guess, isSinglePlayer ? kGuessShownYAlone : kGuessShownY, kGuessShowSeconds)
            .SetDelay(HintsPanel::kShowDelay)
            .SetEase(Ease::InOutQuad);
    }
    if (Engine::View* viewer = ViewOf(hintViewerPanel)) {
        Tweens::Scale(*viewer, 1, kViewerGrowSeconds).SetDelay(HintsPanel::kShowDelay).SetEase(Ease::InOutQuad);
        Tweens::FadeGroup(*viewer, 1, kViewerFadeInSeconds).SetDelay(HintsPanel::kShowDelay);
    }
}

void LocalGameController::HideGame() {
    HideAnswerPopups();
    MatchSceneParts::HidePanels({playerStrip, hintsPanel, subheader, inputFieldPanel, hintViewerPanel}, kGuessHiddenY);
}

} // namespace Tavo::Ludara
