#pragma once
// The template of a deck card, registered as "ItemDeck": a rounded card with a fan of cards as
// its picture, the deck's name, its card count and the card's button at the bottom. Its two
// backgrounds are drawn by the client: a navy one, and a premium one in gold on indigo with a
// star in its corner.

#include <memory>

#include "engine/math/Vector.h"

namespace Engine {
class Sprite;
class TemplateRegistry;
class View;
} // namespace Engine

namespace Tavo::Ludara {

struct ItemDeckTemplate {
    static constexpr const char* kName = "ItemDeck";
    static constexpr Engine::Vec2 kSize{420, 600};

    static void Register(Engine::TemplateRegistry& registry);
    static void Build(Engine::View& root);

    // The two backgrounds, drawn once and shared by every card.
    static std::shared_ptr<Engine::Sprite> Background(bool premium);
};

} // namespace Tavo::Ludara
