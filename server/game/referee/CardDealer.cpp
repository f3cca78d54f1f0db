#include "server/game/referee/CardDealer.h"

#include <algorithm>
#include <vector>

namespace Tavo::Ludara::Server {

std::optional<MatchCard> CardDealer::Deal(MatchRandom& random, std::optional<CategoryType> preferred) {
    std::vector<CategoryType> categories = source_.Categories();
    while (!categories.empty()) {
        // A spent preferred category has left the list, and the draw is random again.
        const auto wanted =
            preferred ? std::find(categories.begin(), categories.end(), *preferred) : categories.end();
        const std::size_t pick = wanted != categories.end() ? static_cast<std::size_t>(wanted - categories.begin())
                                                            : random.Below(categories.size());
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
