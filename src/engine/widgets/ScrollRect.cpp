#include "engine/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"

namespace Engine {
namespace {

// How far the content may move on one axis: from "its far end at the viewport's far end" to
// "its near end at the viewport's near end". A content smaller than the viewport keeps its
// near end (left, top) at the viewport's.
float ClampAxis(float contentMin, float contentSize, float viewMin, float viewSize, float delta, bool topAligned) {
    const float moved = contentMin + delta;
    float lowest = viewMin + viewSize - contentSize;  // content's far end at the view's far end
    float highest = viewMin;
    if (contentSize <= viewSize) lowest = highest = topAligned ? viewMin + viewSize - contentSize : viewMin;
    return std::clamp(moved, std::min(lowest, highest), std::max(lowest, highest)) - contentMin;
}

} // namespace

View* ScrollRect::Viewport() const { return viewport ? viewport.Get() : &view(); }

ScrollRect::Bounds ScrollRect::Measure() const {
    const View* port = Viewport();
    const View* moved = content.Get();
    Bounds bounds{port->RectMin(), port->RectSize(), {}, {}};
    if (moved == nullptr) return bounds;
    // The content's rectangle in the viewport's space (both share it when content is a child).
    const Vec3 inPort = moved->parent() == port
                            ? moved->LocalPosition()
                            : port->LocalToWorld().Inverse().TransformPoint(moved->Position());
    bounds.contentMin = inPort.XY() + moved->RectMin();
    bounds.contentSize = moved->RectSize();
    return bounds;
}

Vec2 ScrollRect::normalizedPosition() const {
    const Bounds b = Measure();
    const float spareX = b.contentSize.x - b.viewSize.x;
    const float spareY = b.contentSize.y - b.viewSize.y;
    return {spareX > 0 ? std::clamp((b.viewMin.x - b.contentMin.x) / spareX, 0.0f, 1.0f) : 0.0f,
            spareY > 0 ? std::clamp((b.viewMin.y - b.contentMin.y) / spareY, 0.0f, 1.0f) : 1.0f};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    const Bounds b = Measure();
    const Vec2 target{b.viewMin.x - std::clamp(position.x, 0.0f, 1.0f) * (b.contentSize.x - b.viewSize.x),
                      b.viewMin.y - std::clamp(position.y, 0.0f, 1.0f) * (b.contentSize.y - b.viewSize.y)};
    MoveContent(target - b.contentMin);
}

Vec2 ScrollRect::MoveContent(Vec2 delta) {
    View* moved = content.Get();
    if (moved == nullptr) return {};
    const Bounds b = Measure();
    const Vec2 allowed{horizontal ? ClampAxis(b.contentMin.x, b.contentSize.x, b.viewMin.x, b.viewSize.x, delta.x, false) : 0,
                       vertical ? ClampAxis(b.contentMin.y, b.contentSize.y, b.viewMin.y, b.viewSize.y, delta.y, true) : 0};
    if (allowed.x == 0 && allowed.y == 0) return {};
    moved->anchoredPosition += allowed;
    onValueChanged.Invoke(normalizedPosition());
    return allowed;
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    dragging_ = true;
    velocity_ = {};
    draggedThisFrame_ = {};
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    if (!dragging_) return;
    draggedThisFrame_ += MoveContent(event.delta);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    TrackDragSpeed();  // a flick can begin and end within one frame
    dragging_ = false;
    if (!inertia) velocity_ = {};
}

void ScrollRect::TrackDragSpeed() {
    // The release speed follows the pointer's recent speed, frames without movement included:
    // a finger that stops before lifting leaves the list still.
    const float step = runtime().time().unscaledDeltaTime;
    if (step > 0) {
        const Vec2 current = draggedThisFrame_ * (1.0f / step);
        velocity_ += (current - velocity_) * std::min(1.0f, step * kVelocitySmoothing);
    }
    draggedThisFrame_ = {};
}

void ScrollRect::OnScroll(const PointerEventData& event) {
    velocity_ = {};
    // The wheel turned away from the user shows what is above; on a sideways-only area it
    // shows what is to the left, and a sideways wheel moves it directly.
    const Vec2 wheel = event.scrollDelta * scrollSensitivity;
    const Vec2 delta = vertical ? Vec2{-wheel.x, -wheel.y} : Vec2{wheel.x != 0 ? -wheel.x : wheel.y, 0};
    MoveContent(delta);
}

void ScrollRect::LateUpdate() {
    if (dragging_) {
        TrackDragSpeed();
        return;
    }
    if (velocity_.x == 0 && velocity_.y == 0) return;
    const float step = runtime().time().unscaledDeltaTime;
    const Vec2 moved = MoveContent(velocity_ * step);
    velocity_ = velocity_ * std::pow(decelerationRate, step);
    // Stop at an edge or once the glide is too slow to see.
    if (velocity_.Length() < 5) velocity_ = {};
    if (horizontal && moved.x == 0) velocity_.x = 0;
    if (vertical && moved.y == 0) velocity_.y = 0;
}

} // namespace Engine
