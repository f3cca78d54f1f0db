#pragma once
// How a power-up card is drawn wherever it shows (the tray, the announcements, the special-hint
// popup, the roulette's wheel): a rounded face in the card's own colour with a large glyph, so
// that the three cards tell apart at a glance on a small screen without any picture.

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "match/records/PowerUpType.h"

namespace Engine {
class View;
}

namespace Tavo::Ludara::CardLook {

struct Look {
    Engine::Color color;
    const char* glyph;
};

Look Of(PowerUpType card);
// The dimmed face of a card that cannot be used.
inline constexpr Engine::Color kDisabled = Engine::Color::FromBytes(92, 104, 114);

// A card face placed by its centre: the view's colour is the face's, its child "Glyph" the glyph.
Engine::View& Face(Engine::View& parent, const std::string& name, Engine::Vec2 position, Engine::Vec2 size,
                   PowerUpType card);
// Shows `card` on a face made by Face (None: a blank face).
void Paint(Engine::View& face, PowerUpType card, bool enabled = true);

} // namespace Tavo::Ludara::CardLook
