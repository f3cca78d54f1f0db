#pragma once
// Behaviour attached to a view. The engine calls, in this order over a component's life:
//   Awake        once, when the component's view is first active in the hierarchy (for a view
//                built by a template or a scene: once the whole tree is built)
//   OnEnable     each time it becomes enabled and its view active in the hierarchy
//   Start        once, before its first Update
//   Update / LateUpdate   every frame while enabled and active
//   OnDisable    each time it stops being enabled and active (also just before destruction)
//   OnDestroy    once, when it or its view is destroyed, if Awake ran
// plus OnApplicationFocus, OnApplicationPause and OnApplicationQuit while active. A component's
// routines stop when its view leaves the active hierarchy or the component is destroyed; its
// tweens end with it.

#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace Engine {

class View;
class Runtime;

class Component : public Object {
public:
    Component() = default;

    View& view() const { return *view_; }
    Runtime& runtime() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // The class name, for log lines.
    std::string TypeName() const;

    // Starts a routine owned by this component: it runs at once up to its first wait. Refused
    // (empty handle, logged) when the view is not active in the hierarchy.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Same as view().GetComponent<T>() (defined in View.h).
    template <typename T>
    T* GetComponent() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Runtime;
    friend class View;

    View* view_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableDelivered_ = false;
    bool started_ = false;
    bool startQueued_ = false;
};

} // namespace Engine
