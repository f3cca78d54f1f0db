#include "engine/core/Runtime.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"

namespace Engine {
namespace {

Runtime* gCurrent = nullptr;

void CollectSubtree(View& view, std::vector<Weak<View>>& out) {
    out.emplace_back(&view);
    for (std::size_t i = 0; i < view.ChildCount(); ++i) CollectSubtree(view.GetChild(i), out);
}

void CollectComponents(View& view, std::vector<Weak<Component>>& out) {
    for (std::size_t i = 0; i < view.ComponentCount(); ++i) out.emplace_back(&view.GetComponentAt(i));
}

} // namespace

Runtime::Runtime(std::unique_ptr<Clock> clock, Vec2 canvasSize)
    : clock_(std::move(clock)),
      canvasSize_(canvasSize),
      routines_(time_, [this](Component* owner, const std::function<void()>& run) { RunAs(owner, run); }),
      tweens_(time_, [this](Component* owner, const std::function<void()>& run) { RunAs(owner, run); },
              [this] { return currentOwner_; }),
      templates_(*this),
      scenes_(*this) {
    if (gCurrent != nullptr) Platform::Log::Error("[Runtime] a second runtime replaces the first as current");
    gCurrent = this;
    sceneRoot_ = std::make_unique<View>(*this, "SceneRoot");
    persistentRoot_ = std::make_unique<View>(*this, "PersistentRoot");
    for (View* root : {sceneRoot_.get(), persistentRoot_.get()}) root->sizeDelta = canvasSize_;
}

Runtime::~Runtime() {
    DestroyNow(*sceneRoot_);
    DestroyNow(*persistentRoot_);
    if (gCurrent == this) gCurrent = nullptr;
}

Runtime& Runtime::Current() {
    if (gCurrent == nullptr) {
        Platform::Log::Error("[Runtime.Current] no runtime exists");
        std::terminate();
    }
    return *gCurrent;
}

bool Runtime::HasCurrent() { return gCurrent != nullptr; }

void Runtime::SetTimeScale(float scale) { time_.timeScale = scale > 0 ? scale : 0; }

void Runtime::SetCanvasSize(Vec2 size) {
    canvasSize_ = size;
    sceneRoot_->sizeDelta = size;
    persistentRoot_->sizeDelta = size;
}

void Runtime::Frame() {
    const double step = clock_->Advance();
    time_.unscaledDeltaTime = static_cast<float>(step);
    time_.deltaTime = static_cast<float>(step * time_.timeScale);
    time_.unscaledTime += step;
    time_.time += step * time_.timeScale;
    ++time_.frameCount;

    if (presenter_ != nullptr) presenter_->BeginFrame(*this);
    mainThread_.Drain();
    RunStartPhase();
    RunUpdatePhase(false);
    routines_.ResumePass();
    RunUpdatePhase(true);
    tweens_.Step();
    scenes_.ApplyPending();
    FlushDestroyed();
    if (presenter_ != nullptr) presenter_->Draw(*this);
    routines_.EndOfFramePass();
}

// Views.

View& Runtime::CreateView(std::string name, View* parent) {
    View& owner = parent != nullptr ? *parent : *sceneRoot_;
    auto view = std::make_unique<View>(*this, std::move(name));
    View& created = *view;
    created.parent_ = &owner;
    created.activeInHierarchy_ = owner.activeInHierarchy_;
    owner.children_.push_back(std::move(view));
    return created;
}

void Runtime::Destroy(View& view) {
    if (&view == sceneRoot_.get() || &view == persistentRoot_.get()) {
        Platform::Log::Error("[Runtime.Destroy] a root view cannot be destroyed");
        return;
    }
    if (view.destroying_) return;
    view.destroying_ = true;
    viewsToDestroy_.emplace_back(&view);
}

void Runtime::Destroy(Component& component) {
    if (component.destroying_) return;
    component.destroying_ = true;
    componentsToDestroy_.emplace_back(&component);
}

void Runtime::DontDestroyOnLoad(View& view) {
    if (!view.IsChildOf(*persistentRoot_)) view.SetParent(*persistentRoot_, true);
}

// Finding.

void Runtime::VisitActive(const std::function<bool(View&)>& visit) {
    const std::function<bool(View&)> walk = [&](View& view) {
        if (!view.activeInHierarchy_) return false;
        if (visit(view)) return true;
        for (std::size_t i = 0; i < view.ChildCount(); ++i) {
            if (walk(view.GetChild(i))) return true;
        }
        return false;
    };
    for (View* root : {sceneRoot_.get(), persistentRoot_.get()}) {
        for (std::size_t i = 0; i < root->ChildCount(); ++i) {
            if (walk(root->GetChild(i))) return;
        }
    }
}

View* Runtime::Find(std::string_view name) {
    View* found = nullptr;
    VisitActive([&](View& view) {
        if (view.name == name) found = &view;
        return found != nullptr;
    });
    return found;
}

View* Runtime::FindWithTag(std::string_view tag) {
    View* found = nullptr;
    VisitActive([&](View& view) {
        if (view.tag == tag) found = &view;
        return found != nullptr;
    });
    return found;
}

std::vector<View*> Runtime::FindAllWithTag(std::string_view tag) {
    std::vector<View*> found;
    VisitActive([&](View& view) {
        if (view.tag == tag) found.push_back(&view);
        return false;
    });
    return found;
}

// Component life.

void Runtime::RunAs(Component* owner, const std::function<void()>& run) {
    Component* previous = currentOwner_;
    currentOwner_ = owner;
    run();
    currentOwner_ = previous;
}

template <typename Callback>
void Runtime::Call(Component& component, Callback callback) {
    Component* previous = currentOwner_;
    currentOwner_ = &component;
    try {
        callback(component);
    } catch (const std::exception& error) {
        Platform::Log::ThrownError(component.TypeName(), error.what());
    } catch (...) {
        Platform::Log::ThrownError(component.TypeName(), "unknown exception");
    }
    currentOwner_ = previous;
}

void Runtime::Invoke(Component& component, const std::function<void()>& run) {
    Call(component, [&run](Component&) { run(); });
}

void Runtime::OnAttached(Component& component) { Activate(component); }

void Runtime::Activate(Component& component) {
    if (component.destroying_ || !component.view_->activeInHierarchy_) return;
    if (building_ > 0) {
        pendingAwake_.emplace_back(&component);
        return;
    }
    const Weak<Component> alive(&component);
    if (!component.awoken_) {
        component.awoken_ = true;
        Call(component, [](Component& c) { c.Awake(); });
        if (!alive) return;
    }
    if (component.enabled_ && !component.enableDelivered_ && component.view_->activeInHierarchy_) {
        component.enableDelivered_ = true;
        Call(component, [](Component& c) { c.OnEnable(); });
        if (alive) QueueStart(component);
    }
}

void Runtime::Deactivate(Component& component) {
    if (!component.enableDelivered_) return;
    component.enableDelivered_ = false;
    Call(component, [](Component& c) { c.OnDisable(); });
}

void Runtime::OnEnabledChanged(Component& component) {
    if (!component.view_->activeInHierarchy_) return;
    if (component.enabled_) Activate(component);
    else Deactivate(component);
}

void Runtime::OnActiveChanged(View& view) {
    // First settle every flag of the subtree, then deliver the callbacks, so a callback that
    // changes the tree sees a consistent one.
    std::vector<Weak<View>> changed;
    const std::function<void(View&)> settle = [&](View& v) {
        const bool active = v.activeSelf_ && (v.parent_ == nullptr || v.parent_->activeInHierarchy_);
        if (active == v.activeInHierarchy_) return;
        v.activeInHierarchy_ = active;
        changed.emplace_back(&v);
        for (std::size_t i = 0; i < v.ChildCount(); ++i) settle(v.GetChild(i));
    };
    settle(view);

    std::vector<Weak<Component>> components;
    for (const Weak<View>& weakView : changed) {
        View* v = weakView.Get();
        if (v == nullptr) continue;
        components.clear();
        CollectComponents(*v, components);
        for (const Weak<Component>& weakComponent : components) {
            Component* c = weakComponent.Get();
            if (c == nullptr) continue;
            if (v->activeInHierarchy_) {
                Activate(*c);
            } else {
                Deactivate(*c);
                routines_.StopAllOf(*c);
            }
        }
    }
}

void Runtime::QueueStart(Component& component) {
    if (component.started_ || component.startQueued_) return;
    component.startQueued_ = true;
    startQueue_.emplace_back(&component);
}

void Runtime::EndBuild() {
    if (--building_ > 0) return;
    std::vector<Weak<Component>> waking;
    waking.swap(pendingAwake_);
    for (const Weak<Component>& weak : waking) {
        if (Component* component = weak.Get()) Activate(*component);
    }
}

void Runtime::RunStartPhase() {
    startRunning_.clear();
    startRunning_.swap(startQueue_);
    for (const Weak<Component>& weak : startRunning_) {
        Component* component = weak.Get();
        if (component == nullptr) continue;
        component->startQueued_ = false;
        if (component->started_ || component->destroying_ || !component->enableDelivered_) continue;
        component->started_ = true;
        Call(*component, [](Component& c) { c.Start(); });
    }
    startRunning_.clear();
}

void Runtime::CollectLive(View& view, std::vector<Component*>& out) {
    if (!view.activeInHierarchy_ || view.destroying_) return;
    for (const auto& component : view.components_) {
        if (component->enableDelivered_ && !component->destroying_) out.push_back(component.get());
    }
    for (const auto& child : view.children_) CollectLive(*child, out);
}

void Runtime::CollectLiveComponents(std::vector<Component*>& out) {
    out.clear();
    CollectLive(*sceneRoot_, out);
    CollectLive(*persistentRoot_, out);
}

void Runtime::RunUpdatePhase(bool late) {
    CollectLiveComponents(updateList_);
    // Destruction waits for the end of the frame, so every pointer collected here stays valid.
    for (Component* component : updateList_) {
        if (!component->started_ || !component->enableDelivered_ || component->destroying_) continue;
        if (late) Call(*component, [](Component& c) { c.LateUpdate(); });
        else Call(*component, [](Component& c) { c.Update(); });
    }
}

void Runtime::Broadcast(const std::function<void(Component&)>& deliver) {
    std::vector<Component*> live;
    CollectLiveComponents(live);
    for (Component* component : live) {
        if (component->enableDelivered_ && !component->destroying_) Call(*component, deliver);
    }
}

void Runtime::SendApplicationFocus(bool hasFocus) {
    Broadcast([hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void Runtime::SendApplicationPause(bool paused) {
    Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Runtime::SendApplicationQuit() {
    Broadcast([](Component& c) { c.OnApplicationQuit(); });
}

// Destruction.

void Runtime::FlushDestroyed() {
    // OnDestroy may mark more for destruction; those go in this same flush.
    while (!viewsToDestroy_.empty() || !componentsToDestroy_.empty()) {
        std::vector<Weak<Component>> components;
        components.swap(componentsToDestroy_);
        for (const Weak<Component>& weak : components) {
            if (Component* component = weak.Get()) DestroyComponentNow(*component);
        }
        std::vector<Weak<View>> views;
        views.swap(viewsToDestroy_);
        for (const Weak<View>& weak : views) {
            if (View* view = weak.Get()) DestroyNow(*view);
        }
    }
}

void Runtime::DestroyComponentNow(Component& component) {
    const Weak<Component> alive(&component);
    Deactivate(component);
    if (alive && component.awoken_) Call(component, [](Component& c) { c.OnDestroy(); });
    if (!alive) return;
    routines_.StopAllOf(component);
    component.view_->DetachComponent(component);  // frees it
}

void Runtime::DestroyNow(View& view) {
    const bool isRoot = view.parent_ == nullptr;
    std::vector<Weak<View>> subtree;
    if (isRoot) {
        for (std::size_t i = 0; i < view.ChildCount(); ++i) CollectSubtree(view.GetChild(i), subtree);
    } else {
        CollectSubtree(view, subtree);
    }
    std::vector<Weak<Component>> components;
    for (const Weak<View>& v : subtree) {
        if (v) CollectComponents(*v.Get(), components);
    }
    for (const Weak<Component>& c : components) {
        if (c) Deactivate(*c.Get());
    }
    for (const Weak<Component>& c : components) {
        if (Component* component = c.Get(); component != nullptr && component->awoken_) {
            Call(*component, [](Component& comp) { comp.OnDestroy(); });
        }
    }
    for (const Weak<Component>& c : components) {
        if (Component* component = c.Get()) routines_.StopAllOf(*component);
    }
    // Freeing a view ends its lifetime and its subtree's: every handle to them reads empty.
    if (isRoot) view.children_.clear();
    else view.Detach();
}

} // namespace Engine
