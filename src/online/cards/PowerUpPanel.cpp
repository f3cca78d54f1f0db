/*
 * Runs the card tray: it shows the counts, asks for confirmation and sends the chosen card's
 * request to the match controller. A click on a card stores it in powerUpType and opens the
 * confirm popup; the yes button acts on that stored card. Choosing a category takes one more popup
 * before its request goes out, and the out-of-turn guess is refused during the player's own turn.
 * Popups open and close by scale tweens, not by being made or destroyed.
 */
#include "online/cards/PowerUpPanel.h"

#include "app/audio/Audio.h"
#include "app/audio/ClipNames.h"
#include "engine/core/View.h"
#include "engine/tween/Tweens.h"
#include "online/cards/CardLook.h"
#include "widgets/Tooltip.h"

namespace Tavo::Ludara {

std::string PowerUpPanel::QuestionOf(PowerUpType card) {
    switch (card) {
    case PowerUpType::CancelQuestion: return "Deseja mesmo usar a carta Anula pergunta?";
    case PowerUpType::ChooseCategory: return "Deseja mesmo usar a carta Escolha a categoria?";
    case PowerUpType::AnytimeGuess: return "Deseja mesmo usar a carta Palpite a qualquer hora?";
    case PowerUpType::None: break;
    }
    return "";
}

std::string PowerUpPanel::HelpOf(PowerUpType card) {
    switch (card) {
    case PowerUpType::CancelQuestion: return "Cancela a rodada e impede que todos os jogadores ganhem ponto por essa pergunta";
    case PowerUpType::ChooseCategory:
        return "Permite que o jogador escolha a categoria da próxima rodada. Pode ser usada em qualquer momento da partida";
    case PowerUpType::AnytimeGuess:
        return "Permite que o jogador faça um palpite fora do seu turno, interrompendo a partida dos outros participantes";
    case PowerUpType::None: break;
    }
    return "";
}

// Overrides the place the template was given, so the tray starts at its hidden height.
void PowerUpPanel::Start() { view().SetLocalPosition({0, kHiddenY, 0}); }

void PowerUpPanel::SetCount(const Card& card, PowerUpType type, int amount, bool usable) {
    if (Engine::Text* count = card.text.Get()) count->text = std::to_string(amount);
    if (Engine::View* face = card.image.Get()) {
        CardLook::Paint(*face, type, usable);
        // Paint changes only the look; the button must be switched off separately to stop clicks.
        if (auto* button = face->GetComponent<Engine::Button>()) button->interactable = usable;
    }
    if (Engine::View* badge = card.minor.Get()) badge->color = usable ? CardLook::Of(type).color : CardLook::kDisabled;
}

void PowerUpPanel::SetPowerUpNull(int amount) { SetCount(powerUpNull, PowerUpType::CancelQuestion, amount, amount > 0); }

void PowerUpPanel::SetPowerUpChoose(int amount) { SetCount(powerUpChoose, PowerUpType::ChooseCategory, amount, amount > 0); }

void PowerUpPanel::SetPowerUpGuessAnytime(int amount) {
    // The turn is read only at this call, so the card's state follows a change of turn only when
    // the count is set again.
    SetCount(powerUpGuess, PowerUpType::AnytimeGuess, amount, amount > 0 && !link_.IsMyTurn(runtime()));
}

void PowerUpPanel::ShowPopup(const Engine::Weak<Engine::View>& popup) {
    if (Engine::View* view = popup.Get()) Engine::Tweens::Scale(*view, 1.0f, TIME_TO_SHOW_POPUP);
}

void PowerUpPanel::HidePopup(const Engine::Weak<Engine::View>& popup) {
    if (Engine::View* view = popup.Get()) Engine::Tweens::Scale(*view, 0.0f, TIME_TO_HIDE_POPUP);
}

void PowerUpPanel::OnClickCard(PowerUpType card) {
    Kelto::Audio::Play(ClipNames::kClick);
    powerUpType = card;
    if (Engine::Text* question = textConfirm.Get()) question->text = QuestionOf(card);
    // Kept for the help button, which explains the card clicked last.
    toolTipMessage = HelpOf(card);
    // Back to 0 first, so the popup grows anew even when it was still open for another card.
    if (Engine::View* confirm = popupConfirm.Get()) confirm->localScale = {0, 0, 1};
    ShowPopup(popupConfirm);
}

void PowerUpPanel::OnClickYesPowerUp() {
    HidePopup(popupConfirm);
    Kelto::Audio::Play(ClipNames::kClick);
    OnlineRequests* requests = link_.Requests(runtime());
    switch (powerUpType) {
    case PowerUpType::AnytimeGuess:
        // Checked again here, since the turn may have come round after the card was enabled.
        if (link_.IsMyTurn(runtime())) {
            ShowError();
            return;
        }
        ShowPopup(popupLoading);
        if (requests != nullptr) requests->AnytimeGuessRequest();
        return;
    // No request yet: Choose sends it once a category is picked.
    case PowerUpType::ChooseCategory: ShowPopup(popupChooseCategory); return;
    case PowerUpType::CancelQuestion:
        ShowPopup(popupLoading);
        if (requests != nullptr) requests->CancelQuestionRequest();
        return;
    case PowerUpType::None: return;
    }
}

void PowerUpPanel::OnClickNoPowerUp() {
    HidePopup(popupConfirm);
    Kelto::Audio::Play(ClipNames::kClick);
}

void PowerUpPanel::Choose(CategoryType category) {
    Kelto::Audio::Play(ClipNames::kClick);
    HidePopup(popupChooseCategory);
    ShowPopup(popupLoading);
    if (OnlineRequests* requests = link_.Requests(runtime())) requests->ChooseCategoryRequest(category);
}

void PowerUpPanel::ShowError() {
    ShowPopup(popupError);
    // ShowError returns at once; the routine closes the notice after kErrorSeconds.
    StartRoutine(BaseGameController::WaitSomeTimeTo(kErrorSeconds, [this] { HidePopup(popupError); }));
}

void PowerUpPanel::OnClickToolTip() {
    if (Engine::View* anchor = toolTipRect.Get()) Tooltip::CreateTooltip(toolTipMessage, *anchor);
}

} // namespace Tavo::Ludara
