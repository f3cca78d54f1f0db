#pragma once
// The special hints of a round's card: which hints are special and of which kind, and what
// opening one does to the players' cards. The referee marks a card when it deals it; a hint's
// kind reaches the clients only when the hint is opened.

#include <vector>

#include "match/records/HintType.h"
#include "match/records/PowerUpType.h"
#include "match/rules/MatchRandom.h"
#include "server/game/referee/PowerUpHand.h"

namespace Tavo::Ludara::Server {

class SpecialHints {
public:
    // The first hints of a card are always plain, so a round never opens on a special one.
    static constexpr int kPlainLead = 3;

    // The kind of each of a card's `hintCount` hints: between one and `mostSpecial` of them
    // special (as many as fit after the plain lead), each of a kind drawn among the six.
    static std::vector<HintType> Mark(int hintCount, int mostSpecial, MatchRandom& random);

    static bool IsSpecial(HintType type) { return type != HintType::Normal; }
    // The kinds whose opener picks another player.
    static bool IsTargeted(HintType type);

    // What opening a hint of `type` does at once, and the card kind its "h" message names:
    // the card the opener gains or loses, the card a chosen player is to gain, or None (a
    // plain hint, a skip, a take or steal whose card is drawn only once the target is known,
    // a gain into a full hand, a loss from an empty one).
    static PowerUpType Open(HintType type, PowerUpHand& opener, MatchRandom& random);
    // What a targeted hint does to its `target`, once chosen; `announced` is what Open named.
    // Returns the card kind that changed hands (None when none did).
    static PowerUpType Resolve(HintType type, PowerUpType announced, PowerUpHand& opener, PowerUpHand& target,
                               MatchRandom& random);
};

} // namespace Tavo::Ludara::Server
