#pragma once
// One slot of the roulette's wheel: a wedge in the colour of the card it holds, with the card's
// glyph and name near the rim. A slot without a card keeps the template's plain wedge.

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "match/records/PowerUpType.h"

namespace Tavo::Ludara {

class SlotRouletteSnippet : public Engine::Component {
public:
    Engine::Weak<Engine::View> icon;      // a card face (CardLook)
    Engine::Weak<Engine::View> baseImage;  // the wedge
    Engine::Weak<Engine::Text> slotText;
    PowerUpType card = PowerUpType::None;

    static const char* TextOf(PowerUpType card);
    void Init(PowerUpType type);
};

} // namespace Tavo::Ludara
