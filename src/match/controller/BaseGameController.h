#pragma once
// The match controller the panels talk to: one per match scene, found by searching the scene
// for it. The online controller forwards requests to the server; the same-device controller
// judges them itself. Both derive from this.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/routine/Routine.h"
#include "match/records/BaseGameState.h"

namespace Tavo::Ludara {

class HintViewerPanel;
class HintsPanel;

class BaseGameController : public Engine::Component {
public:
    std::shared_ptr<BaseGameState> gameState;
    Engine::Weak<HintViewerPanel> hintViewerPanel;
    Engine::Weak<HintsPanel> hintsPanel;
    bool isSinglePlayer = false;  // a same-device match with one player

    // The current player opens the unopened hint `id`.
    virtual void HintRequest(std::uint8_t /*id*/) {}
    // The typed guess; the empty string passes the turn.
    virtual void GuessRequest(const std::string& /*guess*/) {}

    // Waits `delay` seconds of game time, then calls `callback` once. The caller starts it on
    // its own component, so it stops if that component goes first.
    static Engine::Routine WaitSomeTimeTo(float delay, std::function<void()> callback);
};

} // namespace Tavo::Ludara
