#pragma once
// The popup canvas's dimming background: a tap on it (anywhere outside the open popup's own
// panels) closes the top popup, animated.

#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

namespace Tavo::Ludara {

class CanvasPopup : public Engine::Component, public Engine::IPointerClickHandler {
public:
    void OnClickAlpha();

    void OnPointerClick(const Engine::PointerEventData& event) override;
};

} // namespace Tavo::Ludara
