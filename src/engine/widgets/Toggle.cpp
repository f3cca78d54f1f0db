#include "engine/widgets/Toggle.h"

#include <algorithm>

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

Toggle* ToggleGroup::ActiveToggle() const {
    for (const Weak<Toggle>& toggle : toggles_) {
        if (toggle && toggle->isOn()) return toggle.Get();
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    for (const Weak<Toggle>& toggle : toggles_) {
        if (toggle) toggle->SetIsOn(false);
    }
}

void ToggleGroup::Register(Toggle& toggle) { toggles_.emplace_back(&toggle); }

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(toggles_, [&toggle](const Weak<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::TurnedOn(Toggle& toggle) {
    for (const Weak<Toggle>& other : toggles_) {
        if (other && other.Get() != &toggle) other->SetIsOn(false);
    }
}

} // namespace Engine
