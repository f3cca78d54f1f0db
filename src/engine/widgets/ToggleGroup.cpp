#include "engine/widgets/ToggleGroup.h"

#include "engine/widgets/Toggle.h"

namespace Engine {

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
