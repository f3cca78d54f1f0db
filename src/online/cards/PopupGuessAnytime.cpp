/*
 * Sets the popup up for the guesser or for a watcher, and sends what the guesser types. Configure
 * compares the player ids once and switches every part to match. Typing updates go to the online
 * requests, while the finished guess goes to the base controller; UpdateResposta puts a given text
 * into the watcher's label.
 */
#include "online/cards/PopupGuessAnytime.h"

#include "engine/core/View.h"
#include "engine/input/Input.h"

namespace Tavo::Ludara {

void PopupGuessAnytime::Configure(const Player& player) {
    const BaseGameState* state = link_.State(runtime());
    // Without a state or an own player the popup falls back to the watcher's view.
    const bool mine = state != nullptr && state->thisPlayer && state->thisPlayer->idTavo == player.idTavo;
    if (Engine::Text* title = textPlayerName.Get()) title->text = mine ? std::string(kOwnTitle) : player.name + kOtherTitle;
    if (Engine::InputField* field = inputField.Get()) {
        field->view().SetActive(mine);
        field->interactable = mine;
        // Cleared without notifying, as a normal change would run CheckInput and send an empty
        // typing update.
        field->SetTextWithoutNotify("");
        if (mine) field->ActivateInputField();
    }
    if (Engine::Text* passive = respostaPassiva.Get()) {
        passive->text.clear();
        passive->view().SetActive(!mine);
    }
    if (Engine::Button* confirm = buttonConfirm.Get()) {
        confirm->view().SetActive(mine);
        confirm->interactable = mine;
    }
    if (Engine::View* wait = textAguarde.Get()) wait->SetActive(!mine);
}

void PopupGuessAnytime::Update() {
    Engine::InputField* field = inputField.Get();
    // Enter counts only while the field is on screen and filled, so on this path watchers and an
    // empty field send nothing.
    if (Engine::Input::EnterDown() && field != nullptr && field->view().activeInHierarchy() && !field->text().empty()) {
        OnClickConfirm();
    }
}

void PopupGuessAnytime::OnClickConfirm() {
    BaseGameController* controller = link_.Controller(runtime());
    if (controller != nullptr && inputField) controller->GuessRequest(inputField->text());
}

void PopupGuessAnytime::CheckInput() {
    OnlineRequests* requests = link_.Requests(runtime());
    if (requests != nullptr && inputField) requests->TypingRequest(inputField->text());
}

void PopupGuessAnytime::UpdateResposta(const std::string& resposta) {
    if (Engine::Text* passive = respostaPassiva.Get()) passive->text = resposta;
}

} // namespace Tavo::Ludara
