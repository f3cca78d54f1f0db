#include "engine/input/InputState.h"

namespace Engine {

void InputState::BeginFrame() {
    down_.clear();
    up_.clear();
    keyboard_.clear();
    pointer_.clear();
}

bool InputState::Feed(const SDL_Event& event) {
    switch (event.type) {
    case SDL_TEXTINPUT: {
        KeyboardEvent text;
        text.kind = KeyboardEvent::Kind::TextInput;
        text.text = event.text.text;
        keyboard_.push_back(std::move(text));
        return true;
    }
    case SDL_TEXTEDITING: {
        KeyboardEvent composition;
        composition.kind = KeyboardEvent::Kind::Composition;
        composition.text = event.edit.text;
        composition.cursor = event.edit.start;
        keyboard_.push_back(std::move(composition));
        return true;
    }
    case SDL_MOUSEMOTION: FeedPointer(PointerAction::Kind::Move, event.motion.x, event.motion.y, 0); return true;
    case SDL_MOUSEBUTTONDOWN:
        FeedPointer(PointerAction::Kind::Down, event.button.x, event.button.y, event.button.button);
        return true;
    case SDL_MOUSEBUTTONUP:
        FeedPointer(PointerAction::Kind::Up, event.button.x, event.button.y, event.button.button);
        return true;
    case SDL_MOUSEWHEEL: {
        PointerAction wheel;
        wheel.kind = PointerAction::Kind::Wheel;
        wheel.position = pointerPosition_;
        const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        wheel.wheel = Vec2{static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)} * sign;
        pointer_.push_back(wheel);
        return true;
    }
    default: return false;
    }
}

void InputState::PressKey(Key key, bool repeat, KeyModifiers modifiers) {
    if (!repeat) {
        down_.insert(key);
        held_.insert(key);
    }
    KeyboardEvent press;
    press.key = key;
    press.modifiers = modifiers;
    press.repeat = repeat;
    keyboard_.push_back(press);
}

void InputState::ReleaseKey(Key key) {
    held_.erase(key);
    up_.insert(key);
}

void InputState::FeedPointer(PointerAction::Kind kind, int x, int y, int button) {
    PointerAction action;
    action.kind = kind;
    action.position = mapping_.ToCanvas({static_cast<float>(x), static_cast<float>(y)});
    action.button = button;
    pointerPosition_ = action.position;
    if (kind == PointerAction::Kind::Down && button == SDL_BUTTON_LEFT) pointerHeld_ = true;
    if (kind == PointerAction::Kind::Up && button == SDL_BUTTON_LEFT) pointerHeld_ = false;
    pointer_.push_back(action);
}

} // namespace Engine
