#include "engine/widgets/Toggle.h"

#include "engine/core/View.h"

namespace Engine {

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

// Also every frame: builders often name the graphic after adding the toggle.
void Toggle::LateUpdate() {
    Selectable::LateUpdate();
    ShowGraphic();
}

void Toggle::OnDestroy() { SetGroup(nullptr); }

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    isOn_ = on;
    ShowGraphic();
    if (on && group_) group_->TurnedOn(*this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() {
    if (View* shown = graphic.Get()) shown->SetActive(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_.Get() == group) return;
    if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
    group_ = group;
    if (group != nullptr) {
        group->Register(*this);
        if (isOn_) group->TurnedOn(*this);
    }
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    if (isOn_ && group_ && !group_->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

} // namespace Engine
