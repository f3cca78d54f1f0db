#pragma once
// The keyboard and pointer of this frame, for game code: Input::GetKeyDown(Key::Tab). All false
// when no presentation layer runs.

#include "engine/input/EventSystem.h"

namespace Engine::Input {

inline bool GetKeyDown(Key key) {
    const EventSystem* events = EventSystem::Current();
    return events != nullptr && events->input().GetKeyDown(key);
}
inline bool GetKey(Key key) {
    const EventSystem* events = EventSystem::Current();
    return events != nullptr && events->input().GetKey(key);
}
inline bool GetKeyUp(Key key) {
    const EventSystem* events = EventSystem::Current();
    return events != nullptr && events->input().GetKeyUp(key);
}
inline bool ShiftHeld() {
    const EventSystem* events = EventSystem::Current();
    return events != nullptr && events->input().ShiftHeld();
}
// Enter on the main keyboard or the keypad went down this frame.
inline bool EnterDown() { return GetKeyDown(Key::Enter) || GetKeyDown(Key::KeypadEnter); }

} // namespace Engine::Input
