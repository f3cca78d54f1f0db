// Each card at its right and its wrong moments.
#include <gtest/gtest.h>

#include "server/game/referee/PowerUpUse.h"

namespace {

using namespace Tavo::Ludara;
using namespace Tavo::Ludara::Server;

// Holding every kind means that a refusal in the table below comes from the moment and not from a
// missing card.
PowerUpHand OneOfEach() {
    PowerUpHand hand;
    for (PowerUpType kind : PowerUpHand::kKinds) hand.Add(kind);
    return hand;
}

// Another player's turn is running, nothing interrupts it, no category is chosen yet.
CardMoment Quiet() { return CardMoment{.matchRunning = true, .turnRunning = true}; }

// Each moment differs from Quiet() in one flag, so a changed result points at that flag. The same
// flag can matter for one card and not for another: between turns a category may be chosen, but
// neither of the other two cards may be played.
TEST(PowerUpUse, EachCardAtItsRightAndWrongMoments) {
    struct Case {
        const char* name;
        PowerUpType kind;
        CardMoment moment;
        bool allowed;
    };
    CardMoment ownTurn = Quiet();
    ownTurn.userIsCurrent = true;
    CardMoment betweenTurns = Quiet();
    betweenTurns.turnRunning = false;
    CardMoment interrupted = Quiet();
    interrupted.interrupted = true;
    CardMoment chosen = Quiet();
    chosen.categoryChosen = true;
    const CardMoment over{};
    const std::vector<Case> cases{
        {"cancel in another's turn", PowerUpType::CancelQuestion, Quiet(), true},
        {"cancel in one's own turn", PowerUpType::CancelQuestion, ownTurn, true},
        {"cancel between turns", PowerUpType::CancelQuestion, betweenTurns, false},
        {"cancel during a choice or a guess out of turn", PowerUpType::CancelQuestion, interrupted, false},
        {"cancel after the end", PowerUpType::CancelQuestion, over, false},
        {"category in a turn", PowerUpType::ChooseCategory, ownTurn, true},
        {"category between turns", PowerUpType::ChooseCategory, betweenTurns, true},
        {"category during a choice", PowerUpType::ChooseCategory, interrupted, true},
        {"category already chosen", PowerUpType::ChooseCategory, chosen, false},
        {"category after the end", PowerUpType::ChooseCategory, over, false},
        {"guess in another's turn", PowerUpType::AnytimeGuess, Quiet(), true},
        {"guess in one's own turn", PowerUpType::AnytimeGuess, ownTurn, false},
        {"guess between turns", PowerUpType::AnytimeGuess, betweenTurns, false},
        {"guess during another guess or a choice", PowerUpType::AnytimeGuess, interrupted, false},
        {"no card kind", PowerUpType::None, Quiet(), false},
    };
    for (const Case& c : cases) {
        // Refusal returns a reason or nothing, so an empty result means that the card may be
        // played.
        EXPECT_EQ(!PowerUpUse::Refusal(c.kind, OneOfEach(), c.moment).has_value(), c.allowed) << c.name;
    }
}

// Starts from a moment in which a held CancelQuestion or AnytimeGuess is allowed, so only the hand
// can cause those refusals.
TEST(PowerUpUse, ACardNotHeldIsRefusedAtAnyMoment) {
    PowerUpHand hand = OneOfEach();
    hand.Remove(PowerUpType::AnytimeGuess);
    for (PowerUpType kind : PowerUpHand::kKinds) {
        // The exact reason is compared; value_or turns a missing refusal into an empty text, which
        // fails the comparison instead of throwing.
        EXPECT_EQ(PowerUpUse::Refusal(kind, PowerUpHand{}, Quiet()).value_or(""), "a card not held");
    }
    // The hand lacks only AnytimeGuess: that card is refused while CancelQuestion still passes, so
    // the check looks at the kind asked for and not at whether the hand is empty.
    EXPECT_TRUE(PowerUpUse::Refusal(PowerUpType::AnytimeGuess, hand, Quiet()).has_value());
    EXPECT_FALSE(PowerUpUse::Refusal(PowerUpType::CancelQuestion, hand, Quiet()).has_value());
}

} // namespace
