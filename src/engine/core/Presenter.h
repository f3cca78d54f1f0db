#pragma once
// The presentation side of a frame (window, input, drawing). The engine core runs without one;
// the presentation layer plugs in here.

namespace Engine {

class Runtime;

class Presenter {
public:
    virtual ~Presenter() = default;
    // First step of a frame: read platform events and update input.
    virtual void BeginFrame(Runtime& runtime) = 0;
    // After the frame's updates, destruction and scene change: draw the tree.
    virtual void Draw(Runtime& runtime) = 0;
};

} // namespace Engine
