#pragma once
// The template of the deck list, registered as "ScreenMyDecks": a navy screen with the title,
// the horizontal list of deck cards on a darker band, round arrows at both sides of it and the
// status text in the middle of the band (shown while the list is empty).

#include "engine/math/Vector.h"

namespace Engine {
class TemplateRegistry;
class View;
} // namespace Engine

namespace Tavo::Ludara {

struct ScreenMyDecksTemplate {
    static constexpr const char* kName = "ScreenMyDecks";
    static constexpr const char* kTitle = "ESCOLHA UM BARALHO";
    // Height of the list, and the space its ends leave at the sides of the screen for the arrows.
    static constexpr float kListHeight = 660;
    static constexpr float kListInset = 200;
    static constexpr float kListY = -40;

    // Registers the screen and its deck card ("ItemDeck").
    static void Register(Engine::TemplateRegistry& registry);
    static void Build(Engine::View& root);
};

} // namespace Tavo::Ludara
