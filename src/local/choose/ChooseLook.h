#pragma once
// The pieces the mode-choice templates share: the navy look of the engine's gallery kit, plus
// centred captions, rounded buttons that call an operation, and the title of a step.

#include <functional>
#include <string>

#include "engine/gallery/GalleryKit.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Engine {
class Component;
class Text;
class View;
} // namespace Engine

namespace Tavo::Ludara::ChooseLook {

// A light well behind a player's figure, so that every colour of the table reads on it.
inline constexpr Engine::Color kFigureWell = Engine::Color::FromBytes(226, 236, 243);
inline constexpr Engine::Color kRow = Engine::Color::FromBytes(18, 88, 128);

// The view fills its parent.
void Stretch(Engine::View& view);
// A centred caption placed by its centre.
Engine::Text& Caption(Engine::View& parent, const std::string& name, Engine::Vec2 position, Engine::Vec2 size,
                      const std::string& text, float fontSize, bool bold = true, Engine::Color color = Engine::GalleryKit::kWhite);
// A rounded (or round) button placed by its centre; a click runs `onClick` while `owner` lives.
Engine::View& RoundedButton(Engine::View& parent, const std::string& name, Engine::Vec2 position, Engine::Vec2 size,
                            Engine::Color fill, float radius, const Engine::Component& owner, std::function<void()> onClick);
// The back button in the top left corner of a step.
Engine::View& BackButton(Engine::View& parent, const std::string& name, const Engine::Component& owner,
                         std::function<void()> onClick);
// A step's title with the orange rule under it, at the top of the screen.
void StepTitle(Engine::View& parent, const std::string& text);

} // namespace Tavo::Ludara::ChooseLook
