#pragma once
// The power-up cards. One byte on the wire (an int in some messages).

#include <cstdint>

namespace Tavo::Ludara {

enum class PowerUpType : std::uint8_t {
    None = 0,
    CancelQuestion = 1,  // the round ends without a winner
    ChooseCategory = 2,  // the holder chooses the next round's category
    AnytimeGuess = 3,    // the holder may guess out of turn
};

} // namespace Tavo::Ludara
