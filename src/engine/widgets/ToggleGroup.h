#pragma once
// Toggles of which at most one is on: turning one on turns the others off. With allowSwitchOff
// the one that is on may be turned off too, leaving none.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace Engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    Toggle* ActiveToggle() const;
    bool AnyTogglesOn() const { return ActiveToggle() != nullptr; }
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void TurnedOn(Toggle& toggle);
    std::vector<Weak<Toggle>> toggles_;
};

} // namespace Engine
