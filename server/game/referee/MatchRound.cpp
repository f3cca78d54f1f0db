/*
 * Tracks a round in two lists, the kinds and the open flags, both indexed by hint number. The
 * constructor fixes their length and SetTypes keeps it, so a number that passes CanOpen is valid
 * in both and in the card's hints.
 */
#include "server/game/referee/MatchRound.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace Tavo::Ludara::Server {

// A card with 25 hints gets 20 entries. The sizes are read from card_, as the parameter has
// already been moved from, so card_ must stay declared before types_, and types_ before open_.
MatchRound::MatchRound(MatchCard card, int firstPlayer)
    : card_(std::move(card)),
      firstPlayer_(firstPlayer),
      types_(std::min<std::size_t>(card_.hints.size(), kMaxHints), HintType::Normal),
      open_(types_.size(), false) {}

void MatchRound::SetTypes(std::vector<HintType> types) {
    // A short list is filled up with Normal and a long one is cut.
    types.resize(types_.size(), HintType::Normal);
    types_ = std::move(types);
}

bool MatchRound::CanOpen(int id) const { return id >= 0 && id < HintCount() && !open_[static_cast<std::size_t>(id)]; }

bool MatchRound::AllOpen() const { return std::all_of(open_.begin(), open_.end(), [](bool open) { return open; }); }

RoundHint MatchRound::Open(int id) {
    open_[static_cast<std::size_t>(id)] = true;
    return HintAt(id);
}

std::vector<RoundHint> MatchRound::OpenHints() const {
    std::vector<RoundHint> hints;
    for (int id = 0; id < HintCount(); ++id) {
        if (open_[static_cast<std::size_t>(id)]) {
            hints.push_back(HintAt(id));
        }
    }
    return hints;
}

RoundHint MatchRound::HintAt(int id) const {
    const auto index = static_cast<std::size_t>(id);
    return RoundHint{.id = id, .text = card_.hints[index], .type = types_[index]};
}

} // namespace Tavo::Ludara::Server
