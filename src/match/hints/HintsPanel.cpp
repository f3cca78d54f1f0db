#include "match/hints/HintsPanel.h"

#include "app/audio/Audio.h"
#include "app/audio/ClipNames.h"
#include "engine/core/Runtime.h"
#include "engine/input/EventSystem.h"
#include "engine/tween/Tweens.h"
#include "match/controller/BaseGameController.h"
#include "match/hints/HintViewerPanel.h"

namespace Tavo::Ludara {

void HintsPanel::Awake() {
    statuses_.assign(clueButtons.size(), ClueStatus::Disabled);
    for (int k = 0; k < static_cast<int>(clueButtons.size()); ++k) {
        UpdateClue(k, ClueStatus::Disabled);
        if (Engine::View* button = ButtonView(k)) button->SetEulerAngles(kButtonEdgeOn);
        if (Engine::Button* button = clueButtons[static_cast<std::size_t>(k)].Get()) {
            button->onClick.Subscribe(Watch(), [this, k] { OnClickClue(k); });
        }
    }
}

void HintsPanel::Start() { Controller(); }

BaseGameController* HintsPanel::Controller() { return controller_.Get(runtime()); }

BaseGameState* HintsPanel::State() {
    BaseGameController* controller = Controller();
    return controller != nullptr ? controller->gameState.get() : nullptr;
}

bool HintsPanel::IsOpened(int clueIndex) {
    const BaseGameState* state = State();
    if (state == nullptr || clueIndex < 0 || clueIndex >= static_cast<int>(state->hints.size())) return false;
    return state->hints[static_cast<std::size_t>(clueIndex)].has_value();
}

bool HintsPanel::ViewerTurning() {
    BaseGameController* controller = Controller();
    const HintViewerPanel* viewer = controller != nullptr ? controller->hintViewerPanel.Get() : nullptr;
    return viewer != nullptr && viewer->IsTurning();
}

Engine::View* HintsPanel::ButtonView(int clueIndex) const {
    if (clueIndex < 0 || clueIndex >= static_cast<int>(clueButtons.size())) return nullptr;
    const Engine::Button* button = clueButtons[static_cast<std::size_t>(clueIndex)].Get();
    return button != nullptr ? &button->view() : nullptr;
}

HintsPanel::ClueStatus HintsPanel::StatusOf(int clueIndex) const {
    if (clueIndex < 0 || clueIndex >= static_cast<int>(statuses_.size())) return ClueStatus::Disabled;
    return statuses_[static_cast<std::size_t>(clueIndex)];
}

bool HintsPanel::AnyClueInteractable() const {
    for (const auto& button : clueButtons) {
        if (button && button->interactable) return true;
    }
    return false;
}

void HintsPanel::Paint(int clueIndex, const std::shared_ptr<Engine::Sprite>& sprite, bool tappable,
                       Engine::Color number) {
    const auto k = static_cast<std::size_t>(clueIndex);
    if (k < spriteBackgroundClueButtons.size()) {
        if (Engine::Image* background = spriteBackgroundClueButtons[k].Get()) background->sprite = sprite;
    }
    if (Engine::Button* button = clueButtons[k].Get()) button->interactable = tappable;
    if (k < textClueButtons.size()) {
        if (Engine::Text* text = textClueButtons[k].Get()) text->view().color = number;
    }
}

void HintsPanel::UpdateClue(int clueIndex, ClueStatus status) {
    if (clueIndex < 0 || clueIndex >= static_cast<int>(clueButtons.size())) return;
    switch (status) {
    case ClueStatus::Disabled:
        Paint(clueIndex, spriteClueDisabled, false, colorClueNumberMuted);
        break;
    case ClueStatus::EnabledUnseen:
        Paint(clueIndex, spriteClueEnabledUnseen, true, colorClueNumber);
        break;
    case ClueStatus::EnabledSeen:
        if (seeOneTime) {
            Paint(clueIndex, spriteClueDisabled, false, colorClueNumberMuted);
        } else {
            Paint(clueIndex, spriteClueEnabledSeen, true, colorClueNumber);
            // The seen button stays tappable; drop the focus so it does not look pressed.
            if (Engine::EventSystem* events = Engine::EventSystem::Current()) events->SetSelected(nullptr);
        }
        break;
    case ClueStatus::Selected:
        Paint(clueIndex, spriteClueSelected, true, colorClueNumber);
        break;
    case ClueStatus::Requestable:
        Paint(clueIndex, spriteClueRequestable, true, colorClueNumberDark);
        break;
    default:
        return;
    }
    if (clueIndex >= static_cast<int>(statuses_.size())) statuses_.resize(clueButtons.size(), ClueStatus::Disabled);
    statuses_[static_cast<std::size_t>(clueIndex)] = status;
}

void HintsPanel::UpdateNullHints(ClueStatus status) {
    for (int k = 0; k < static_cast<int>(clueButtons.size()); ++k) {
        if (!IsOpened(k)) UpdateClue(k, status);
    }
}

void HintsPanel::UpdateClueDisconnect() {
    const BaseGameState* state = State();
    const bool myTurn = state != nullptr && state->IsMyTurn();
    UpdateNullHints(myTurn ? ClueStatus::Requestable : ClueStatus::Disabled);
}

void HintsPanel::OnClickClue(int clueIndex) {
    if (ViewerTurning()) return;
    Kelto::Audio::Play(ClipNames::kClick);
    if (indexSelectedClue != -1) return;
    if (clueIndex == -1) {
        indexSelectedClue = -1;
        return;
    }
    BaseGameState* state = State();
    if (state == nullptr || ButtonView(clueIndex) == nullptr) return;
    if (IsOpened(clueIndex)) {
        SelectHint(*state->hints[static_cast<std::size_t>(clueIndex)]);
        return;
    }
    if (!state->IsMyTurn() || state->isHintSelected) return;
    // Selected and still unopened: its request is on its way; a second tap must not repeat it.
    if (StatusOf(clueIndex) == ClueStatus::Selected) return;
    UpdateNullHints(ClueStatus::Disabled);
    UpdateClue(clueIndex, ClueStatus::Selected);
    Controller()->HintRequest(static_cast<std::uint8_t>(clueIndex));
}

void HintsPanel::SelectHint(const Hint& hint) {
    UpdateClue(hint.id, ClueStatus::Selected);
    indexSelectedClue = hint.id;
    BaseGameController* controller = Controller();
    if (HintViewerPanel* viewer = controller != nullptr ? controller->hintViewerPanel.Get() : nullptr) {
        viewer->ShowCluePanel(hint.id, hint.text, "");
    }
}

void HintsPanel::UnselectHint() {
    if (indexSelectedClue == -1) return;
    UpdateClue(indexSelectedClue, ClueStatus::EnabledSeen);
    indexSelectedClue = -1;
}

Engine::Routine HintsPanel::Show(bool isReconnect) {
    if (Engine::View* blocker = blockClick.Get()) blocker->SetActive(true);
    if (isReconnect) {
        for (int k = 0; k < static_cast<int>(clueButtons.size()); ++k) {
            if (Engine::View* button = ButtonView(k)) {
                Engine::Tweens::Kill(*button);
                button->SetEulerAngles(kButtonShown);
            }
        }
        co_return;
    }
    co_await Engine::WaitForSeconds(kShowDelay);
    for (int k = 0; k < static_cast<int>(clueButtons.size()); ++k) {
        if (Engine::View* button = ButtonView(k)) {
            Engine::Tweens::Kill(*button);
            Engine::Tweens::Rotate(*button, kButtonShown, kShowTurn);
        }
        co_await Engine::WaitForSeconds(kButtonInterval);
    }
}

Engine::Routine HintsPanel::Hide() {
    for (int k = 0; k < static_cast<int>(clueButtons.size()); ++k) UpdateClue(k, ClueStatus::Disabled);
    for (int k = 0; k < static_cast<int>(clueButtons.size()); ++k) {
        if (Engine::View* button = ButtonView(k)) {
            Engine::Tweens::Kill(*button);
            Engine::Tweens::Rotate(*button, kButtonEdgeOn, kHideTurn);
        }
        co_await Engine::WaitForSeconds(kButtonInterval);
    }
}

} // namespace Tavo::Ludara
