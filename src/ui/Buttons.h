#pragma once
// The game's buttons: the standard pair (orange primary, white secondary) with a bold caption,
// rounded buttons of any size that call an operation, and the back button of a screen.

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Engine {
class Component;
class View;
} // namespace Engine

namespace Tavo::Ludara::Ui {

// A standard button placed by its centre; its caption is the child "Text".
Engine::View& PrimaryButton(Engine::View& parent, const std::string& name, Engine::Vec2 position, const std::string& caption);
Engine::View& SecondaryButton(Engine::View& parent, const std::string& name, Engine::Vec2 position,
                              const std::string& caption);
// A rounded (or, when square with half-size corners, round) button placed by its centre; a
// click runs `onClick` while `owner` lives.
Engine::View& RoundedButton(Engine::View& parent, const std::string& name, Engine::Vec2 position, Engine::Vec2 size,
                            Engine::Color fill, float radius, const Engine::Component& owner, std::function<void()> onClick);
// The back button in the top left corner of a screen; Escape presses it while it can be reached.
Engine::View& BackButton(Engine::View& parent, const std::string& name, const Engine::Component& owner,
                         std::function<void()> onClick);

} // namespace Tavo::Ludara::Ui
