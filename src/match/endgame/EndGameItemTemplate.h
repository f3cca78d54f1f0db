#pragma once
// The template "EndGameItem": one row card of the scoreboard (a rounded navy card with the
// position, the player's figure in a ring of their colour, the rank picture, the name, the star
// row and the score), the whole card a button that opens the player's profile online.

#include "engine/math/Vector.h"

namespace Engine {
class TemplateRegistry;
class View;
} // namespace Engine

namespace Tavo::Ludara::EndGameItemTemplate {

inline constexpr Engine::Vec2 kCardSize{1196, 64};

void Build(Engine::View& root);
void Register(Engine::TemplateRegistry& templates);

} // namespace Tavo::Ludara::EndGameItemTemplate
