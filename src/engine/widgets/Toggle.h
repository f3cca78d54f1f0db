#pragma once
// An on/off switch. Its `graphic` (a check mark or a knob) is shown while it is on. In a
// ToggleGroup, the one that is on stays on when clicked unless the group allows none.

#include "engine/widgets/Selectable.h"
#include "engine/widgets/ToggleGroup.h"
#include "platform/core/Event.h"

namespace Engine {


class Toggle : public Selectable, public IPointerClickHandler {
public:
    Weak<View> graphic;
    Platform::Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEventData& event) override;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic();
    bool isOn_ = false;
    Weak<ToggleGroup> group_;
};

} // namespace Engine
