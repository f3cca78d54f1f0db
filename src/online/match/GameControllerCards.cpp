// GameController: the responses about power-up cards and special hints, the roulette between
// rounds and the notices of the match chat. The server decides who gains or loses which card;
// the controller mirrors the local player's counts (the only ones shown) and the state's flags,
// and moves the card tray, the card notice, the out-of-turn guess popup and the special-hint
// popup.

#include "engine/core/Runtime.h"
#include "match/guess/InputFieldPanel.h"
#include "match/header/Subheader.h"
#include "online/cards/PopupGuessAnytime.h"
#include "online/cards/PopupPowerUp.h"
#include "online/cards/PowerUpPanel.h"
#include "online/chat/ChatPanel.h"
#include "online/match/GameController.h"
#include "online/roulette/RouletteController.h"
#include "online/specialhints/PopUpDicaEspecial.h"
#include "platform/core/Log.h"

namespace Tavo::Ludara {

// Copies the local player's three card counts from the match state to the tray. The handlers below
// change a count on the player first and then call this; without the second step the tray would
// keep the old number. Does nothing while the state, the local player or the panel is absent.
void GameController::RefreshCardDisplays() {
    GameState* state = State();
    PowerUpPanel* panel = powerUpPanel.Get();
    if (state == nullptr || !state->thisPlayer || panel == nullptr) return;
    panel->SetPowerUpChoose(state->thisPlayer->chooseCategoryCardCount);
    panel->SetPowerUpGuessAnytime(state->thisPlayer->anytimeGuessCardCount);
    panel->SetPowerUpNull(state->thisPlayer->cancelQuestionCardCount);
}

void GameController::OnSpecialHint(const Hint& hint, PowerUpType powerupType, int specialHintTargetId) {
    // Kept before the state check: SpecialHintConfirmResponse reads the type from here and ignores
    // a confirmation when no hint is stored.
    hintSpecialSelected = hint;
    GameState* state = State();
    if (state == nullptr) return;
    // Only the opener's client changes a count here, and only for the two "Me" types. Hints aimed
    // at another player change nothing until SpecialHintConfirmResponse names the target.
    if (IsMyTurn()) {
        if (hint.type == HintType::TakePowerUpMe) state->currentPlayer->RemovePowerUp(powerupType);
        if (hint.type == HintType::GivePowerUpMe) state->currentPlayer->AddPowerUp(powerupType);
        RefreshCardDisplays();
    }
    if (inputFieldPanel) inputFieldPanel->UpdateInputStatus(InputFieldPanel::InputStatusType::Disabled);
    if (scriptPopupDicaEspecial) scriptPopupDicaEspecial->Init2(hint.type, powerupType, specialHintTargetId);
}

void GameController::HideSpecialHint() {
    if (scriptPopupDicaEspecial) scriptPopupDicaEspecial->view().SetActive(false);
}

void GameController::HideGuessAnytime() {
    if (scriptPopupGuessAnytime) scriptPopupGuessAnytime->view().SetActive(false);
}

// Creates the roulette under the parent of the controller's own view. If the template cannot be
// built or has no RouletteController, the round starts at once, so a round never hangs on the
// animation.
void GameController::StartRoulette(PowerUpType prize, std::function<void()> roundStart) {
    Engine::View* parent = view().parent();
    Engine::View* root = runtime().templates().Create(RouletteController::kTemplateName, parent);
    RouletteController* roulette = root != nullptr ? root->GetComponent<RouletteController>() : nullptr;
    if (roulette == nullptr) {
        roundStart();
        return;
    }
    // The round starts on this controller, in the next frame: tweens made while the roulette's
    // own routine runs would end with the roulette, which removes itself right after.
    roulette->Init(prize, [watch = Watch(), this, roundStart = std::move(roundStart)] {
        // The watch covers a controller destroyed while the roulette was still turning; the round
        // is then dropped.
        if (watch.Alive()) StartRoutine(WaitSomeTimeTo(0, roundStart));
    });
}

// The response names no player: the prize goes to the local player.
void GameController::RoulletteClickResponse(PowerUpType powerUpType) {
    GameState* state = State();
    if (state == nullptr || !state->thisPlayer) return;
    state->AddPowerUp(*state->thisPlayer, powerUpType);
    RefreshCardDisplays();
}

void GameController::SpecialHintTargetResponse(int targetPlayerId) {
    // The opener's own popup already follows the opener's taps.
    if (!IsMyTurn() && scriptPopupDicaEspecial) scriptPopupDicaEspecial->ScrollToIndex(targetPlayerId);
}

// Settles the opened hint from each client's own point of view: the target, the opener of a steal,
// or an onlooker. Say player 3 steals from player 7: client 7 removes the card and shows its loss,
// client 3 adds the card and shows the win, and the others only show 7's loss.
void GameController::SpecialHintConfirmResponse(int targetPlayerId, PowerUpType powerUpType) {
    GameState* state = State();
    if (state == nullptr || !state->thisPlayer || !hintSpecialSelected) return;
    // -1 stands for no target: the popup closes and no card changes hands.
    if (targetPlayerId == -1) {
        HideSpecialHint();
        return;
    }
    PopUpDicaEspecial* popup = scriptPopupDicaEspecial.Get();
    const HintType type = hintSpecialSelected->type;
    // Both types cost the target a card; only StealPowerUp also gives it to the opener.
    const bool taken = type == HintType::TakePowerUpAnother || type == HintType::StealPowerUp;
    const std::shared_ptr<Player> target = state->GetPlayer(targetPlayerId);
    if (targetPlayerId == state->thisPlayer->idTavo) {
        Player& me = *state->thisPlayer;
        if (type == HintType::GivePowerUpAnother) {
            me.AddPowerUp(powerUpType);
            if (popup != nullptr) popup->ShowPlayerWinPowerUp(powerUpType, me);
        } else if (taken) {
            me.RemovePowerUp(powerUpType);
            if (popup != nullptr) popup->ShowPlayerLosePowerUp(powerUpType, me);
        }
        RefreshCardDisplays();
    } else if (IsMyTurn() && type == HintType::StealPowerUp) {
        state->thisPlayer->AddPowerUp(powerUpType);
        RefreshCardDisplays();
        if (popup != nullptr) popup->ShowPlayerWinPowerUp(powerUpType, *state->thisPlayer);
    } else if (popup != nullptr && target != nullptr) {
        // Reached by onlookers and by the opener of a give or a plain take. No count changes,
        // since the tray shows only the local player's cards.
        if (type == HintType::GivePowerUpAnother) popup->ShowPlayerWinPowerUp(powerUpType, *target);
        if (taken) popup->ShowPlayerLosePowerUp(powerUpType, *target);
    }
}

// Every client sets the flag, shows the notice and clears the board, but only the one whose player
// used the card removes it from a count. An unknown player id changes nothing.
void GameController::CancelQuestionResponse(int playerId) {
    GameState* state = State();
    const std::shared_ptr<Player> player = state != nullptr ? state->GetPlayer(playerId) : nullptr;
    if (!player) return;
    LogLine(*player, "anulou a pergunta ");
    state->cancelQuestionUsed = true;
    // Compares pointers, not ids: the branch relies on GetPlayer returning the very object held in
    // thisPlayer, which RefreshCardDisplays then reads.
    if (player == state->thisPlayer) {
        player->RemovePowerUp(PowerUpType::CancelQuestion);
        RefreshCardDisplays();
        if (powerUpPanel) powerUpPanel->CloseLoading();
    }
    // The panels start to leave after 2 seconds while the notice stays for 3, so the board clears
    // behind it.
    StartRoutine(WaitSomeTimeTo(kCancelQuestionDelay, [this] {
        if (subheader) subheader->CleanSubHeaderCategoryChoose();
        HideGame();
    }));
    ShowPopupPowerUp(*player, "Anula Pergunta",
                     scriptPopupPowerUp ? scriptPopupPowerUp->anulaSprite : PowerUpType::CancelQuestion);
}

// The category itself is not announced; the subheader receives only the name of the player who
// chose.
void GameController::ChooseCategoryResponse(CategoryType /*categoryType*/, int playerId) {
    GameState* state = State();
    const std::shared_ptr<Player> player = state != nullptr ? state->GetPlayer(playerId) : nullptr;
    if (!player) return;
    LogLine(*player, "escolheu a categoria da próxima rodada");
    if (subheader) subheader->SetSubHeaderCategoryChoose(player->name);
    if (player == state->thisPlayer) {
        player->RemovePowerUp(PowerUpType::ChooseCategory);
        RefreshCardDisplays();
        if (powerUpPanel) powerUpPanel->CloseLoading();
    }
}

void GameController::AnytimeGuessResponse(int playerId) {
    GameState* state = State();
    const std::shared_ptr<Player> player = state != nullptr ? state->GetPlayer(playerId) : nullptr;
    if (!player) return;
    LogLine(*player, "usou palpite a qualquer hora");
    state->anytimeGuessPlayer = player;
    // The card's player pays with the card and keeps the guess panel as it is; on the other
    // clients its field and buttons are shut off. The popup below opens for both.
    if (player == state->thisPlayer) {
        player->RemovePowerUp(PowerUpType::AnytimeGuess);
        RefreshCardDisplays();
        if (powerUpPanel) powerUpPanel->CloseLoading();
    } else if (inputFieldPanel) {
        inputFieldPanel->DisableInputField(false);
        inputFieldPanel->DisableButtons();
    }
    if (PopupGuessAnytime* popup = scriptPopupGuessAnytime.Get()) {
        popup->view().SetActive(true);
        popup->Configure(*player);
    }
}

// Cards are removed only in the success responses, so a refusal has no count to restore; the tray
// just shows the error and stops waiting.
void GameController::PowerUpErrorResponse() {
    if (PowerUpPanel* panel = powerUpPanel.Get()) {
        panel->ShowError();
        panel->CloseLoading();
    }
}

void GameController::ShowPopupPowerUp(const Player& player, const std::string& powerUpName, PowerUpType powerUp) {
    PopupPowerUp* popup = scriptPopupPowerUp.Get();
    if (popup == nullptr) return;
    popup->Configure(player.name, player.avatar, player.color, powerUpName, powerUp);
    // Comes after the null check, so a scene without the notice is not blocked either.
    BlockScreen(true);
    popup->view().SetActive(true);
    StartRoutine(HidePopupPowerUpAfter(kPopupPowerUpSeconds));
}

// Takes down the notice alone; the block set by ShowPopupPowerUp stays in force.
Engine::Routine GameController::HidePopupPowerUpAfter(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    if (scriptPopupPowerUp) scriptPopupPowerUp->view().SetActive(false);
}

// Adds the space between name and text itself, and writes to the platform log even without a chat
// panel.
void GameController::LogLine(const Player& player, const std::string& text) const {
    Platform::Log::Tagged("GameController", player.name + " " + text);
    if (chatPanel) chatPanel->UpdateLogRoll(player.name, player.color, text);
}

// Joins name and text directly, so the text must bring its own leading space: "ANA" and "
// desconectou" give "ANA desconectou". The null first argument leaves the line without a sender.
void GameController::ChatNotice(const Player& player, const std::string& text) const {
    if (chatPanel) chatPanel->UpdateChatRoll(nullptr, player.color, player.name + text);
}

} // namespace Tavo::Ludara
