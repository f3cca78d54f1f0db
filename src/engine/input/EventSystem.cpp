#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/input/Raycaster.h"

namespace Engine {
namespace {

EventSystem* gCurrent = nullptr;

template <typename Handler>
bool Handles(const View& view) {
    for (std::size_t i = 0; i < view.ComponentCount(); ++i) {
        const Component& component = view.GetComponentAt(i);
        if (dynamic_cast<const Handler*>(&component) != nullptr && component.isActiveAndEnabled()) return true;
    }
    return false;
}

// The view itself or its nearest ancestor with a component that implements Handler.
template <typename Handler>
View* FindHandler(View* from) {
    for (View* view = from; view != nullptr; view = view->parent()) {
        if (Handles<Handler>(*view)) return view;
    }
    return nullptr;
}

template <typename Handler, typename Call>
void Deliver(Runtime& runtime, View* view, Call call) {
    if (view == nullptr || view->IsDestroying()) return;
    std::vector<Weak<Component>> receivers;
    for (std::size_t i = 0; i < view->ComponentCount(); ++i) receivers.emplace_back(&view->GetComponentAt(i));
    for (const Weak<Component>& weak : receivers) {
        Component* component = weak.Get();
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler == nullptr || !component->isActiveAndEnabled()) continue;
        runtime.Invoke(*component, [&] { call(*handler); });
    }
}

float PixelDistance(const CanvasMapping& mapping, Vec2 a, Vec2 b) { return (a - b).Length() * mapping.scale; }

} // namespace

EventSystem::EventSystem(Runtime& runtime) : runtime_(runtime), previous_(gCurrent) { gCurrent = this; }

EventSystem::~EventSystem() {
    if (gCurrent == this) gCurrent = previous_;
}

EventSystem* EventSystem::Current() { return gCurrent; }

View* EventSystem::ReceiverAt(Vec2 position) const {
    View* top = Raycaster::Raycast(runtime_, position).Top();
    return top != nullptr && top->EffectiveInteractable() ? top : nullptr;
}

void EventSystem::Process() {
    // Copied: a handler may load a scene or feed more input.
    const std::vector<PointerAction> actions = input_.pointerActions();
    for (const PointerAction& action : actions) {
        pointerKnown_ = true;
        switch (action.kind) {
        case PointerAction::Kind::Down: Press(action); break;
        case PointerAction::Kind::Move: Move(action); break;
        case PointerAction::Kind::Up: Release(action); break;
        case PointerAction::Kind::Wheel: Wheel(action); break;
        }
    }
    // Views move under a still pointer (scrolling, tweens), so hovering is refreshed every frame.
    if (pointerKnown_) UpdateHover(input_.pointerPosition());
}

void EventSystem::Press(const PointerAction& action) {
    UpdateHover(action.position);
    if (action.button != SDL_BUTTON_LEFT) return;
    View* receiver = ReceiverAt(action.position);
    pressed_ = true;
    gesture_ = PointerEventData{};
    gesture_.position = gesture_.pressPosition = action.position;
    gesture_.button = action.button;
    View* downTarget = FindHandler<IPointerDownHandler>(receiver);
    clickTarget_ = FindHandler<IPointerClickHandler>(receiver);
    pressTarget_ = downTarget != nullptr ? downTarget : clickTarget_.Get();
    dragTarget_ = FindHandler<IDragHandler>(receiver);
    gesture_.pressView = pressTarget_;
    // Pressing anywhere moves the focus: to what can hold it, or away.
    SetSelected(FindHandler<ISelectHandler>(receiver));
    Deliver<IPointerDownHandler>(runtime_, downTarget, [&](IPointerDownHandler& h) { h.OnPointerDown(gesture_); });
}

void EventSystem::Move(const PointerAction& action) {
    UpdateHover(action.position);
    if (!pressed_) return;
    gesture_.delta = action.position - gesture_.position;
    gesture_.position = action.position;
    View* dragView = dragTarget_.Get();
    if (!gesture_.dragging && dragView != nullptr &&
        PixelDistance(input_.mapping(), action.position, gesture_.pressPosition) >= static_cast<float>(pixelDragThreshold)) {
        gesture_.dragging = true;
        // Another view takes the gesture over: the press ends without a click.
        if (pressTarget_.Get() != dragView) {
            Deliver<IPointerUpHandler>(runtime_, pressTarget_.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(gesture_); });
            pressTarget_ = nullptr;
            clickTarget_ = nullptr;
        }
        // The first drag step carries the whole movement since the press, so none is lost.
        gesture_.delta = action.position - gesture_.pressPosition;
        Deliver<IBeginDragHandler>(runtime_, dragView, [&](IBeginDragHandler& h) { h.OnBeginDrag(gesture_); });
    }
    if (gesture_.dragging) Deliver<IDragHandler>(runtime_, dragView, [&](IDragHandler& h) { h.OnDrag(gesture_); });
}

void EventSystem::Release(const PointerAction& action) {
    if (action.button != SDL_BUTTON_LEFT || !pressed_) return;
    if (action.position != gesture_.position) {
        gesture_.delta = action.position - gesture_.position;
        gesture_.position = action.position;
        if (gesture_.dragging) Deliver<IDragHandler>(runtime_, dragTarget_.Get(), [&](IDragHandler& h) { h.OnDrag(gesture_); });
    }
    pressed_ = false;
    Deliver<IPointerUpHandler>(runtime_, pressTarget_.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(gesture_); });
    View* clickView = clickTarget_.Get();
    if (clickView != nullptr && FindHandler<IPointerClickHandler>(ReceiverAt(action.position)) == clickView) {
        Deliver<IPointerClickHandler>(runtime_, clickView, [&](IPointerClickHandler& h) { h.OnPointerClick(gesture_); });
    }
    if (gesture_.dragging) {
        Deliver<IEndDragHandler>(runtime_, dragTarget_.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(gesture_); });
    }
    pressTarget_ = clickTarget_ = dragTarget_ = nullptr;
    gesture_.dragging = false;
    UpdateHover(action.position);
}

void EventSystem::Wheel(const PointerAction& action) {
    View* target = FindHandler<IScrollHandler>(ReceiverAt(action.position));
    PointerEventData event;
    event.position = action.position;
    event.scrollDelta = action.wheel;
    Deliver<IScrollHandler>(runtime_, target, [&](IScrollHandler& h) { h.OnScroll(event); });
}

void EventSystem::UpdateHover(Vec2 position) {
    View* receiver = ReceiverAt(position);
    std::vector<Weak<View>> chain;
    for (View* view = receiver; view != nullptr; view = view->parent()) chain.emplace_back(view);
    PointerEventData event;
    event.position = position;
    auto contains = [](const std::vector<Weak<View>>& list, const Weak<View>& view) {
        return std::find(list.begin(), list.end(), view) != list.end();
    };
    for (const Weak<View>& old : hoverChain_) {
        if (old && !contains(chain, old)) {
            Deliver<IPointerExitHandler>(runtime_, old.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(event); });
        }
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (*it && !contains(hoverChain_, *it)) {
            Deliver<IPointerEnterHandler>(runtime_, it->Get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(event); });
        }
    }
    hoverChain_ = std::move(chain);
    hovered_ = receiver;
}

void EventSystem::SetSelected(View* view) {
    View* current = selected_.Get();
    if (current == view) return;
    selected_ = view;
    Deliver<IDeselectHandler>(runtime_, current, [](IDeselectHandler& h) { h.OnDeselect(); });
    // A deselect handler may have moved the focus elsewhere already.
    if (selected_.Get() == view) Deliver<ISelectHandler>(runtime_, view, [](ISelectHandler& h) { h.OnSelect(); });
}

} // namespace Engine
