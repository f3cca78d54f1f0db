#pragma once
// Turns the small waiting indicator of the guess panel for as long as it is shown: one turn per
// second, clockwise, linear, so the arc reads as steady progress.

#include "engine/core/Component.h"

namespace Tavo::Ludara {

class MiniWaitingSpinner : public Engine::Component {
public:
    static constexpr float kSecondsPerTurn = 1.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Tavo::Ludara
