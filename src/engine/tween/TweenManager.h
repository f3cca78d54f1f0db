#pragma once
// Owns and steps every tween, once per frame after LateUpdate. Tweens live in a pool of slots
// that are reused, so a running tween allocates nothing from frame to frame. A tween made in a
// frame first moves in the next one; from then on it advances by that frame's delta time (scaled
// unless it ignores the time scale), time left over at the end of a loop carries into the next,
// and its start value is read when its delay ends.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/TimeState.h"
#include "engine/tween/Tween.h"
#include "platform/core/Lifetime.h"

namespace Engine {

class Object;
class View;

class TweenManager {
public:
    using Values = std::array<float, 4>;
    using OwnerScope = std::function<void(Component* owner, const std::function<void()>& run)>;
    using CurrentOwner = std::function<Component*()>;

    TweenManager(const TimeState& time, OwnerScope ownerScope, CurrentOwner currentOwner);

    // A tween of a view's property towards `to` (as many channels as the property has).
    Tween Create(View& view, TweenProperty property, Values to, float duration,
                 RotateMode rotateMode = RotateMode::Fast);
    // A tween of any float through a getter and a setter; `target` identifies it for Kill and
    // IsTweening and ends it when it goes.
    Tween CreateFloat(const Object& target, std::function<float()> getter,
                      std::function<void(float)> setter, float to, float duration);

    void Step();

    // Kills every tween of the target; returns how many there were.
    int Kill(const Object& target, bool complete = false);
    bool IsTweening(const Object& target) const;
    int CompleteAll();
    int KillAll();
    // Tweens that will still run (their target and link are alive).
    std::size_t ActiveCount() const;

private:
    friend class Tween;

    enum class State : std::uint8_t { Free, Active, Done };

    struct Slot {
        std::uint32_t generation = 0;
        State state = State::Free;
        TweenProperty property = TweenProperty::Float;
        RotateMode rotateMode = RotateMode::Fast;
        LoopType loopType = LoopType::Restart;
        Ease ease = kDefaultEase;
        bool relative = false;
        bool ignoreTimeScale = false;
        bool started = false;
        bool hasLink = false;
        View* view = nullptr;
        const Object* target = nullptr;
        Platform::LifeWatch targetWatch;
        Component* link = nullptr;
        Platform::LifeWatch linkWatch;
        Values from{};
        Values to{};
        float easeOvershoot = kDefaultOvershoot;
        float easePeriod = kDefaultPeriod;
        float duration = 0;
        float delayLeft = 0;
        float elapsed = 0;
        int loops = 1;
        int loopsDone = 0;
        std::uint64_t createdFrame = 0;
        std::function<void()> onComplete;
        std::function<float()> getter;
        std::function<void(float)> setter;
    };

    Slot* Resolve(const Tween& tween);
    const Slot* Resolve(const Tween& tween) const;
    Tween Allocate(const Object& target, TweenProperty property, float duration);
    bool TargetAlive(const Slot& slot) const;
    void Begin(Slot& slot);
    void Advance(std::uint32_t index, float dt);
    void Apply(Slot& slot, float progress);
    void Finish(std::uint32_t index, bool runCompletion);
    void CompleteNow(std::uint32_t index);
    void Release();

    const TimeState& time_;
    OwnerScope ownerScope_;
    CurrentOwner currentOwner_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> active_;
    std::vector<std::uint32_t> free_;
    bool hasDone_ = false;
    int stepping_ = 0;
};

} // namespace Engine
