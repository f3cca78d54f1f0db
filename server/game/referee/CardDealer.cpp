#include "server/game/referee/CardDealer.h"

#include <vector>

namespace Tavo::Ludara::Server {

std::optional<MatchCard> CardDealer::Deal(MatchRandom& random) {
    std::vector<CategoryType> categories = source_.Categories();
    while (!categories.empty()) {
        const std::size_t pick = random.Below(categories.size());
        std::optional<MatchCard> card = source_.Draw(categories[pick], dealt_, random);
        // A source that hands a dealt card again is treated as spent, so the loop always ends.
        if (!card || !dealt_.insert({card->deckId, card->cardId}).second) {
            categories.erase(categories.begin() + static_cast<std::ptrdiff_t>(pick));
            continue;
        }
        if (!card->hints.empty()) {
            return card;
        }
    }
    return std::nullopt;
}

} // namespace Tavo::Ludara::Server
