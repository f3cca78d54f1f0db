/*
 * Holds a pending choice of target, keeping the pointed player among the candidates at all times,
 * or at kNoTarget when none remain. The constructor makes the first pick, Point moves it, and Drop
 * replaces it if needed.
 */
#include "server/game/referee/TargetChoice.h"

#include <algorithm>
#include <utility>

namespace Tavo::Ludara::Server {

TargetChoice::TargetChoice(int opener, HintType kind, PowerUpType announced, std::vector<int> candidates,
                           MatchTime deadline, MatchRandom& random)
    : opener_(opener), kind_(kind), announced_(announced), candidates_(std::move(candidates)), deadline_(deadline) {
    // The opener has to go before the first pick, or it could be pointed at itself.
    std::erase(candidates_, opener_);
    PickAtRandom(random);
}

bool TargetChoice::IsCandidate(int tavoId) const {
    return std::find(candidates_.begin(), candidates_.end(), tavoId) != candidates_.end();
}

bool TargetChoice::Point(int tavoId) {
    if (!IsCandidate(tavoId)) {
        return false;
    }
    pointed_ = tavoId;
    return true;
}

void TargetChoice::Drop(int tavoId, MatchRandom& random) {
    // Dropping anyone else leaves the current pick alone.
    if (std::erase(candidates_, tavoId) > 0 && pointed_ == tavoId) {
        PickAtRandom(random);
    }
}

void TargetChoice::PickAtRandom(MatchRandom& random) {
    pointed_ = candidates_.empty() ? kNoTarget : candidates_[random.Below(candidates_.size())];
}

} // namespace Tavo::Ludara::Server
