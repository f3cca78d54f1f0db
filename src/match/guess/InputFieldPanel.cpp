#include "match/guess/InputFieldPanel.h"

#include "app/audio/Audio.h"
#include "app/audio/ClipNames.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "match/controller/BaseGameController.h"
#include "match/hints/HintsPanel.h"
#include "match/rules/GuessJudge.h"

namespace Tavo::Ludara {
namespace {

constexpr float kNoticePopFrom = 0.85f;

} // namespace

void InputFieldPanel::Awake() {
    if (auto* confirm = buttonConfirm.Get()) confirm->onClick.Subscribe(Watch(), [this] { OnClickConfirm(); });
    if (auto* skip = buttonSkipTurn.Get()) skip->onClick.Subscribe(Watch(), [this] { OnClickSkipTurn(); });
    if (auto* field = inputFieldGuess.Get()) {
        field->onEndEdit.Subscribe(Watch(), [this](const std::string& guess) { OnSubmitGuess(guess); });
        field->onValueChanged.Subscribe(Watch(), [this](const std::string&) { CheckInput(); });
    }
    HideMiniLoading();
    HideNoticeBoxes();
    UpdateInputStatus(InputStatusType::Disabled);
}

void InputFieldPanel::UpdateInputStatus(int type) {
    const bool known = type >= static_cast<int>(InputStatusType::Disabled) &&
                       type <= static_cast<int>(InputStatusType::SkipTurn);
    UpdateInputStatus(known ? static_cast<InputStatusType>(type) : InputStatusType::Disabled);
}

void InputFieldPanel::UpdateInputStatus(InputStatusType type) {
    inputStatusType = type;
    // Emptied without notifying: a status change is not the player typing.
    if (auto* field = inputFieldGuess.Get()) field->SetTextWithoutNotify("");
    Engine::Text* placeholder = textPlaceholder.Get();
    switch (type) {
    case InputStatusType::Enabled:
        EnableInputField(true);
        if (placeholder != nullptr) placeholder->text = kPlaceholderGuess;
        EnableButtons();
        HideNoticeBoxes();
        return;
    case InputStatusType::Error:
    case InputStatusType::Timeout:
    case InputStatusType::SkipTurn:
        DisableInputField(false);
        if (placeholder != nullptr) placeholder->text.clear();
        DisableButtons();
        ShowNoticeBox(type == InputStatusType::Error     ? errorBox
                      : type == InputStatusType::Timeout ? timeoutBox
                                                         : skipTurnBox);
        return;
    case InputStatusType::Disabled:
    default:
        DisableInputField(true);
        if (placeholder != nullptr) placeholder->text = kPlaceholderWaiting;
        DisableButtons();
        HideNoticeBoxes();
        return;
    }
}

void InputFieldPanel::EnableInputField(bool isTextEnabled) { SetInputField(true, isTextEnabled); }

void InputFieldPanel::DisableInputField(bool isTextEnabled) { SetInputField(false, isTextEnabled); }

void InputFieldPanel::SetInputField(bool editable, bool isTextEnabled) {
    Engine::InputField* field = inputFieldGuess.Get();
    if (field == nullptr) return;
    field->interactable = editable;
    field->readOnly = !editable;
    if (!editable && field->isFocused()) field->DeactivateInputField();
    if (Engine::Text* typed = field->textComponent.Get()) typed->SetEnabled(isTextEnabled);
    if (Engine::Text* placeholder = textPlaceholder.Get()) placeholder->SetEnabled(isTextEnabled);
}

void InputFieldPanel::EnableButtons() { SetButtons(true); }

void InputFieldPanel::DisableButtons() { SetButtons(false); }

void InputFieldPanel::SetButtons(bool tappable) {
    if (auto* confirm = buttonConfirm.Get()) confirm->interactable = tappable;
    if (auto* skip = buttonSkipTurn.Get()) skip->interactable = tappable;
}

bool InputFieldPanel::ButtonsTappable() const {
    const Engine::Button* confirm = buttonConfirm.Get();
    return confirm != nullptr && confirm->interactable;
}

void InputFieldPanel::ShowMiniWaiting() {
    if (auto* waiting = miniWaiting.Get()) waiting->SetActive(true);
}

void InputFieldPanel::HideMiniLoading() {
    if (auto* waiting = miniWaiting.Get()) waiting->SetActive(false);
}

void InputFieldPanel::ShowNoticeBox(const Engine::Weak<Engine::View>& box) {
    Engine::View* shown = box.Get();
    if (shown == nullptr) return;
    Engine::Tweens::Kill(*shown);
    shown->SetActive(true);
    // A short pop draws the eye to the notice without delaying it: it is readable at once.
    shown->localScale = Engine::Vec3::One() * kNoticePopFrom;
    Engine::Tweens::Scale(*shown, 1.0f, InputFieldPanel::kNoticePopSeconds).SetEase(Engine::Ease::OutBack);
}

void InputFieldPanel::HideNoticeBoxes() {
    for (const auto* box : {&errorBox, &timeoutBox, &skipTurnBox}) {
        if (Engine::View* view = box->Get()) {
            Engine::Tweens::Kill(*view);
            view->localScale = Engine::Vec3::One();
            view->SetActive(false);
        }
    }
}

void InputFieldPanel::OnClickConfirm() {
    const Engine::InputField* field = inputFieldGuess.Get();
    // Nothing but spaces is no guess: refused before anything is locked, so the turn stays on.
    if (field == nullptr || GuessJudge::IsBlank(field->text())) return;
    // Enter in the field reaches here too: a guess already on its way (buttons locked) is not
    // sent a second time.
    if (!ButtonsTappable()) return;
    Kelto::Audio::Play(ClipNames::kClick);
    if (online) {
        if (online->isAnytimeGuessInProgress && online->isAnytimeGuessInProgress()) return;
        if (online->reportGuess) online->reportGuess();
        ShowMiniWaiting();
    }
    SendGuess(field->text());
}

void InputFieldPanel::OnSubmitGuess(const std::string& guess) {
    if (!Engine::Input::EnterDown() || GuessJudge::IsBlank(guess)) return;
    OnClickConfirm();
}

void InputFieldPanel::OnClickSkipTurn() {
    if (!ButtonsTappable()) return;
    if (online) {
        Kelto::Audio::Play(ClipNames::kClick);
        if (online->isAnytimeGuessInProgress && online->isAnytimeGuessInProgress()) return;
        if (online->reportSkip) online->reportSkip();
    }
    SendGuess("");
}

void InputFieldPanel::CheckInput() {
    if (online && online->typing) online->typing();
}

void InputFieldPanel::SendGuess(const std::string& guess) {
    DisableButtons();
    BaseGameController* controller = Controller();
    if (controller == nullptr) return;
    if (auto* hints = controller->hintsPanel.Get()) hints->UpdateNullHints(HintsPanel::ClueStatus::Disabled);
    // A copy: the controller may empty the field (a new status) while it judges.
    const std::string sent = guess;
    controller->GuessRequest(sent);
}

BaseGameController* InputFieldPanel::Controller() {
    if (!controller_) controller_ = runtime().FindObjectOfType<BaseGameController>();
    return controller_.Get();
}

} // namespace Tavo::Ludara
