/*
 * Draws one weighted prize per seat when a round starts and hands each out at most once. Spin and
 * Skip both rebuild the entries from nothing, so no claim carries over between rounds, and Claim
 * succeeds only after a Spin and before the next Close or Skip.
 */
#include "server/game/referee/RoulettePrizes.h"

#include <algorithm>
#include <numeric>

namespace Tavo::Ludara::Server {

static_assert(std::accumulate(RoulettePrizes::kOdds.begin(), RoulettePrizes::kOdds.end(), 0) == 100);

PowerUpType RoulettePrizes::Draw(MatchRandom& random) {
    // Each weight is taken off the roll until it falls inside one: a roll of 65 becomes 25, then
    // 5, and lands on kind 2.
    int roll = static_cast<int>(random.Below(100));
    for (std::size_t kind = 0; kind < kOdds.size(); ++kind) {
        if (roll < kOdds[kind]) {
            return static_cast<PowerUpType>(kind);
        }
        roll -= kOdds[kind];
    }
    return PowerUpType::None;
}

void RoulettePrizes::Spin(const std::vector<int>& order, const std::function<bool(int, PowerUpType)>& hasRoom,
                          MatchRandom& random) {
    entries_.clear();
    for (int tavoId : order) {
        const PowerUpType drawn = Draw(random);
        // A card without room becomes None, but the seat keeps its entry and can still claim.
        const bool fits = drawn != PowerUpType::None && hasRoom(tavoId, drawn);
        entries_.push_back(Entry{tavoId, fits ? drawn : PowerUpType::None, false});
    }
    open_ = true;
}

void RoulettePrizes::Skip(const std::vector<int>& order) {
    entries_.clear();
    for (int tavoId : order) {
        entries_.push_back(Entry{tavoId, PowerUpType::None, false});
    }
    open_ = false;
}

std::vector<int> RoulettePrizes::Cards() const {
    std::vector<int> cards;
    for (const Entry& entry : entries_) {
        cards.push_back(static_cast<int>(entry.prize));
    }
    return cards;
}

std::optional<PowerUpType> RoulettePrizes::Claim(int tavoId) {
    const auto entry =
        std::find_if(entries_.begin(), entries_.end(), [tavoId](const Entry& e) { return e.tavoId == tavoId; });
    // nullopt rejects the claim; a returned None is a valid stop that won no card.
    if (!open_ || entry == entries_.end() || entry->claimed) {
        return std::nullopt;
    }
    entry->claimed = true;
    return entry->prize;
}

} // namespace Tavo::Ludara::Server
