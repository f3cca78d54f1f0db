#pragma once
// Draws the screen tree in child order: the scene's views, then the persistent ones; a view's
// graphics before its children, so later siblings and children cover earlier ones. A view with
// a RectMask clips its descendants to its rectangle.

namespace Engine {

class Painter;
class Runtime;
class View;

class TreeDrawer {
public:
    static void Draw(Runtime& runtime, Painter& painter);
    static void DrawSubtree(View& view, Painter& painter);
};

} // namespace Engine
