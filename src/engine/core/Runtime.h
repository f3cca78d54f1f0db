#pragma once
// The running engine: the screen tree, the frame, time, and the managers every component uses.
// One Runtime exists at a time; Runtime::Current() reaches it from anywhere on the main thread.
//
// One frame, in this order:
//   1. advance the clock (time, delta time, frame count)
//   2. presenter: poll platform events and update input
//   3. drain the main-thread queue (results posted by worker threads, in arrival order)
//   4. Start for components that have not started
//   5. Update
//   6. resume routines whose waits have ended
//   7. LateUpdate
//   8. step tweens
//   9. apply a pending scene change
//  10. destroy what was marked for destruction
//  11. presenter: draw
//  12. resume routines waiting for the end of the frame
// The tree is walked in child order, the scene's views first, then the persistent ones. Views and
// components marked for destruction take no further part in the frame's updates.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Presenter.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/TimeState.h"
#include "engine/core/View.h"
#include "engine/core/Weak.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/TweenManager.h"
#include "platform/core/MainThreadQueue.h"

namespace Engine {

class Runtime {
public:
    static constexpr Vec2 kReferenceCanvas{1920, 1080};

    explicit Runtime(std::unique_ptr<Clock> clock, Vec2 canvasSize = kReferenceCanvas);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    void Frame();
    void SetPresenter(Presenter* presenter) { presenter_ = presenter; }

    // Time.
    const TimeState& time() const { return time_; }
    void SetTimeScale(float scale);
    const Clock& clock() const { return *clock_; }

    // The tree. Views made with no parent go to the scene root.
    View& CreateView(std::string name, View* parent = nullptr);
    // Marks for destruction at the end of the frame (a root view cannot be destroyed).
    void Destroy(View& view);
    void Destroy(Component& component);
    // Keeps a view (moved to the persistent root) through scene loads.
    void DontDestroyOnLoad(View& view);
    View& sceneRoot() { return *sceneRoot_; }
    View& persistentRoot() { return *persistentRoot_; }
    Vec2 canvasSize() const { return canvasSize_; }
    void SetCanvasSize(Vec2 size);

    // Finding, among active views only.
    View* Find(std::string_view name);
    View* FindWithTag(std::string_view tag);
    std::vector<View*> FindAllWithTag(std::string_view tag);
    template <typename T>
    T* FindObjectOfType();
    template <typename T>
    std::vector<T*> FindObjectsOfType();
    // Calls visit for every active view in tree order until it returns true.
    void VisitActive(const std::function<bool(View&)>& visit);

    // Application events, delivered to every enabled component of an active view.
    void SendApplicationFocus(bool hasFocus);
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    TemplateRegistry& templates() { return templates_; }
    SceneLoader& scenes() { return scenes_; }
    RoutineScheduler& routines() { return routines_; }
    TweenManager& tweens() { return tweens_; }
    Platform::MainThreadQueue& mainThread() { return mainThread_; }

    // Runs code on a component's behalf the way the engine runs its callbacks: as the current
    // owner (tweens made inside belong to it), an exception logged instead of leaving the frame.
    // The presentation layer delivers pointer and keyboard events through it.
    void Invoke(Component& component, const std::function<void()>& run);

    // The component whose callback, routine or tween completion is running now, if any.
    Component* currentOwner() const { return currentOwner_; }

private:
    friend class View;
    friend class Component;
    friend class TemplateRegistry;
    friend class SceneLoader;

    // Component life.
    void OnAttached(Component& component);
    void Activate(Component& component);
    void Deactivate(Component& component);
    void OnActiveChanged(View& view);
    void OnEnabledChanged(Component& component);
    void QueueStart(Component& component);
    // Awake for components added while a template or scene is being built waits for the end.
    void BeginBuild() { ++building_; }
    void EndBuild();

    void RunAs(Component* owner, const std::function<void()>& run);
    template <typename Callback>
    void Call(Component& component, Callback callback);

    void RunStartPhase();
    void RunUpdatePhase(bool late);
    void Broadcast(const std::function<void(Component&)>& deliver);
    void CollectLiveComponents(std::vector<Component*>& out);
    static void CollectLive(View& view, std::vector<Component*>& out);
    void FlushDestroyed();
    void DestroyNow(View& view);
    void DestroyComponentNow(Component& component);

    std::unique_ptr<Clock> clock_;
    TimeState time_;
    Vec2 canvasSize_;
    Presenter* presenter_ = nullptr;
    Platform::MainThreadQueue mainThread_;
    Component* currentOwner_ = nullptr;
    RoutineScheduler routines_;
    TweenManager tweens_;
    TemplateRegistry templates_;
    SceneLoader scenes_;
    std::unique_ptr<View> sceneRoot_;
    std::unique_ptr<View> persistentRoot_;
    int building_ = 0;
    std::vector<Weak<Component>> pendingAwake_;
    std::vector<Weak<Component>> startQueue_;
    std::vector<Weak<Component>> startRunning_;
    std::vector<Component*> updateList_;
    std::vector<Weak<View>> viewsToDestroy_;
    std::vector<Weak<Component>> componentsToDestroy_;
};

template <typename T>
T* Runtime::FindObjectOfType() {
    T* found = nullptr;
    VisitActive([&](View& view) {
        found = view.GetComponent<T>();
        return found != nullptr;
    });
    return found;
}

template <typename T>
std::vector<T*> Runtime::FindObjectsOfType() {
    std::vector<T*> found;
    VisitActive([&](View& view) {
        for (std::size_t i = 0; i < view.ComponentCount(); ++i) {
            if (auto* typed = dynamic_cast<T*>(&view.GetComponentAt(i))) found.push_back(typed);
        }
        return false;
    });
    return found;
}

// Shorthands for game code.
inline void Destroy(View& view) { Runtime::Current().Destroy(view); }
inline void Destroy(Component& component) { Runtime::Current().Destroy(component); }

} // namespace Engine
