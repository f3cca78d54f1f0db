#pragma once
// Routes a frame's input to components: pointer gestures to the topmost catching view (see
// Raycaster), the keyboard to whoever reads it, and focus to one selected view. A press goes to
// the nearest view (itself or an ancestor) with a down or click handler, a drag to the nearest
// with drag handlers, the wheel to the nearest scroll handler. Nothing is delivered to a view
// whose alpha groups are not interactable: the tap stops there. One event system exists per
// presenter; EventSystem::Current() reaches it from components.

#include <vector>

#include "engine/core/Weak.h"
#include "engine/input/InputState.h"
#include "engine/input/PointerEvents.h"

namespace Engine {

class Component;
class Runtime;
class View;

class EventSystem {
public:
    explicit EventSystem(Runtime& runtime);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Null when no presentation layer runs (engine-only tests).
    static EventSystem* Current();

    InputState& input() { return input_; }
    const InputState& input() const { return input_; }

    // Delivers the pointer actions fed this frame, in order, then refreshes what is hovered.
    void Process();

    // The view holding the keyboard focus (an input field's), or null.
    View* selected() const { return selected_.Get(); }
    // Moves the focus: OnDeselect to the old holder's components, OnSelect to the new one's.
    void SetSelected(View* view);

    View* hovered() const { return hovered_.Get(); }
    // Device pixels the pointer must travel, pressed, before a drag begins.
    int pixelDragThreshold = 10;

private:
    void Press(const PointerAction& action);
    void Move(const PointerAction& action);
    void Release(const PointerAction& action);
    void Wheel(const PointerAction& action);
    void UpdateHover(Vec2 position);
    View* ReceiverAt(Vec2 position) const;

    Runtime& runtime_;
    InputState input_;
    Weak<View> selected_;
    Weak<View> hovered_;
    std::vector<Weak<View>> hoverChain_;
    // The gesture in progress.
    bool pressed_ = false;
    bool pointerKnown_ = false;
    PointerEventData gesture_;
    Weak<View> pressTarget_, clickTarget_, dragTarget_;
    EventSystem* previous_ = nullptr;
};

} // namespace Engine
