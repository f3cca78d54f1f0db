// GameController: the responses about power-up cards. The server decides who gains or loses
// which card; the controller mirrors the local player's counts (the only ones shown) and the
// state's flags. The power-up panel, its popups and the special-hint popup join these responses
// when they are in the scene.

#include "engine/core/Runtime.h"
#include "match/guess/InputFieldPanel.h"
#include "match/header/Subheader.h"
#include "online/match/GameController.h"

namespace Tavo::Ludara {

void GameController::RefreshCardDisplays() {
    // The power-up panel shows thisPlayer's three counts; until it is in the scene nothing does.
}

// Shown as a plain hint meanwhile: the guess panel stays as it is, since without the popup
// nothing would carry the turn on.
void GameController::OnSpecialHint(const Hint& hint, PowerUpType powerupType) {
    hintSpecialSelected = hint;
    GameState* state = State();
    if (state == nullptr || !IsMyTurn()) return;
    if (hint.type == HintType::TakePowerUpMe) state->currentPlayer->RemovePowerUp(powerupType);
    if (hint.type == HintType::GivePowerUpMe) state->currentPlayer->AddPowerUp(powerupType);
    RefreshCardDisplays();
}

void GameController::RoulletteClickResponse(PowerUpType powerUpType) {
    GameState* state = State();
    if (state == nullptr || !state->thisPlayer) return;
    state->AddPowerUp(*state->thisPlayer, powerUpType);
    RefreshCardDisplays();
}

void GameController::SpecialHintConfirmResponse(int targetPlayerId, PowerUpType powerUpType) {
    GameState* state = State();
    if (state == nullptr || !state->thisPlayer || targetPlayerId == -1 || !hintSpecialSelected) return;
    const HintType type = hintSpecialSelected->type;
    const bool taken = type == HintType::TakePowerUpAnother || type == HintType::StealPowerUp;
    if (targetPlayerId == state->thisPlayer->idTavo) {
        if (type == HintType::GivePowerUpAnother) state->thisPlayer->AddPowerUp(powerUpType);
        if (taken) state->thisPlayer->RemovePowerUp(powerUpType);
    } else if (IsMyTurn() && type == HintType::StealPowerUp) {
        state->thisPlayer->AddPowerUp(powerUpType);
    }
    RefreshCardDisplays();
}

void GameController::CancelQuestionResponse(int playerId) {
    GameState* state = State();
    const std::shared_ptr<Player> player = state != nullptr ? state->GetPlayer(playerId) : nullptr;
    if (!player) return;
    LogLine(*player, "anulou a pergunta ");
    state->cancelQuestionUsed = true;
    if (player == state->thisPlayer) {
        player->RemovePowerUp(PowerUpType::CancelQuestion);
        RefreshCardDisplays();
    }
    StartRoutine(WaitSomeTimeTo(kCancelQuestionDelay, [this] {
        if (subheader) subheader->CleanSubHeaderCategoryChoose();
        HideGame();
    }));
}

void GameController::ChooseCategoryResponse(CategoryType /*categoryType*/, int playerId) {
    GameState* state = State();
    const std::shared_ptr<Player> player = state != nullptr ? state->GetPlayer(playerId) : nullptr;
    if (!player) return;
    LogLine(*player, "escolheu a categoria da próxima rodada");
    if (subheader) subheader->SetSubHeaderCategoryChoose(player->name);
    if (player == state->thisPlayer) {
        player->RemovePowerUp(PowerUpType::ChooseCategory);
        RefreshCardDisplays();
    }
}

void GameController::AnytimeGuessResponse(int playerId) {
    GameState* state = State();
    const std::shared_ptr<Player> player = state != nullptr ? state->GetPlayer(playerId) : nullptr;
    if (!player) return;
    LogLine(*player, "usou palpite a qualquer hora");
    state->anytimeGuessPlayer = player;
    if (player == state->thisPlayer) {
        player->RemovePowerUp(PowerUpType::AnytimeGuess);
        RefreshCardDisplays();
    } else if (inputFieldPanel) {
        inputFieldPanel->DisableInputField(false);
        inputFieldPanel->DisableButtons();
    }
}

} // namespace Tavo::Ludara
