/*
 * Builds a hand from a count per kind and adds a hand up again; since Add refuses a fourth card of
 * a kind, asking HandOf for more than three gives three, and CardsIn shows what is really held.
 */
#pragma once
// Hands of power-up cards made up for a test, and their size.

#include "server/game/referee/PowerUpHand.h"

namespace RefereeTest {

inline Tavo::Ludara::Server::PowerUpHand HandOf(int cancel, int choose, int guess) {
    using Tavo::Ludara::PowerUpType;
    Tavo::Ludara::Server::PowerUpHand hand;
    for (int i = 0; i < cancel; ++i) hand.Add(PowerUpType::CancelQuestion);
    for (int i = 0; i < choose; ++i) hand.Add(PowerUpType::ChooseCategory);
    for (int i = 0; i < guess; ++i) hand.Add(PowerUpType::AnytimeGuess);
    return hand;
}

inline int CardsIn(const Tavo::Ludara::Server::PowerUpHand& hand) {
    int total = 0;
    for (Tavo::Ludara::PowerUpType kind : Tavo::Ludara::Server::PowerUpHand::kKinds) total += hand.Count(kind);
    return total;
}

} // namespace RefereeTest
