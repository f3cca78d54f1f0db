#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

namespace Tavo::Ludara {

// On a button: a click shows `message` in a tooltip over the button, either while the button
// cannot be used (to say why) or while it can, as `tooltipType` says.
class ToolTipHelper : public Engine::Component, public Engine::IPointerClickHandler {
public:
    enum class TipActivation { WhenButtonIsInactive = 0, WhenButtonIsActive = 1 };

    std::string message;
    TipActivation tooltipType = TipActivation::WhenButtonIsInactive;

    void OnPointerClick(const Engine::PointerEventData& event) override;
    // Without a button on the element nothing happens.
    void OpenTooltip();
};

} // namespace Tavo::Ludara
