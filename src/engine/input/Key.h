#pragma once
// The engine's names for the keys that widgets and game code react to. The SDL presenter
// translates the window system's key codes into them, so nothing above it depends on SDL's.

#include <cstdint>

namespace Engine {

enum class Key : std::uint8_t {
    Unknown,
    Tab,
    Enter,
    KeypadEnter,
    Escape,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    LeftShift,
    RightShift,
    // Letters, in alphabetical order (the presenter relies on it).
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};

// The modifier keys held when a key went down.
struct KeyModifiers {
    bool shift = false;
    bool control = false;
};

} // namespace Engine
