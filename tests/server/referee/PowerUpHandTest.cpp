// A player's cards: the limit of three a kind, losses from an empty hand, and the random picks
// that special hints make.
#include <gtest/gtest.h>

#include <set>

#include "server/game/referee/PowerUpHand.h"
#include "server/referee/Hands.h"

namespace {

using namespace Tavo::Ludara;
using namespace Tavo::Ludara::Server;
using RefereeTest::CardsIn;
using RefereeTest::HandOf;

// A refused Add must leave the count at 3, and the limit is per kind: a full ChooseCategory still
// leaves room for AnytimeGuess. None is refused even by a hand with room.
TEST(PowerUpHand, HoldsAtMostThreeOfAKindAndNeverANone) {
    PowerUpHand hand;
    EXPECT_EQ(CardsIn(hand), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(hand.Add(PowerUpType::ChooseCategory));
    }
    EXPECT_FALSE(hand.Add(PowerUpType::ChooseCategory));
    EXPECT_EQ(hand.Count(PowerUpType::ChooseCategory), 3);
    EXPECT_FALSE(hand.HasRoomFor(PowerUpType::ChooseCategory));
    EXPECT_TRUE(hand.HasRoomFor(PowerUpType::AnytimeGuess));
    EXPECT_FALSE(hand.Add(PowerUpType::None));
    EXPECT_EQ(hand.Count(PowerUpType::None), 0);
}

// The second removal of the same card fails and the count stays at 0 instead of going negative.
TEST(PowerUpHand, RemovesOnlyWhatItHolds) {
    PowerUpHand hand = HandOf(1, 0, 0);
    EXPECT_FALSE(hand.Remove(PowerUpType::AnytimeGuess));
    EXPECT_TRUE(hand.Remove(PowerUpType::CancelQuestion));
    EXPECT_FALSE(hand.Remove(PowerUpType::CancelQuestion));
    EXPECT_EQ(hand.Count(PowerUpType::CancelQuestion), 0);
    EXPECT_EQ(CardsIn(hand), 0);
}

// Comparing whole sets checks both directions: no pick outside the expected kinds turns up, and
// each expected kind turns up at least once in 200 draws.
TEST(PowerUpHand, RandomPicksKeepToWhatCanHappen) {
    struct Case {
        const char* name;
        PowerUpHand from;
        PowerUpHand receiver;
        std::set<PowerUpType> held, withRoom, movable;
    };
    // None stands for "nothing to pick". In the second case two cards are held, yet none can move
    // because the receiver has three of that kind; in the third, ChooseCategory is missing from
    // the movable kinds for the same reason.
    const std::vector<Case> cases{
        {"empty hands", HandOf(0, 0, 0), HandOf(0, 0, 0), {PowerUpType::None},
         {PowerUpType::CancelQuestion, PowerUpType::ChooseCategory, PowerUpType::AnytimeGuess}, {PowerUpType::None}},
        {"one kind held, receiver full of it", HandOf(2, 0, 0), HandOf(3, 0, 0), {PowerUpType::CancelQuestion},
         {PowerUpType::CancelQuestion, PowerUpType::ChooseCategory, PowerUpType::AnytimeGuess}, {PowerUpType::None}},
        {"full hand", HandOf(3, 3, 3), HandOf(0, 3, 0),
         {PowerUpType::CancelQuestion, PowerUpType::ChooseCategory, PowerUpType::AnytimeGuess}, {PowerUpType::None},
         {PowerUpType::CancelQuestion, PowerUpType::AnytimeGuess}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<PowerUpType> held, withRoom, movable;
        // A fixed seed, started afresh for each case, gives the same draws on every run, so a
        // failure can be repeated.
        MatchRandom random(11);
        for (int i = 0; i < 200; ++i) {
            held.insert(c.from.RandomHeld(random));
            withRoom.insert(c.from.RandomWithRoom(random));
            movable.insert(c.from.RandomMovableTo(c.receiver, random));
        }
        EXPECT_EQ(held, c.held);
        EXPECT_EQ(withRoom, c.withRoom);
        EXPECT_EQ(movable, c.movable);
    }
}

} // namespace
