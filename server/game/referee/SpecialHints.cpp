/*
 * Picks which hints of a card are special and applies their effects to the players' hands. Mark
 * fixes the kinds up front, Open acts when a hint is opened, and Resolve finishes the targeted
 * kinds once a target is known, taking the card kind that Open returned. The class holds no state,
 * so the caller carries the types and the announced card between the calls.
 */
#include "server/game/referee/SpecialHints.h"

#include <algorithm>
#include <numeric>

namespace Tavo::Ludara::Server {

namespace {

// Special kinds are drawn as a plain number range, so the enum values from SkipTurn to
// StealPowerUp must stay contiguous, with Normal outside them.
constexpr int kFirstSpecialKind = static_cast<int>(HintType::SkipTurn);
constexpr int kSpecialKinds = static_cast<int>(HintType::StealPowerUp) - kFirstSpecialKind + 1;

PowerUpType AnyKind(MatchRandom& random) { return PowerUpHand::kKinds[random.Below(PowerUpHand::kKinds.size())]; }

} // namespace

std::vector<HintType> SpecialHints::Mark(int hintCount, int mostSpecial, MatchRandom& random) {
    std::vector<HintType> types(static_cast<std::size_t>(std::max(hintCount, 0)), HintType::Normal);
    // With 10 hints and at most 4 special, room is min(7, 4) = 4 and count falls in 1 to 4; with 5
    // hints room is 2. Three hints or fewer leave no room, and the card stays plain.
    const int room = std::min(hintCount - kPlainLead, mostSpecial);
    if (room <= 0) {
        return types;
    }
    const int count = 1 + static_cast<int>(random.Below(static_cast<std::size_t>(room)));
    // A partial shuffle of the hints after the lead picks `count` distinct ones.
    std::vector<int> candidates(static_cast<std::size_t>(hintCount - kPlainLead));
    // The candidates are hint positions, starting at the first one after the lead.
    std::iota(candidates.begin(), candidates.end(), kPlainLead);
    for (int i = 0; i < count; ++i) {
        // The first i entries are already picked, so drawing from the rest cannot repeat a hint.
        // Since count never exceeds the number of candidates, left is at least 1.
        const auto left = candidates.size() - static_cast<std::size_t>(i);
        std::swap(candidates[static_cast<std::size_t>(i)],
                  candidates[static_cast<std::size_t>(i) + random.Below(left)]);
        const int kind = kFirstSpecialKind + static_cast<int>(random.Below(kSpecialKinds));
        types[static_cast<std::size_t>(candidates[static_cast<std::size_t>(i)])] = static_cast<HintType>(kind);
    }
    return types;
}

bool SpecialHints::IsTargeted(HintType type) {
    return type == HintType::GivePowerUpAnother || type == HintType::TakePowerUpAnother ||
           type == HintType::StealPowerUp;
}

PowerUpType SpecialHints::Open(HintType type, PowerUpHand& opener, MatchRandom& random) {
    switch (type) {
    case HintType::GivePowerUpMe: {
        const PowerUpType gained = opener.RandomWithRoom(random);
        opener.Add(gained);
        return gained;
    }
    case HintType::TakePowerUpMe: {
        const PowerUpType lost = opener.RandomHeld(random);
        opener.Remove(lost);
        return lost;
    }
    // No target is known yet, so the kind is drawn without regard to anyone's room, and no hand
    // changes until Resolve.
    case HintType::GivePowerUpAnother: return AnyKind(random);
    case HintType::Normal:
    case HintType::SkipTurn:
    case HintType::TakePowerUpAnother:
    case HintType::StealPowerUp: break;
    }
    return PowerUpType::None;
}

PowerUpType SpecialHints::Resolve(HintType type, PowerUpType announced, PowerUpHand& opener, PowerUpHand& target,
                                  MatchRandom& random) {
    switch (type) {
    // Add fails when the target has no room for the announced card, and the hint then reports that
    // nothing changed hands.
    case HintType::GivePowerUpAnother: return target.Add(announced) ? announced : PowerUpType::None;
    case HintType::TakePowerUpAnother: {
        const PowerUpType lost = target.RandomHeld(random);
        target.Remove(lost);
        return lost;
    }
    case HintType::StealPowerUp: {
        // Only a card the opener can keep is stolen, so no card vanishes on the way.
        const PowerUpType stolen = target.RandomMovableTo(opener, random);
        // None means the target holds nothing the opener can take, and both hands stay as they
        // are.
        if (stolen != PowerUpType::None) {
            target.Remove(stolen);
            opener.Add(stolen);
        }
        return stolen;
    }
    case HintType::Normal:
    case HintType::SkipTurn:
    case HintType::GivePowerUpMe:
    case HintType::TakePowerUpMe: break;
    }
    return PowerUpType::None;
}

} // namespace Tavo::Ludara::Server
