#pragma once
// Applies layout once per frame, before drawing: first every content-size fitter, children
// before parents (a list fits its items before the list itself), then every layout group,
// parents before children (a group places a child before the child places its own).

namespace Engine {

class Runtime;
class View;
struct Vec2;

class LayoutSystem {
public:
    static void Rebuild(Runtime& runtime);
    static void Rebuild(View& root);
    // A view's preferred size: its LayoutElement's where set, else its layout group's, else its
    // text's, else its current size.
    static Vec2 PreferredSize(const View& view);
};

} // namespace Engine
