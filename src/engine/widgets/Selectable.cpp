#include "engine/widgets/Selectable.h"

#include "engine/core/View.h"

namespace Engine {

bool Selectable::IsInteractable() const { return interactable && view().EffectiveInteractable(); }

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (pressed_ && hovered_) return State::Pressed;
    if (hovered_) return State::Highlighted;
    return State::Normal;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ApplyTint();
}

void Selectable::OnDisable() {
    hovered_ = pressed_ = false;
    ApplyTint();
}

// Every frame, so that a change of `interactable` or of a group above shows at once.
void Selectable::LateUpdate() { ApplyTint(); }

void Selectable::ApplyTint() {
    Graphic* graphic = targetGraphic.Get();
    if (graphic == nullptr) return;
    switch (CurrentState()) {
    case State::Normal: graphic->tint = colors.normalColor; break;
    case State::Highlighted: graphic->tint = colors.highlightedColor; break;
    case State::Pressed: graphic->tint = colors.pressedColor; break;
    case State::Disabled: graphic->tint = colors.disabledColor; break;
    }
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    hovered_ = true;
    ApplyTint();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    hovered_ = false;
    ApplyTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    pressed_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

} // namespace Engine
