#pragma once
// What the keyboard and pointer did during one frame. Keys arrive by their engine names from the
// presenter; pointer and text events are read from SDL events. Keys report "went down this frame",
// "held" and "went up this frame"; keyboard events (key presses with their repeats, committed
// text, IME composition) keep their order, so an input field applies "a", Backspace, "b" typed
// within one frame exactly in that order.

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/input/Key.h"
#include "engine/math/Vector.h"
#include "engine/ui/CanvasScaler.h"

namespace Engine {

struct KeyboardEvent {
    enum class Kind : std::uint8_t { KeyDown, TextInput, Composition };
    Kind kind = Kind::KeyDown;
    Key key = Key::Unknown;  // KeyDown
    KeyModifiers modifiers;  // KeyDown
    bool repeat = false;     // KeyDown: auto-repeat of a held key
    std::string text;        // TextInput: committed UTF-8; Composition: the text being composed
    int cursor = 0;          // Composition: cursor within the composed text, in characters
};

struct PointerAction {
    enum class Kind : std::uint8_t { Move, Down, Up, Wheel };
    Kind kind = Kind::Move;
    Vec2 position;  // canvas units
    int button = 1;
    Vec2 wheel;
};

class InputState {
public:
    // Forgets the previous frame's presses, releases and events (held keys stay held).
    void BeginFrame();
    // Takes one SDL pointer or text event; pointer positions are mapped from window pixels to
    // canvas units. Returns whether the event was one of those.
    bool Feed(const SDL_Event& event);
    // A key went down (again, when `repeat`: the system's auto-repeat of a held key) or up.
    void PressKey(Key key, bool repeat, KeyModifiers modifiers);
    void ReleaseKey(Key key);
    void SetMapping(CanvasMapping mapping) { mapping_ = mapping; }
    const CanvasMapping& mapping() const { return mapping_; }

    bool GetKeyDown(Key key) const { return down_.contains(key); }
    bool GetKey(Key key) const { return held_.contains(key); }
    bool GetKeyUp(Key key) const { return up_.contains(key); }
    bool ShiftHeld() const { return GetKey(Key::LeftShift) || GetKey(Key::RightShift); }

    const std::vector<KeyboardEvent>& keyboardEvents() const { return keyboard_; }
    const std::vector<PointerAction>& pointerActions() const { return pointer_; }
    Vec2 pointerPosition() const { return pointerPosition_; }
    bool pointerHeld() const { return pointerHeld_; }

private:
    void FeedPointer(PointerAction::Kind kind, int x, int y, int button);

    CanvasMapping mapping_;
    std::unordered_set<Key> down_, held_, up_;
    std::vector<KeyboardEvent> keyboard_;
    std::vector<PointerAction> pointer_;
    Vec2 pointerPosition_;
    bool pointerHeld_ = false;
};

} // namespace Engine
