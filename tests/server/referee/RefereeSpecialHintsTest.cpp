// The referee's special hints: each kind with and without cards, the opener's choice of a
// target, its time limit and the server's pick, and a special hint's kind kept hidden until
// it is opened.
#include <algorithm>

#include "server/referee/CardsFixture.h"

namespace RefereeTest {
namespace {

constexpr int kOpener = 1;
constexpr int kTarget = 2;

// Reads player ids as well as card and hint kinds. A missing key gives -99, which matches no
// player or kind used here, so an absent field fails a comparison instead of passing as 0.
int KindOf(const RefereeMessage& message, const char* key) { return message.params.GetInt(key).value_or(-99); }

TEST_F(CardsFixture, EverySpecialKindActsOnTheRightCards) {
    struct Case {
        const char* name;
        HintType kind;
        PowerUpHand opener, target;
        int openerChange, targetChange;
    };
    // The changes count cards gained or lost. The rows with an empty hand expect 0 on both sides:
    // a steal that finds nothing must not create a card for the opener.
    const Case cases[] = {
        {"skip the turn", HintType::SkipTurn, HandOf(1, 0, 0), HandOf(0, 0, 0), 0, 0},
        {"the opener gains", HintType::GivePowerUpMe, HandOf(0, 0, 0), HandOf(0, 0, 0), +1, 0},
        {"the opener loses", HintType::TakePowerUpMe, HandOf(0, 1, 0), HandOf(0, 0, 0), -1, 0},
        {"the opener loses from an empty hand", HintType::TakePowerUpMe, HandOf(0, 0, 0), HandOf(1, 0, 0), 0, 0},
        {"the target gains", HintType::GivePowerUpAnother, HandOf(0, 0, 0), HandOf(0, 0, 0), 0, +1},
        {"the target loses", HintType::TakePowerUpAnother, HandOf(1, 0, 0), HandOf(0, 0, 1), 0, -1},
        {"the target loses from an empty hand", HintType::TakePowerUpAnother, HandOf(1, 0, 0), HandOf(0, 0, 0), 0, 0},
        {"a steal", HintType::StealPowerUp, HandOf(0, 0, 0), HandOf(0, 1, 0), +1, -1},
        {"a steal from an empty hand", HintType::StealPowerUp, HandOf(0, 0, 1), HandOf(0, 0, 0), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ArrangeSpecial(c.kind, kOpener, {{kOpener, c.opener}, {kTarget, c.target}}));
        // Copied, because Last returns a pointer to a message and the requests below cause more to
        // be sent.
        const RefereeMessage hint = *Last("h");
        const bool targeted = SpecialHints::IsTargeted(c.kind);
        EXPECT_EQ(hint.params.Contains("sht"), targeted) << "only a choice has a pre-selected target";
        if (targeted) {
            EXPECT_NE(KindOf(hint, "sht"), kOpener);
            // Settles the choice on kTarget whatever the server had pre-selected, so that the
            // expected changes apply to a known hand.
            Request(kOpener, "shc", {{"p", kTarget}});
            const RefereeMessage* settled = Last("shc");
            ASSERT_NE(settled, nullptr);
            EXPECT_EQ(KindOf(*settled, "p"), kTarget);
            const auto moved = static_cast<PowerUpType>(KindOf(*settled, "put"));
            EXPECT_EQ(moved != PowerUpType::None, c.targetChange != 0);
            // In the steal row the target starts with one category card and ends with none, so the
            // count of the named kind changes by -1. When nothing moves, the kind is None and the
            // change is 0.
            EXPECT_EQ(Cards(kTarget).Count(moved) - c.target.Count(moved), c.targetChange) << "\"shc\" names the card";
            if (c.kind == HintType::GivePowerUpAnother) {
                EXPECT_EQ(moved, static_cast<PowerUpType>(KindOf(hint, "put"))) << "the card \"h\" announced";
            }
        } else if (c.openerChange != 0) {
            const auto named = static_cast<PowerUpType>(KindOf(hint, "put"));
            EXPECT_EQ(Cards(kOpener).Count(named) - c.opener.Count(named), c.openerChange) << "\"h\" names the card";
        } else {
            // A "put" of 0 means no card: the turn was skipped, or there was nothing to lose.
            EXPECT_EQ(KindOf(hint, "put"), 0);
        }
        // Totals over all kinds catch a second card that moved along with the named one.
        EXPECT_EQ(CardsIn(Cards(kOpener)) - CardsIn(c.opener), c.openerChange);
        EXPECT_EQ(CardsIn(Cards(kTarget)) - CardsIn(c.target), c.targetChange);

        Take();
        // A right answer tells the two outcomes apart. After a skipped turn it gets no reply, and
        // after the other kinds it scores, which shows the hint left the turn with the opener.
        Guess(kOpener, "RIO DE JANEIRO");
        if (c.kind == HintType::SkipTurn) {
            EXPECT_TRUE(Take().empty()) << "the turn ended with the hint";
            Wait(options.turnPause);
            EXPECT_EQ(Current(), NextAfter(kOpener));
        } else {
            EXPECT_EQ(Last("g")->params.GetBool("c"), true) << "the opener still guesses";
        }
    }
}

TEST_F(CardsFixture, TheOpenerPointsAndTheServerSettlesWhenTimeRunsOut) {
    ASSERT_TRUE(ArrangeSpecial(HintType::GivePowerUpAnother, kOpener, {}));
    // Kept from the opening message, to check at the end that the card given is the one announced.
    const auto card = static_cast<PowerUpType>(KindOf(*Last("h"), "put"));
    Take();
    Request(kTarget, "sht", {{"p", 3}});          // not the opener
    Request(kOpener, "sht", {{"p", kOpener}});    // not a player it may pick
    Request(kOpener, "sht", {{"p", 7}});          // not at the table
    // The right answer is ignored while the choice is open. The same guess scores at the end of
    // the test, once the target is settled.
    Guess(kOpener, "RIO DE JANEIRO");             // the choice comes first
    EXPECT_TRUE(Take().empty());
    // "sht" only moves the pointer and tells the table; "shc" is what settles. The pointer matters
    // because the server uses it if the time runs out.
    Request(kOpener, "sht", {{"p", 3}});
    EXPECT_EQ(CommandsOf(Take()), std::vector<std::string>{"sht"});
    EXPECT_EQ(KindOf(*Last("sht"), "p"), 3);
    // One millisecond before the limit nothing is settled, and at the limit it is.
    Wait(cardOptions.targetChoiceTime - 1ms);
    EXPECT_EQ(Last("shc"), nullptr);
    Wait(1ms);
    ASSERT_NE(Last("shc"), nullptr);
    EXPECT_EQ(KindOf(*Last("shc"), "p"), 3) << "the player pointed at last";
    EXPECT_EQ(Cards(3).Count(card), 1);
    Guess(kOpener, "RIO DE JANEIRO");
    EXPECT_EQ(Last("g")->params.GetBool("c"), true);
}

TEST_F(CardsFixture, WithoutAMoveTheServersOwnPickStandsAndNeverOutlastsTheTurn) {
    // Ten minutes, so that the turn's clock runs out first and the choice's own limit plays no
    // part.
    cardOptions.targetChoiceTime = 600s;
    ASSERT_TRUE(ArrangeSpecial(HintType::GivePowerUpAnother, kOpener, {}));
    const int preselected = KindOf(*Last("h"), "sht");
    Take();
    ToNextTurn();
    const std::vector<std::string> commands = CommandsOf(Take());
    const auto settled = std::find(commands.begin(), commands.end(), "shc");
    const auto timedOut = std::find(commands.begin(), commands.end(), "g");
    ASSERT_NE(settled, commands.end());
    // Both iterators point into the list of commands in sending order, so a lower one was sent
    // earlier. The card has to move while the turn is still open.
    EXPECT_LT(settled, timedOut) << "settled before the turn's time-out";
    EXPECT_EQ(KindOf(*Last("shc"), "p"), preselected);
    EXPECT_EQ(Last("g")->params.GetString("g"), "[TIMEOUT]");
}

TEST_F(CardsFixture, AnOpenerWhoDropsLeavesTheChoiceToTheServer) {
    ASSERT_TRUE(ArrangeSpecial(HintType::StealPowerUp, kOpener, {}));
    const int preselected = KindOf(*Last("h"), "sht");
    referee->PlayerLost(kOpener, now);
    // No time passes here: the choice is settled because the opener left, not because a limit was
    // reached.
    Wait(0ms);
    ASSERT_NE(Last("shc"), nullptr);
    EXPECT_EQ(KindOf(*Last("shc"), "p"), preselected);
    EXPECT_EQ(Current(), NextAfter(kOpener));
}

TEST_F(CardsFixture, ATargetWhoDropsIsNoLongerPickedAndTheChoiceGoesOn) {
    ASSERT_TRUE(ArrangeSpecial(HintType::TakePowerUpAnother, kOpener, {}));
    const int preselected = KindOf(*Last("h"), "sht");
    // Player 1 opens, so the pre-selected player is 2 or 3 and the other of the two is the only
    // target left after the drop.
    const int other = preselected == 2 ? 3 : 2;
    referee->PlayerLost(preselected, now);
    Wait(0ms);
    // Losing the pre-selected player does not settle the hint; the opener keeps its time to
    // choose.
    EXPECT_EQ(Last("shc"), nullptr);
    Request(kOpener, "shc", {{"p", preselected}});
    EXPECT_EQ(Last("shc"), nullptr) << "a player who dropped cannot be picked";
    Wait(cardOptions.targetChoiceTime);
    ASSERT_NE(Last("shc"), nullptr);
    // The pick had to move away from the dropped player, since the opener never pointed at anyone.
    EXPECT_EQ(KindOf(*Last("shc"), "p"), other);
}

TEST_F(CardsFixture, ASpecialHintsKindTravelsOnlyOnceItIsOpened) {
    ASSERT_TRUE(ArrangeSpecial(HintType::SkipTurn, kOpener, {}));
    // Finds the message that opened the special hint. A "type" of 1 marks a plain hint, so the
    // same hint id with type 1 is passed over.
    const auto opened = std::find_if(sent.begin(), sent.end(), [](const RefereeMessage& m) {
        return m.cmd == "h" && m.params.GetByte("id") == kSpecialHint && m.params.GetByte("type") != 1;
    });
    ASSERT_NE(opened, sent.end());
    // Every hint sent before in this game was plain; no other message names a hint's kind.
    for (auto message = sent.begin(); message != opened; ++message) {
        if (message->cmd == "h") {
            EXPECT_EQ(message->params.GetByte("type"), 1);
        } else {
            // Even the presence of the key would tell players something, so it must be absent, not
            // just hold a neutral value.
            EXPECT_FALSE(message->params.Contains("type")) << message->cmd;
        }
    }
    // A player coming back is shown the opened special hint with its kind.
    referee->PlayerLost(3, now);
    referee->PlayerBack(3, now);
    Wait(0ms);
    const RefereeMessage* back = Last("selfReconnect");
    ASSERT_NE(back, nullptr);
    const std::vector<Wire::Object> hints = *back->params.GetObjectArray("h");
    // Only the opened hint is listed, so the kind read below belongs to it.
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].GetByte("type"), static_cast<int>(HintType::SkipTurn));
}

} // namespace
} // namespace RefereeTest
