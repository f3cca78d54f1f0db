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
#include "match/answer/PopupRightAnswer.h"
#include "match/answer/PopupWrongAnswer.h"
#include "match/endgame/PlacarEndGame.h"
#include "match/guess/InputFieldPanel.h"
#include "match/header/Subheader.h"
#include "match/hints/HintViewerPanel.h"
#include "match/hints/HintsPanel.h"
#include "match/players/PlayerStrip.h"
#include "platform/core/Log.h"
#include "platform/text/TextNormalizer.h"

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

} // namespace

std::string LocalGameController::RemoveDiacritics(const std::string& text) {
    return Platform::Text::TextNormalizer::RemoveDiacritics(text);
}

std::vector<int> LocalGameController::AllCardIds(const Deck& deck) {
    std::vector<int> ids;
    ids.reserve(deck.cards.size());
    for (const Card& each : deck.cards) ids.push_back(each.id);
    return ids;
}

void LocalGameController::Start() {
    if (!TakeMatchFromLoader()) return;
    isSinglePlayer = localGameState->players.size() == 1;
    deck = localGameState->deck;
    if (avaiableCardsId.empty()) avaiableCardsId = AllCardIds(deck);
    ShuffleCard();
    if (isSinglePlayer) {
        gameState->maxPoints = kPointsToWinAlone;
        if (btSkipTurn) btSkipTurn->SetActive(false);
        PlaceForOnePlayer();
    } else {
        gameState->maxPoints = kPointsToWin;
    }
    NewRoundResponse(static_cast<CategoryType>(card.categoryId), false);
}

// A scene opened without a prepared match (or with a match nobody could play) stays empty
// rather than playing a match that does not exist.
bool LocalGameController::TakeMatchFromLoader() {
    Loader* loader = runtime().FindObjectOfType<Loader>();
    if (loader == nullptr || !loader->gameState) {
        LogError("no match was prepared for this scene");
        return false;
    }
    localGameState = loader->gameState;
    gameState = localGameState;
    avaiableCardsId = std::move(loader->avaiableCardsId);
    Engine::Destroy(loader->view());
    if (localGameState->players.empty() || localGameState->deck.cards.empty()) {
        LogError("a match needs at least one player and a deck with cards");
        localGameState.reset();
        gameState.reset();
        return false;
    }
    return true;
}

void LocalGameController::PlaceForOnePlayer() {
    if (hintViewerPanel) hintViewerPanel->view().SetLocalPosition({0, -128, 0});
    if (hintsPanel) hintsPanel->view().SetLocalPosition({232, 34, 0});
}

void LocalGameController::ShuffleCard() {
    while (true) {
        // Once every card has been played the series starts over; the card just played goes last,
        // so it is not drawn twice in a row.
        if (avaiableCardsId.empty()) {
            avaiableCardsId = AllCardIds(deck);
            if (avaiableCardsId.size() > 1) std::erase(avaiableCardsId, card.id);
        }
        const auto position = avaiableCardsId.begin() + static_cast<std::ptrdiff_t>(LocalMatchRandom::Below(avaiableCardsId.size()));
        const int id = *position;
        avaiableCardsId.erase(position);
        const auto found = std::find_if(deck.cards.begin(), deck.cards.end(), [id](const Card& each) { return each.id == id; });
        if (found == deck.cards.end()) {
            LogError("the deck has no card " + std::to_string(id) + "; drawing another");
            continue;
        }
        for (std::string& answer : found->answers) answer = RemoveDiacritics(answer);
        card = *found;
        return;
    }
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
        NewTurnResponse(-1);
        return;
    }
    const auto seat = static_cast<int>(LocalMatchRandom::Below(gameState->players.size()));
    gameState->currentPlayer = gameState->GetPlayer(seat);
    gameState->thisPlayer = gameState->currentPlayer;
    ShowGame();
    if (!isSinglePlayer && playerStrip) playerStrip->StripAnim(gameState->thisPlayer->idTavo);
    if (inputFieldPanel) inputFieldPanel->UpdateInputStatus(InputFieldPanel::InputStatusType::Enabled);
    isFirstRound = false;
}

void LocalGameController::NewTurnResponse(int nextPlayerId) {
    if (isGameOver || !gameState) return;
    if (nextPlayerId == -1) {
        const auto seats = static_cast<int>(gameState->players.size());
        nextPlayerId = (gameState->currentPlayer->idTavo + 1) % seats;
    }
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
    const std::string answer = RemoveDiacritics(guess);
    const std::string upper = Platform::Text::TextNormalizer::ToUpper(answer);
    const bool right = std::find(card.answers.begin(), card.answers.end(), upper) != card.answers.end();
    if (right) {
        OnRightAnswer(answer);
    } else {
        OnWrongAnswer(answer);
    }
}

void LocalGameController::OnRightAnswer(const std::string& answer) {
    Kelto::Audio::Play("rightAnswer");
    const std::shared_ptr<Player> guesser = gameState->thisPlayer;
    AddPoints(*guesser, 1);
    if (isSinglePlayer) return;
    if (PopupRightAnswer* popup = scriptPopupRightAnswer.Get()) {
        popup->Show();
        popup->StartRoutine(popup->Configure(answer, guesser));
    }
    StartRoutine(WaitSomeTimeTo(kAnswerSeconds, [this] {
        ShuffleCard();
        if (scriptPopupRightAnswer) scriptPopupRightAnswer->Hide();
        NewRoundResponse(static_cast<CategoryType>(card.categoryId), false);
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
        NewTurnResponse(-1);
        return;
    }
    // Every hint of the card is used up: the round ends without a winner.
    ShuffleCard();
    NewRoundResponse(static_cast<CategoryType>(card.categoryId), false);
}

void LocalGameController::HideAnswerPopups() {
    if (scriptPopupWrongAnswer) scriptPopupWrongAnswer->Hide();
    if (scriptPopupRightAnswer) scriptPopupRightAnswer->Hide();
}

bool LocalGameController::AnswerPopupShowing() const {
    return (scriptPopupRightAnswer && scriptPopupRightAnswer->isShowing()) ||
           (scriptPopupWrongAnswer && scriptPopupWrongAnswer->isShowing());
}

void LocalGameController::AddPoints(Player& player, std::uint8_t points) {
    player.points = static_cast<std::uint8_t>(player.points + points);
    playerIdBlinkPoint = player.idTavo;
    if (!isSinglePlayer && playerStrip) playerStrip->UpdatePoints(player.idTavo);
    if (player.points < gameState->maxPoints) return;
    isGameOver = true;
    if (!isSinglePlayer) {
        StartRoutine(EndOfMatch());
        return;
    }
    OfferReplay();
}

void LocalGameController::OfferReplay() {
    Engine::View* popup = PopupManager::instance().OpenPopup("PopupMessage");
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
    Loader::Create(std::move(state), avaiableCardsId);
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
        Tweens::AnchorPosY(*strip, -183, 0.4f).SetDelay(4.4f).SetEase(Ease::InOutQuad).OnComplete([this] {
            if (playerIdBlinkPoint >= 0 && playerStrip) {
                playerStrip->UpdatePoints(playerIdBlinkPoint);
                playerIdBlinkPoint = -1;
            }
        });
    }
    if (hintsPanel) hintsPanel->StartRoutine(hintsPanel->Show(false));
    if (Engine::View* guess = ViewOf(inputFieldPanel)) {
        Tweens::LocalMoveY(*guess, isSinglePlayer ? -260.0f : -349.0f, 0.7f).SetDelay(4).SetEase(Ease::InOutQuad);
    }
    if (Engine::View* viewer = ViewOf(hintViewerPanel)) {
        Tweens::Scale(*viewer, 1, 1).SetDelay(4).SetEase(Ease::InOutQuad);
        Tweens::FadeGroup(*viewer, 1, 0.2f).SetDelay(4);
    }
}

void LocalGameController::HideGame() {
    HideAnswerPopups();
    if (Engine::View* strip = ViewOf(playerStrip)) Tweens::AnchorPosY(*strip, 52, 0.4f).SetEase(Ease::InOutQuad);
    if (hintsPanel) hintsPanel->StartRoutine(hintsPanel->Hide());
    if (subheader) {
        if (Engine::View* category = subheader->panelCategory.Get()) Tweens::Scale(*category, 0, 1).SetEase(Ease::InOutQuad);
        if (Engine::View* premium = subheader->panelPremium.Get()) premium->SetActive(false);
    }
    if (Engine::View* guess = ViewOf(inputFieldPanel)) Tweens::LocalMoveY(*guess, -625, 1).SetEase(Ease::InOutQuad);
    if (Engine::View* viewer = ViewOf(hintViewerPanel)) {
        Tweens::Scale(*viewer, 0, 1).SetEase(Ease::InOutQuad);
        Tweens::FadeGroup(*viewer, 0, 0.5f).SetEase(Ease::InOutQuad);
    }
    if (inputFieldPanel) inputFieldPanel->HideMiniLoading();
}

} // namespace Tavo::Ludara
