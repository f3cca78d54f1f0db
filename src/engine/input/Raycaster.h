#pragma once
// Which view the pointer is on. A view catches a point when it is active, carries an enabled
// graphic with raycastTarget on, its alpha groups block raycasts, and the point lies inside its
// transformed rectangle and inside every clipping (RectMask) ancestor's. The topmost catching
// view, the one drawn last, receives the pointer; a catching view whose alpha groups are not
// interactable still stops it there. The automation driver uses this to say what covers a view.

#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

class Runtime;
class View;

struct RaycastResult {
    // Every catching view under the point, topmost first. hits.front() receives the pointer.
    std::vector<View*> hits;
    View* Top() const { return hits.empty() ? nullptr : hits.front(); }
};

class Raycaster {
public:
    static RaycastResult Raycast(Runtime& runtime, Vec2 canvasPoint);
    // The view that would take a tap at the point instead of `target` (or of one of its
    // descendants): null when the tap reaches the target, or when nothing catches it at all.
    static View* CoveringView(Runtime& runtime, const View& target, Vec2 canvasPoint);
    // Whether the view catches the pointer at that point by itself (ignoring what is above it).
    static bool Catches(const View& view, Vec2 canvasPoint);
    // The canvas point at the centre of a view's drawn rectangle, wherever its pivot is: where a
    // tap meant for the view lands.
    static Vec2 CentreOf(const View& view);
};

} // namespace Engine
