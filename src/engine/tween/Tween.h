#pragma once
// A handle to one tween, with the setters that shape it:
//
//   Tweens::LocalMoveY(view, -489, 1).SetDelay(3).SetEase(Ease::InOutQuad).OnComplete([..] {..});
//
// The handle stays safe after the tween ends (it then does nothing and IsActive is false).

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace Engine {

class Component;
class TweenManager;

class Tween {
public:
    Tween() = default;
    Tween(TweenManager* manager, std::uint32_t index, std::uint32_t generation)
        : manager_(manager), index_(index), generation_(generation) {}

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease, float overshootOrAmplitude = kDefaultOvershoot, float period = kDefaultPeriod);
    // loops: how many times to play (-1 for ever).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The target value is added to the start value instead of replacing it.
    Tween& SetRelative(bool relative = true);
    // Runs on unscaled time: unaffected by the time scale (menus while the game is paused).
    Tween& SetIgnoreTimeScale(bool ignore = true);
    // The tween ends silently when this component goes. A tween made while a component runs
    // (in its callbacks or routines) is linked to that component already.
    Tween& SetLink(const Component& component);
    Tween& Unlink();
    // Runs once, after the last loop, unless the tween is killed or its target goes first.
    Tween& OnComplete(std::function<void()> action);

    bool IsActive() const;
    // Ends the tween; with complete, it jumps to its end value and runs its completion first.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

private:
    friend class TweenManager;
    TweenManager* manager_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace Engine
