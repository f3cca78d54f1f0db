// Which hints of a card are special, and what opening each kind does to the players' cards.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "server/game/referee/SpecialHints.h"
#include "server/referee/Hands.h"

namespace {

using namespace Tavo::Ludara;
using namespace Tavo::Ludara::Server;
using RefereeTest::CardsIn;
using RefereeTest::HandOf;

TEST(SpecialHintsMark, BetweenOneAndFiveAfterTheFirstThreeOfEveryKind) {
    struct Case {
        int hints;
        int allowed;  // the most special hints the match allows
        int most;     // special hints at most; at least one whenever a card has room
    };
    // The most is the smallest of five, the allowed number and the places left after the plain
    // lead of three. Six hints leave 3 places, so 3; twenty leave 17, so five decides, or 2 when
    // only two are allowed.
    for (const Case c : {Case{0, 5, 0}, Case{3, 5, 0}, Case{4, 5, 1}, Case{6, 5, 3}, Case{8, 5, 5}, Case{20, 5, 5},
                         Case{20, 2, 2}, Case{20, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.hints << " hints, " << c.allowed << " allowed");
        std::set<int> counts;
        std::set<HintType> kinds;
        // The number and places of the special hints are drawn, so many seeds are needed to see
        // both ends of the range and each kind.
        for (std::uint32_t seed = 0; seed < 300; ++seed) {
            MatchRandom random(seed);
            const std::vector<HintType> types = SpecialHints::Mark(c.hints, c.allowed, random);
            ASSERT_EQ(types.size(), static_cast<std::size_t>(c.hints));
            int special = 0;
            for (int i = 0; i < c.hints; ++i) {
                if (SpecialHints::IsSpecial(types[static_cast<std::size_t>(i)])) {
                    EXPECT_GE(i, SpecialHints::kPlainLead);
                    ++special;
                    kinds.insert(types[static_cast<std::size_t>(i)]);
                }
            }
            counts.insert(special);
        }
        // The set is sorted, so its first element is the fewest special hints seen and its last
        // the most. Both ends must be reached exactly: a limit that is kept but never met fails
        // too.
        EXPECT_EQ(*counts.begin(), c.most == 0 ? 0 : 1);
        EXPECT_EQ(*counts.rbegin(), c.most);
        if (c.most > 0) {
            // Counted over all 300 seeds, not per card: a card with room for one special hint
            // still shows the six kinds across the runs.
            EXPECT_EQ(kinds.size(), 6u) << "every special kind is dealt";
        }
    }
}

TEST(SpecialHintsMark, TheSameSeedMarksTheSameHints) {
    MatchRandom a(42), b(42);
    EXPECT_EQ(SpecialHints::Mark(20, 5, a), SpecialHints::Mark(20, 5, b));
}

TEST(SpecialHints, OnlyTheThreeChoosingKindsTakeATarget) {
    // Lists the plain type and the six special ones, so the kinds that must not ask for a target
    // are checked as well.
    const std::map<HintType, bool> targeted{
        {HintType::Normal, false},           {HintType::SkipTurn, false},           {HintType::GivePowerUpMe, false},
        {HintType::TakePowerUpMe, false},    {HintType::GivePowerUpAnother, true}, {HintType::TakePowerUpAnother, true},
        {HintType::StealPowerUp, true}};
    for (const auto& [type, expected] : targeted) {
        EXPECT_EQ(SpecialHints::IsTargeted(type), expected) << static_cast<int>(type);
    }
}

// Opening a hint acts on the opener at once; the card named is the one "h" carries.
TEST(SpecialHintsOpen, ActsOnTheOpenerAndNamesTheCard) {
    struct Case {
        const char* name;
        HintType type;
        PowerUpHand opener;
        // What opening alone does to the opener's hand. The targeted kinds expect 0, since their
        // cards move only when the target is resolved.
        int openerChange;   // cards gained (+) or lost (-)
        bool namesACard;    // "h" names a real card kind
    };
    // A gain into a full hand and a loss from an empty one name no card, as nothing moves. Giving
    // to another names its card even though the opener is full, because the opener's room does not
    // matter there.
    const std::vector<Case> cases{
        {"plain", HintType::Normal, HandOf(1, 1, 1), 0, false},
        {"skip", HintType::SkipTurn, HandOf(1, 1, 1), 0, false},
        {"gain", HintType::GivePowerUpMe, HandOf(0, 0, 0), +1, true},
        {"gain into a full hand", HintType::GivePowerUpMe, HandOf(3, 3, 3), 0, false},
        {"loss", HintType::TakePowerUpMe, HandOf(0, 2, 0), -1, true},
        {"loss from an empty hand", HintType::TakePowerUpMe, HandOf(0, 0, 0), 0, false},
        {"give to another names the card to give", HintType::GivePowerUpAnother, HandOf(3, 3, 3), 0, true},
        {"take from another waits for the target", HintType::TakePowerUpAnother, HandOf(1, 1, 1), 0, false},
        {"steal waits for the target", HintType::StealPowerUp, HandOf(1, 1, 1), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Which card moves may depend on the draw, but the expectations hold for every draw, so
        // each row runs with twenty seeds.
        for (std::uint32_t seed = 0; seed < 20; ++seed) {
            MatchRandom random(seed);
            // Open changes the hand it is given, so it works on a copy and the row keeps the
            // starting hand for comparison and for the next seed.
            PowerUpHand opener = c.opener;
            const PowerUpType card = SpecialHints::Open(c.type, opener, random);
            EXPECT_EQ(card != PowerUpType::None, c.namesACard);
            EXPECT_EQ(CardsIn(opener) - CardsIn(c.opener), c.openerChange);
            if (c.openerChange != 0) {
                // For the loss from HandOf(0, 2, 0) the named kind has to be the category card,
                // going from 2 to 1. Naming another kind would give a difference of 0.
                EXPECT_EQ(opener.Count(card) - c.opener.Count(card), c.openerChange) << "the named card moved";
            }
        }
    }
}

// A targeted hint once its target is chosen: the card that moved, and where it went.
TEST(SpecialHintsResolve, MovesTheCardBetweenTheRightHands) {
    struct Case {
        const char* name;
        HintType type;
        // The card named when the hint was opened. Only giving to another has one; taking and
        // stealing pass None and find their card in the target's hand.
        PowerUpType announced;
        PowerUpHand opener, target;
        int openerChange, targetChange;
    };
    // The last two rows fix the limit on stealing. An opener with three cancels facing HandOf(1,
    // 1, 0) must get the category card with every seed; facing HandOf(2, 0, 0) it gets nothing,
    // and the target keeps both cards.
    const std::vector<Case> cases{
        {"give to a player with room", HintType::GivePowerUpAnother, PowerUpType::AnytimeGuess, HandOf(0, 0, 0),
         HandOf(0, 0, 2), 0, +1},
        {"give to a player full of that kind", HintType::GivePowerUpAnother, PowerUpType::AnytimeGuess,
         HandOf(0, 0, 0), HandOf(0, 0, 3), 0, 0},
        {"take from a player with cards", HintType::TakePowerUpAnother, PowerUpType::None, HandOf(0, 0, 0),
         HandOf(1, 0, 1), 0, -1},
        {"take from an empty hand", HintType::TakePowerUpAnother, PowerUpType::None, HandOf(1, 1, 1),
         HandOf(0, 0, 0), 0, 0},
        {"steal from a player with cards", HintType::StealPowerUp, PowerUpType::None, HandOf(0, 0, 0),
         HandOf(0, 2, 0), +1, -1},
        {"steal from an empty hand", HintType::StealPowerUp, PowerUpType::None, HandOf(1, 0, 0), HandOf(0, 0, 0), 0, 0},
        {"steal only what the opener can keep", HintType::StealPowerUp, PowerUpType::None, HandOf(3, 0, 0),
         HandOf(1, 1, 0), +1, -1},
        {"steal nothing the opener cannot keep", HintType::StealPowerUp, PowerUpType::None, HandOf(3, 0, 0),
         HandOf(2, 0, 0), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::uint32_t seed = 0; seed < 20; ++seed) {
            MatchRandom random(seed);
            PowerUpHand opener = c.opener;
            PowerUpHand target = c.target;
            const PowerUpType moved = SpecialHints::Resolve(c.type, c.announced, opener, target, random);
            EXPECT_EQ(CardsIn(opener) - CardsIn(c.opener), c.openerChange);
            EXPECT_EQ(CardsIn(target) - CardsIn(c.target), c.targetChange);
            // The result is None exactly when the target's hand is unchanged, so a caller can rely
            // on it to know whether a card moved.
            EXPECT_EQ(moved != PowerUpType::None, c.targetChange != 0);
            if (c.targetChange != 0) {
                EXPECT_EQ(target.Count(moved) - c.target.Count(moved), c.targetChange) << "the named card moved";
            }
            if (c.type == HintType::StealPowerUp && moved != PowerUpType::None) {
                // The totals alone would accept an opener who gained a different kind from the one
                // the target lost. This ties both sides of the steal to the same card.
                EXPECT_EQ(opener.Count(moved), c.opener.Count(moved) + 1);
            }
        }
    }
}

} // namespace
