/*
 * Decides whether a card may be played by returning the first reason against it. It keeps no state
 * and takes no card from the hand; that is left to the caller. The reasons are string literals, so
 * the returned views stay valid.
 */
#include "server/game/referee/PowerUpUse.h"

namespace Tavo::Ludara::Server {

namespace {

std::optional<std::string_view> InterruptionRefusal(const CardMoment& moment) {
    if (!moment.turnRunning) {
        return "no turn is running";
    }
    if (moment.interrupted) {
        return "a target choice or an out-of-turn guess is on";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string_view> PowerUpUse::Refusal(PowerUpType kind, const PowerUpHand& hand,
                                                    const CardMoment& moment) {
    // Tested before Has, which is false for None too and would give the wrong reason.
    if (kind == PowerUpType::None) {
        return "not a card";
    }
    if (!hand.Has(kind)) {
        return "a card not held";
    }
    if (!moment.matchRunning) {
        return "the match is not running";
    }
    switch (kind) {
    case PowerUpType::CancelQuestion: return InterruptionRefusal(moment);
    case PowerUpType::ChooseCategory:
        // Turn and interruption are not looked at, so this card can also be played between turns
        // or during a target choice.
        if (moment.categoryChosen) {
            return "the next round's category is already chosen";
        }
        return std::nullopt;
    case PowerUpType::AnytimeGuess:
        // Comes first so that a player in their own turn gets this reason even while the turn is
        // interrupted.
        if (moment.userIsCurrent) {
            return "an out-of-turn guess in one's own turn";
        }
        return InterruptionRefusal(moment);
    case PowerUpType::None: break;
    }
    return std::nullopt;
}

} // namespace Tavo::Ludara::Server
