/*
 * Connects the match server with the match screen: requests are passed to the current zone, and
 * responses update the shared GameState and then the panels. A round runs from NewRoundResponse,
 * through the roulette unless it is skipped, to RoundStart and NewTurnResponse; the first positive
 * clock update then enables the local player's inputs. The state is kept in a static, so it can be
 * set before a controller exists and is picked up in Awake. Panels are weak references that are
 * tested before use.
 */
#include "online/match/GameController.h"

#include <algorithm>

#include "app/analytics/LudaraAnalyticsManager.h"
#include "app/audio/Audio.h"
#include "app/globals/Globals.h"
#include "engine/core/Runtime.h"
#include "match/answer/PopupRightAnswer.h"
#include "match/answer/PopupWrongAnswer.h"
#include "match/endgame/PlacarEndGame.h"
#include "match/guess/InputFieldPanel.h"
#include "match/header/Subheader.h"
#include "match/hints/HintViewerPanel.h"
#include "match/hints/HintsPanel.h"
#include "match/players/PlayerStrip.h"
#include "match/records/RatingModel.h"
#include "net/webapi/ServerManager.h"
#include "online/cards/PopupGuessAnytime.h"
#include "online/chat/ChatPanel.h"
#include "online/match/LudaraSFS.h"
#include "online/specialhints/PopUpDicaEspecial.h"
#include "platform/core/Log.h"

namespace Tavo::Ludara {
namespace {

using Status = HintsPanel::ClueStatus;
using Input = InputFieldPanel::InputStatusType;

LudaraSFS* Zone() { return LudaraSFS::Current(); }

} // namespace

void GameController::SetOnlineGameState(std::shared_ptr<GameState> state) {
    onlineGameState_ = std::move(state);
    // A controller that already exists gets the new state at once; one created later takes it in
    // Awake.
    if (GameController* controller = Instance.Get()) controller->gameState = onlineGameState_;
}

std::string GameController::ClockText(int seconds) {
    // Negative values count as zero and seconds get two digits: 75 gives 1:15, 65 gives 1:05 and
    // -3 gives 0:00.
    seconds = std::max(seconds, 0);
    const int rest = seconds % 60;
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

void GameController::Awake() {
    Instance = this;
    if (bgTimer) bgTimer->SetLocalPosition(kTimerStart);
    if (inputFieldPanel) inputFieldPanel->view().SetLocalPosition(kGuessStart);
    gameState = onlineGameState_;
    BindGuessPanel();
}

void GameController::OnDestroy() {
    // Another controller may have registered itself by now, and its entry must not be cleared.
    if (Instance.Get() == this) Instance = nullptr;
}

// Hands the guess panel its online steps as callbacks. The check for an out-of-turn guess reads
// only the static state, so it needs no watch; the others use this controller and test the watch
// first.
void GameController::BindGuessPanel() {
    if (!inputFieldPanel) return;
    // The panel may outlive this controller by a frame when the scene goes.
    inputFieldPanel->online = GuessPanelOnlineSteps{
        .isAnytimeGuessInProgress = [] { return onlineGameState_ && onlineGameState_->anytimeGuessPlayer != nullptr; },
        .reportGuess = [watch = Watch(), this] {
            if (!watch.Alive()) return;
            LudaraAnalyticsManager::ClickPalpitou(static_cast<float>(clockSeconds_));
            LudaraAnalyticsManager::ClickPalpitouAbrindoDica();
        },
        .reportSkip = [watch = Watch(), this] {
            if (watch.Alive()) LudaraAnalyticsManager::ClickPularVez(static_cast<float>(clockSeconds_));
        },
        .typing = [watch = Watch(), this] {
            if (watch.Alive()) TypingRequest();
        },
    };
}

// Requests.

void GameController::HintRequest(std::uint8_t id) {
    // Remembers for analytics that a hint was opened in this turn; NewTurnResponse resets it.
    LudaraAnalyticsManager::abriuDica = true;
    LudaraAnalyticsManager::ClickAbrirDica(static_cast<float>(clockSeconds_));
    // Without a zone the request is dropped silently, as in the requests below. The hint is not
    // opened here but in HintResponse, when the server answers.
    if (LudaraSFS* zone = Zone()) zone->HintRequest(id);
}

void GameController::GuessRequest(const std::string& guess) {
    if (LudaraSFS* zone = Zone()) zone->GuessRequest(guess);
}

void GameController::RouletteClickRequest() {
    if (LudaraSFS* zone = Zone()) zone->RouletteClickRequest();
}

void GameController::SpecialHintTargetRequest(int targetPlayerId) {
    if (LudaraSFS* zone = Zone()) zone->SpecialHintTargetRequest(targetPlayerId);
}

void GameController::SpecialHintConfirmRequest(int targetPlayerId) {
    if (LudaraSFS* zone = Zone()) zone->SpecialHintConfirmRequest(targetPlayerId);
}

void GameController::CancelQuestionRequest() {
    if (LudaraSFS* zone = Zone()) zone->CancelQuestionRequest();
}

void GameController::ChooseCategoryRequest(CategoryType categoryType) {
    if (LudaraSFS* zone = Zone()) zone->ChooseCategoryRequest(categoryType);
}

void GameController::AnytimeGuessRequest() {
    if (LudaraSFS* zone = Zone()) zone->AnytimeGuessRequest();
}

void GameController::TypingRequest(const std::string& text) {
    if (LudaraSFS* zone = Zone()) zone->TypingRequest(text);
}

// The turn and the clock.

void GameController::CountdownUpdateResponse(int cd) {
    // Kept for the analytics calls, which report the clock at the moment of a click.
    clockSeconds_ = std::max(cd, 0);
    Engine::View* blocker = hintsPanel ? hintsPanel->blockClick.Get() : nullptr;
    // Time is up: hints are blocked and the special hint's buttons go. Resetting the flag lets the
    // first positive update of the next turn enable the inputs again.
    if (cd <= 0) {
        hasCountdownStarted = false;
        if (blocker != nullptr) blocker->SetActive(true);
        if (scriptPopupDicaEspecial) scriptPopupDicaEspecial->HideButtons();
        if (timerText) timerText->text = ClockText(0);
        return;
    }
    // Done only on the first positive update. Repeating it each second would overwrite a status
    // set in the meantime, such as the one after a wrong guess.
    if (IsMyTurn() && !hasCountdownStarted) {
        if (inputFieldPanel) inputFieldPanel->UpdateInputStatus(Input::Enabled);
        if (hintsPanel) hintsPanel->UpdateNullHints(Status::Requestable);
    }
    // Also set during other players' turns, so it tells that the clock runs, not that the local
    // player may act.
    hasCountdownStarted = true;
    if (blocker != nullptr && blocker->activeSelf()) blocker->SetActive(false);
    if (timerText) timerText->text = ClockText(cd);
}

void GameController::HintResponse(const Hint& hint, PowerUpType powerupType, int specialHintTargetId) {
    GameState* state = State();
    // The hint's id is its index in the list, so an id past the end is ignored.
    if (state == nullptr || hint.id >= state->hints.size()) return;
    state->hints[hint.id] = hint;
    state->isHintSelected = true;
    if (!hintsPanel) return;
    // The clue selected before falls back to seen before the new one is selected; -1 means none
    // was.
    if (hintsPanel->indexSelectedClue != -1) hintsPanel->UpdateClue(hintsPanel->indexSelectedClue, Status::EnabledSeen);
    hintsPanel->UpdateClue(hint.id, Status::EnabledSeen);
    if (hintViewerPanel) hintViewerPanel->HideCluePanel();
    hintsPanel->SelectHint(hint);
    if (hint.type != HintType::Normal) OnSpecialHint(hint, powerupType, specialHintTargetId);
}

void GameController::CorrectGuessResponse(const std::string& guess, std::uint8_t points) {
    GameState* state = State();
    if (state == nullptr) return;
    if (inputFieldPanel) inputFieldPanel->HideMiniLoading();
    HideGuessAnytime();
    // A slot without a value is a hint not opened yet, so this counts the opened ones.
    const auto opened = std::count_if(state->hints.begin(), state->hints.end(), [](const auto& slot) { return slot.has_value(); });
    LudaraAnalyticsManager::DicasAbertas(static_cast<int>(opened));
    // AddGuess returns the player who guessed. Without one there is nobody to credit and no popup
    // is shown, but the loading state and the out-of-turn popup are already closed.
    const std::shared_ptr<Player> guesser = state->AddGuess(guess);
    if (!guesser) return;
    AddPoints(*guesser, points);
    Kelto::Audio::Play("rightAnswer");
    ShowPopupCorrectAnswer(guess, guesser);
    LogLine(*guesser, "palpitou " + guess);
    if (hintViewerPanel) hintViewerPanel->HideCluePanel();
    // With no clue selected, CloseViewerAndSelection leaves the clues alone at the next turn.
    if (hintsPanel) hintsPanel->indexSelectedClue = -1;
}

void GameController::WrongGuessResponse(const std::string& guess) {
    GameState* state = State();
    if (state == nullptr) return;
    if (inputFieldPanel) inputFieldPanel->HideMiniLoading();
    HideGuessAnytime();
    const std::shared_ptr<Player> guesser = state->AddGuess(guess);
    if (!guesser) return;
    // Three cases share this path: the timeout marker, an empty guess for a pass, and any other
    // text for a wrong answer. The log line and the input status both follow this split.
    const bool timedOut = guess == GameState::kTimeoutGuess;
    if (timedOut) {
        LudaraAnalyticsManager::TimeOut();
        LogLine(*guesser, "perdeu a vez");
    } else {
        LogLine(*guesser, guess.empty() ? "passou a vez" : "palpitou " + guess);
    }
    Kelto::Audio::Play("wrongAnswer");
    // Another player's miss opens the popup and blocks the screen until the next turn. The local
    // player's own miss shows only in the input field.
    if (!state->thisPlayer || guesser->idTavo != state->thisPlayer->idTavo) {
        ShowPopupWrongAnswer(guess, guesser);
        return;
    }
    if (inputFieldPanel) inputFieldPanel->UpdateInputStatus(timedOut ? Input::Timeout : guess.empty() ? Input::SkipTurn : Input::Error);
}

void GameController::NewTurnResponse(int nextPlayerId) {
    GameState* state = State();
    if (state == nullptr) return;
    // Must come first: the cards, the inputs and the your-turn badge below depend on whose turn it
    // now is.
    state->NextTurn(nextPlayerId);
    LudaraAnalyticsManager::abriuDica = false;
    HideAnswerPopups();
    HideSpecialHint();
    if (playerStrip) playerStrip->StripAnim(nextPlayerId);
    CloseViewerAndSelection();
    RefreshCardDisplays();
    SetInputsForTurn();
    // Lifts the block that the answer popups put on the screen.
    BlockScreen(false);
    if (chatPanel) chatPanel->UpdateIsYourTurnAlert(IsMyTurn());
}

void GameController::CloseViewerAndSelection() {
    if (hintViewerPanel) hintViewerPanel->HideCluePanel();
    if (hintsPanel && hintsPanel->indexSelectedClue != -1) {
        hintsPanel->UpdateClue(hintsPanel->indexSelectedClue, Status::EnabledSeen);
        hintsPanel->indexSelectedClue = -1;
    }
}

// Before the clock runs on the local player's turn nothing is enabled: the first positive clock
// update does it.
void GameController::SetInputsForTurn() {
    if (!IsMyTurn()) {
        if (inputFieldPanel) inputFieldPanel->UpdateInputStatus(Input::Disabled);
        if (hintsPanel) hintsPanel->UpdateNullHints(Status::Disabled);
        return;
    }
    // If the clock is already running, no first update will come to enable the inputs, so it is
    // done right here.
    if (!hasCountdownStarted) return;
    if (inputFieldPanel) inputFieldPanel->UpdateInputStatus(Input::Enabled);
    if (hintsPanel) hintsPanel->UpdateNullHints(Status::Requestable);
}

// The round starts when the roulette ends, or at once after the match start or a cancelled
// question.
void GameController::NewRoundResponse(int nextPlayerId, CategoryType category, bool isVip, const std::vector<int>& powerUps) {
    GameState* state = State();
    if (state == nullptr) return;
    // The blocker may still be up from the last clock, which turns it on when it reaches zero.
    if (hintsPanel && hintsPanel->blockClick) hintsPanel->blockClick->SetActive(false);
    // powerUps is ordered like the players: for the third seat and the list 0, 2, 1 the prize is
    // 1. If the local player is not found, the index equals the number of players, and an index
    // past the list gives 0.
    const auto seat = std::find(state->players.begin(), state->players.end(), state->thisPlayer);
    const auto index = static_cast<std::size_t>(seat - state->players.begin());
    const auto prize = static_cast<PowerUpType>(index < powerUps.size() ? powerUps[index] : 0);
    // Takes its values by copy because it may run long after this call, when the roulette ends;
    // the watch covers a controller that is gone by then.
    auto roundStart = [watch = Watch(), this, nextPlayerId, category, isVip] {
        if (watch.Alive()) RoundStart(nextPlayerId, category, isVip);
    };
    // Both flags are used up here, so the next round goes through the roulette again.
    if (state->isFirstTurn || state->cancelQuestionUsed) {
        state->isFirstTurn = false;
        state->cancelQuestionUsed = false;
        roundStart();
        return;
    }
    if (subheader) subheader->CleanSubHeaderCategoryChoose();
    // The game stays hidden while the roulette runs; RoundStart shows it again.
    HideGame();
    StartRoulette(prize, roundStart);
}

void GameController::RoundStart(int nextPlayerId, CategoryType category, bool isVip) {
    // A round that starts at once has no roulette, so finding none is normal.
    if (Engine::View* roulette = runtime().FindWithTag(kRouletteTag)) Engine::Destroy(*roulette);
    ShowGame(false);
    if (subheader) subheader->UpdateSubheader(category, isVip, false);
    // The round advances before NewTurnResponse sets its first turn.
    if (State() != nullptr) State()->NextRound();
    if (hintsPanel) hintsPanel->UpdateNullHints(Status::Disabled);
    NewTurnResponse(nextPlayerId);
}

void GameController::TypingResponse(const std::string& text) {
    // During an out-of-turn guess the typed text is mirrored in its popup. Otherwise the text is
    // not used, and only the player strip shows that someone is typing.
    if (State() != nullptr && State()->anytimeGuessPlayer) {
        if (scriptPopupGuessAnytime) scriptPopupGuessAnytime->UpdateResposta(text);
        return;
    }
    if (playerStrip) playerStrip->UpdateSnippetStatus();
}

// The end of the match.

void GameController::GameOverResponse(const std::map<int, int>* scores) {
    GameState* state = State();
    if (state == nullptr) return;
    // Without scores the state stays as it is, but the match still moves on to the end screen.
    if (scores != nullptr) state->EndGame(*scores);
    HideGame();
    StartRoutine(EndOfMatch());
    if (chatPanel) chatPanel->UpdateIsYourTurnAlert(false);
}

Engine::Routine GameController::EndOfMatch() {
    co_await Engine::WaitForSeconds(kEndGameDelay);
    if (canvasGame) canvasGame->SetActive(false);
    // Tested after the wait, since the canvas can disappear during the delay.
    if (!canvasEndGame) co_return;
    canvasEndGame->SetActive(true);
    if (PlacarEndGame* placar = canvasEndGame->GetComponentInChildren<PlacarEndGame>(true)) {
        // The scoreboard needs its controller before Init, because that is its way to the player
        // ids, the room and the ratings.
        placar->SetOnline(*this);
        co_await placar->Init();
    }
}

// Players dropping out and coming back.

void GameController::PlayerDisconnectedResponse(int disconnectedPlayerId) {
    GameState* state = State();
    // An unknown player gives null, and then neither the strip nor the log changes.
    const std::shared_ptr<Player> player = state != nullptr ? state->DisconectPlayer(disconnectedPlayerId) : nullptr;
    if (!player) return;
    if (playerStrip) playerStrip->UpdateDisconnectedPlayer(disconnectedPlayerId);
    LogLine(*player, "desconectou");
    ChatNotice(*player, " desconectou");
}

void GameController::OtherReconnectResponse(int reconnectedPlayerId) {
    GameState* state = State();
    const std::shared_ptr<Player> player = state != nullptr ? state->GetPlayer(reconnectedPlayerId) : nullptr;
    if (!player) return;
    // Cleared before the strip is updated: the same strip call serves leaving and returning, so
    // the difference lies in the player's flag.
    player->isDisconnected = false;
    if (playerStrip) playerStrip->UpdateDisconnectedPlayer(reconnectedPlayerId);
    LogLine(*player, "reconectou");
    ChatNotice(*player, " reconectou");
}

void GameController::SelfReconnectResponse(bool isHardReconnect, CategoryType category, bool isVip) {
    GameState* state = State();
    if (state == nullptr) return;
    // Only a hard reconnect moves the strip to the current player; 0 stands in when there is none.
    if (isHardReconnect && playerStrip) playerStrip->StripAnim(state->currentPlayer ? state->currentPlayer->idTavo : 0);
    ShowGame(true);
    // The opened hints stay readable: a fresh scene's buttons know nothing of them.
    if (hintsPanel) {
        for (const auto& slot : state->hints) {
            if (slot) hintsPanel->UpdateClue(slot->id, Status::EnabledSeen);
        }
        hintsPanel->UpdateClueDisconnect();
    }
    // Points and focus follow in a routine after a short delay, while the rest of the screen is
    // restored at once.
    StartRoutine(ReconnectPoints());
    if (subheader) subheader->UpdateSubheader(category, isVip, true);
    RefreshCardDisplays();
    HideAnswerPopups();
}

Engine::Routine GameController::ReconnectPoints() {
    co_await Engine::WaitForSeconds(kReconnectPointsDelay);
    // Checked only after the wait, because the strip may have gone in the meantime.
    if (!playerStrip) co_return;
    playerStrip->UpdatePointsDisconnect();
    playerStrip->UpdateDisconnectedPlayerReconnect();
    playerStrip->FocusPlayer();
}

// Staging.

void GameController::ShowPopupCorrectAnswer(const std::string& answer, const std::shared_ptr<Player>& player) {
    if (PopupRightAnswer* popup = scriptPopupRightAnswer.Get()) {
        popup->StartRoutine(popup->Configure(answer, player));
        popup->Show();
    }
    // Blocks even if the popup is absent; NewTurnResponse lifts it again.
    BlockScreen(true);
}

void GameController::ShowPopupWrongAnswer(const std::string& answer, const std::shared_ptr<Player>& player) {
    if (PopupWrongAnswer* popup = scriptPopupWrongAnswer.Get()) {
        popup->Show();
        popup->StartRoutine(popup->Configure(answer, player));
    }
    BlockScreen(true);
}

void GameController::HideAnswerPopups() {
    if (scriptPopupWrongAnswer) scriptPopupWrongAnswer->Hide();
    if (scriptPopupRightAnswer) scriptPopupRightAnswer->Hide();
}

void GameController::BlockScreen(bool block) {
    if (!canvasGroup) return;
    // The alpha group is created on first use and kept. Its flag is the opposite of block: while
    // blocksRaycasts is false, the canvas takes no taps.
    Engine::AlphaGroup& group = canvasGroup->alphaGroup ? *canvasGroup->alphaGroup : canvasGroup->AddAlphaGroup();
    group.blocksRaycasts = !block;
}

void GameController::AddPoints(Player& p, std::uint8_t points) {
    // The score is replaced, not increased: a player on 12 who receives 20 ends on 20. The id
    // below records whose score changed last.
    p.points = points;
    playerIdBlinkPoint = p.idTavo;
}

// The scoreboard's way to the servers.

int GameController::LocalPlayerId() const {
    // Gives 0 as long as there is no match state or no local player in it.
    return State() != nullptr && State()->thisPlayer ? State()->thisPlayer->idTavo : 0;
}

// Comes from the globals, not from the match state, so it is available without a match.
int GameController::LocalUserId() const { return Globals::playerId; }

std::string GameController::RoomName() const {
    const LudaraSFS* zone = Zone();
    const Wire::Room* room = zone != nullptr ? zone->LastJoinedRoom() : nullptr;
    // Empty when there is no zone or no room has been joined.
    return room != nullptr ? room->name : std::string();
}

void GameController::ExitRoom() {
    if (LudaraSFS* zone = Zone()) zone->ExitRoomRequest();
}

void GameController::SendPlayerRatings(const std::vector<RatingModel>& ratings) {
    // With nothing rated no call goes out. The result of a sent rating is ignored, so a failure
    // does not reach the player.
    if (ratings.empty()) return;
    ServerManager::instance().SendRating(ratings, [](std::optional<std::string>) {});
}

void GameController::PlayRankedRequest() {
    if (LudaraSFS* zone = Zone()) zone->PlayRankedRequest();
}

void GameController::OpenProfile(int idTavo) {
    // The profile popup is not part of the client yet: the tap is only noted.
    Platform::Log::Tagged("GameController.OpenProfile", std::to_string(idTavo));
}

} // namespace Tavo::Ludara
