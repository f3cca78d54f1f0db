#pragma once
// A popup's own tap-to-close background: a tap closes the top popup, animated, and the taps that
// follow within kIgnoreSeconds are ignored, so a quick double tap closes one popup, not two.

#include <optional>

#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

namespace Tavo::Ludara {

class AlphaBackground : public Engine::Component, public Engine::IPointerClickHandler {
public:
    // The closing animation's length: by then the closed popup is gone.
    static constexpr double kIgnoreSeconds = 0.25;

    void OnClickBackground();

    void OnPointerClick(const Engine::PointerEventData& event) override;

private:
    // In game time, the clock the popup animations run on; empty before the first tap.
    std::optional<double> lastAcceptedTap_;
};

} // namespace Tavo::Ludara
