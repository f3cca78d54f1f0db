#include "match/rules/CardSeries.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/core/Log.h"

namespace Tavo::Ludara {

CardSeries::CardSeries(std::vector<int> deckCardIds, std::vector<int> avaiableCardsId)
    : deckCardIds_(std::move(deckCardIds)), avaiableCardsId_(std::move(avaiableCardsId)) {
    if (avaiableCardsId_.empty()) avaiableCardsId_ = deckCardIds_;
}

std::optional<int> CardSeries::Draw(MatchRandom& random) {
    if (deckCardIds_.empty()) return std::nullopt;
    while (true) {
        if (avaiableCardsId_.empty()) StartOver();
        const auto position = avaiableCardsId_.begin() + static_cast<std::ptrdiff_t>(random.Below(avaiableCardsId_.size()));
        const int id = *position;
        avaiableCardsId_.erase(position);
        if (InDeck(id)) {
            lastDrawn_ = id;
            return id;
        }
        Platform::Log::Error(Platform::Log::TaggedLine("CardSeries", "the deck has no card " + std::to_string(id) + "; drawing another"));
    }
}

void CardSeries::StartOver() {
    avaiableCardsId_ = deckCardIds_;
    if (!lastDrawn_) return;
    const int last = *lastDrawn_;
    // A deck of one card has nothing else to offer.
    if (std::any_of(deckCardIds_.begin(), deckCardIds_.end(), [last](int id) { return id != last; })) std::erase(avaiableCardsId_, last);
}

bool CardSeries::InDeck(int id) const { return std::find(deckCardIds_.begin(), deckCardIds_.end(), id) != deckCardIds_.end(); }

} // namespace Tavo::Ludara
