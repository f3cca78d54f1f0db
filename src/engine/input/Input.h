#pragma once
// The keyboard and pointer of this frame, for game code: Input::GetKeyDown(SDLK_TAB). All false
// when no presentation layer runs.

#include "engine/input/EventSystem.h"

namespace Engine::Input {

inline bool GetKeyDown(SDL_Keycode key) {
    const EventSystem* events = EventSystem::Current();
    return events != nullptr && events->input().GetKeyDown(key);
}
inline bool GetKey(SDL_Keycode key) {
    const EventSystem* events = EventSystem::Current();
    return events != nullptr && events->input().GetKey(key);
}
inline bool GetKeyUp(SDL_Keycode key) {
    const EventSystem* events = EventSystem::Current();
    return events != nullptr && events->input().GetKeyUp(key);
}
inline bool ShiftHeld() {
    const EventSystem* events = EventSystem::Current();
    return events != nullptr && events->input().ShiftHeld();
}
// Enter on the main keyboard or the keypad went down this frame.
inline bool EnterDown() { return GetKeyDown(SDLK_RETURN) || GetKeyDown(SDLK_KP_ENTER); }

} // namespace Engine::Input
