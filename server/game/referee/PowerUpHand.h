#pragma once
// The power-up cards one player holds in a match, counted by kind. A match starts with none,
// and nobody holds more than three of a kind: a card that would pass the limit is not given.

#include <array>

#include "match/records/PowerUpType.h"
#include "match/rules/MatchRandom.h"

namespace Tavo::Ludara::Server {

class PowerUpHand {
public:
    static constexpr int kMaxOfKind = 3;
    // The three real kinds, in their wire order.
    static constexpr std::array<PowerUpType, 3> kKinds{PowerUpType::CancelQuestion, PowerUpType::ChooseCategory,
                                                       PowerUpType::AnytimeGuess};

    // 0 for None.
    int Count(PowerUpType kind) const;
    bool Has(PowerUpType kind) const { return Count(kind) > 0; }
    bool HasRoomFor(PowerUpType kind) const;

    // False, and nothing changes, for None or a kind already at the limit.
    bool Add(PowerUpType kind);
    // False, and nothing changes, for a kind not held.
    bool Remove(PowerUpType kind);

    // A kind this hand holds, each held kind as likely; None for an empty hand.
    PowerUpType RandomHeld(MatchRandom& random) const;
    // A kind this hand has room for, each as likely; None when every kind is full.
    PowerUpType RandomWithRoom(MatchRandom& random) const;
    // A kind this hand holds and `receiver` has room for; None when no card can move.
    PowerUpType RandomMovableTo(const PowerUpHand& receiver, MatchRandom& random) const;

private:
    static int Slot(PowerUpType kind) { return static_cast<int>(kind) - 1; }
    template <class Keep>
    PowerUpType RandomKind(MatchRandom& random, Keep keep) const;

    std::array<int, 3> counts_{};
};

} // namespace Tavo::Ludara::Server
