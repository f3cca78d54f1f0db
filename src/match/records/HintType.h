#pragma once
// What opening a hint does. Every kind but Normal is a special hint. One byte on the wire.

#include <cstdint>

namespace Tavo::Ludara {

enum class HintType : std::uint8_t {
    Normal = 1,              // only shows its text
    SkipTurn = 2,            // the opener loses the turn
    GivePowerUpMe = 3,       // the opener gains a card
    TakePowerUpMe = 4,       // the opener loses a card
    GivePowerUpAnother = 5,  // another player, picked by the opener, gains a card
    TakePowerUpAnother = 6,  // another player loses a card picked by the server
    StealPowerUp = 7,        // as TakePowerUpAnother, and the opener gains it
};

} // namespace Tavo::Ludara
