#pragma once
// Draws the screen tree in child order: the scene's views, then the persistent ones; a view's
// graphics before its children, so later siblings and children cover earlier ones. A view with
// a RectMask clips its descendants to its rectangle. Graphics that lie wholly off the screen or
// outside a clipping ancestor are skipped, and so are all descendants of a mask that is.

#include "engine/ui/CanvasRect.h"

namespace Engine {

class Painter;
class Runtime;
class View;

class TreeDrawer {
public:
    static void Draw(Runtime& runtime, Painter& painter);
    // One view and its descendants, where `visible` is the part of the canvas that can be seen.
    static void DrawSubtree(View& view, Painter& painter, const CanvasRect& visible);
};

} // namespace Engine
