#pragma once
// The template of a player entry, registered as "SelectPlayer": a rounded row with the player's
// figure in a ring of their colour (a tap changes the colour), the name field and the round
// remove button.

#include "engine/math/Vector.h"

namespace Engine {
class TemplateRegistry;
class View;
} // namespace Engine

namespace Tavo::Ludara {

struct SelectPlayerTemplate {
    static constexpr const char* kName = "SelectPlayer";
    static constexpr const char* kPlaceholder = "NOME DO JOGADOR";
    static constexpr Engine::Vec2 kSize{1100, 110};

    static void Register(Engine::TemplateRegistry& registry);
    static void Build(Engine::View& root);
};

} // namespace Tavo::Ludara
