/*
 * Counts the cards by kind. Add and Remove test before they change anything, which keeps each
 * count between 0 and 3. The random picks share RandomKind and differ only in the test a kind must
 * pass.
 */
#include "server/game/referee/PowerUpHand.h"

#include <vector>

namespace Tavo::Ludara::Server {

int PowerUpHand::Count(PowerUpType kind) const {
    // None is answered first because it has no slot: the kinds take slots 0 to 2.
    return kind == PowerUpType::None ? 0 : counts_[static_cast<std::size_t>(Slot(kind))];
}

bool PowerUpHand::HasRoomFor(PowerUpType kind) const { return kind != PowerUpType::None && Count(kind) < kMaxOfKind; }

bool PowerUpHand::Add(PowerUpType kind) {
    if (!HasRoomFor(kind)) {
        return false;
    }
    ++counts_[static_cast<std::size_t>(Slot(kind))];
    return true;
}

bool PowerUpHand::Remove(PowerUpType kind) {
    if (!Has(kind)) {
        return false;
    }
    --counts_[static_cast<std::size_t>(Slot(kind))];
    return true;
}

PowerUpType PowerUpHand::RandomHeld(MatchRandom& random) const {
    return RandomKind(random, [this](PowerUpType kind) { return Has(kind); });
}

PowerUpType PowerUpHand::RandomWithRoom(MatchRandom& random) const {
    return RandomKind(random, [this](PowerUpType kind) { return HasRoomFor(kind); });
}

PowerUpType PowerUpHand::RandomMovableTo(const PowerUpHand& receiver, MatchRandom& random) const {
    // If this hand holds a CancelQuestion and an AnytimeGuess and the receiver already has three
    // CancelQuestion, only the AnytimeGuess can be picked.
    return RandomKind(random, [this, &receiver](PowerUpType kind) { return Has(kind) && receiver.HasRoomFor(kind); });
}

template <class Keep>
PowerUpType PowerUpHand::RandomKind(MatchRandom& random, Keep keep) const {
    std::vector<PowerUpType> kinds;
    for (PowerUpType kind : kKinds) {
        if (keep(kind)) {
            kinds.push_back(kind);
        }
    }
    // The draw is among kinds, not cards: three of one kind and one of another give each kind one
    // chance in two. Below is not called when no kind passes.
    return kinds.empty() ? PowerUpType::None : kinds[random.Below(kinds.size())];
}

} // namespace Tavo::Ludara::Server
