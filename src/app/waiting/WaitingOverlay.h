#pragma once
// The overlay shown while the client waits for a web answer, a deck download or a reconnection:
// one at a time, made from the "CanvasWaiting" template in the current scene. The web API client
// fronts it with its own ShowWaitingAnim / HideWaitingAnim; other screens may call Shared()
// directly. A scene change destroys the overlay with the scene, and a destroyed overlay counts
// as none, so the next Show makes a fresh one. Main thread only.

#include <string>
#include <string_view>

#include "engine/core/View.h"
#include "engine/core/Weak.h"

namespace Tavo::Ludara {

class WaitingOverlay {
public:
    static constexpr const char* NAME_CANVAS_WAITING = "CanvasWaiting";

    // The one overlay of the process.
    static WaitingOverlay& Shared();

    // The overlay currently shown, or none.
    Engine::Weak<Engine::View> waitingAnimation;

    // Shows the overlay with `msg` in its text ("" for none). When one is shown already nothing
    // changes, its text included.
    void ShowWaitingAnim(std::string_view msg);
    // Removes the overlay if one is shown.
    void HideWaitingAnim();
    bool IsShown() const;
};

} // namespace Tavo::Ludara
