#pragma once
// A scroll area: its `content` moves inside its `viewport` (which should carry a RectMask, so
// what lies outside is neither drawn nor tappable) when dragged or turned with the wheel, and
// glides on after a flick. Movement is clamped: the content never leaves a gap at an edge.
// Normalized positions run from 0 to 1: horizontally 0 is the left end, vertically 1 is the top.
// The content is expected to be unrotated and unscaled inside the viewport.

#include "engine/core/Weak.h"
#include "engine/input/PointerEvents.h"
#include "engine/core/Component.h"
#include "platform/core/Event.h"

namespace Engine {

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Weak<View> content;
    Weak<View> viewport;  // its own view when unset
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second of gliding
    float scrollSensitivity = 60;     // canvas units per wheel step
    Platform::Event<Vec2> onValueChanged;

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }
    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnScroll(const PointerEventData& event) override;

protected:
    void LateUpdate() override;

private:
    struct Bounds {
        Vec2 viewMin, viewSize, contentMin, contentSize;
    };
    Bounds Measure() const;
    View* Viewport() const;
    // Moves the content by delta on the enabled axes, clamped; returns the movement made.
    Vec2 MoveContent(Vec2 delta);
    void TrackDragSpeed();
    // How fast the release speed follows the pointer's speed while dragging (per second).
    static constexpr float kVelocitySmoothing = 10;
    bool dragging_ = false;
    Vec2 velocity_;
    Vec2 draggedThisFrame_;
};

} // namespace Engine
