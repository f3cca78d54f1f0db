// The rules that decide a same-device match, played in the real scene: judging, turns, rounds,
// points to win, the end of the match and the series of matches on one deck.

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Runtime.h"
#include "engine/core/View.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "local/game/LocalMatchFixture.h"
#include "match/answer/PopupRightAnswer.h"
#include "match/answer/PopupWrongAnswer.h"
#include "match/hints/HintViewerPanel.h"

namespace {

using namespace LocalMatchTesting;
using Status = HintsPanel::ClueStatus;

class LocalGame : public LocalMatchTest {
public:
    // Three cards with three hints each, so a single wrong guess or pass never uses up a card's
    // hints.
    static Deck Cities() {
        return MakeDeck({MakeCard(1, {"SÃO PAULO", "SAMPA"}, 3), MakeCard(2, {"RECIFE"}, 3), MakeCard(3, {"BELÉM"}, 3)});
    }

    bool RightShowing() { return controller->scriptPopupRightAnswer->isShowing(); }
    bool WrongShowing() { return controller->scriptPopupWrongAnswer->isShowing(); }

    // The first card that accepts this answer is the one being played.
    std::string AnswerOfCurrentCard() { return controller->card.answers.front(); }

    std::string TextOf(const char* name) {
        Engine::View* view = runtime.Find(name);
        auto* text = view != nullptr ? view->GetComponentInChildren<Engine::Text>(true) : nullptr;
        // A missing view or text comes back as a marker with the name in it, so a comparison fails
        // readably instead of following a null pointer.
        return text != nullptr ? text->text : "<no " + std::string(name) + ">";
    }
    void Press(const char* name) {
        Engine::View* view = runtime.Find(name);
        ASSERT_NE(view, nullptr) << name;
        // Calls the button's handlers directly and not through a tap, so this does not show that
        // the button can be reached on the screen.
        view->GetComponent<Engine::Button>()->onClick.Invoke();
        Frame(2);
    }
};

TEST_F(LocalGame, GuessesAreJudgedWithoutDiacriticsInUpperCaseAndWithWhiteSpaceCollapsed) {
    struct Case {
        const char* guess;
        bool right;
    };
    // Outer white space is dropped and inner runs shrink to one space, so "sao  paulo" matches. A
    // hyphen is not white space, and a missing space is not filled in.
    const Case cases[] = {
        {"sao paulo", true},  {"São Paulo", true},   {"SAO PAULO", true},   {"sampa", true},      {"sao paulo ", true},
        {" sao paulo", true}, {"sao  paulo", true},  {"sao-paulo", false},  {"saopaulo", false}, {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guess);
        // Every case gets its own match: an answer popup left from the case before would make the
        // controller drop the guess, and points would add up.
        Start({"Ana", "Beto"}, MakeDeck({MakeCard(1, {"SÃO PAULO", "SAMPA"}, 3)}));
        Player& guesser = Current();
        controller->GuessRequest(c.guess);
        EXPECT_EQ(guesser.points, c.right ? 1 : 0);
        EXPECT_EQ(RightShowing(), c.right);
        EXPECT_EQ(WrongShowing(), !c.right);
    }
}

TEST_F(LocalGame, TheTurnPassesSeatBySeatAndWrapsAround) {
    Start({"Ana", "Beto", "Caio"}, Cities());
    // The last of three seats is set by hand, so the next turn has to wrap from seat 2 to seat 0.
    controller->gameState->currentPlayer = controller->gameState->GetPlayer(2);
    controller->NewTurnResponse(-1);
    EXPECT_EQ(Seat(), 0);
    EXPECT_EQ(controller->gameState->thisPlayer, controller->gameState->currentPlayer) << "the device plays for the current player";
    controller->NewTurnResponse(-1);
    EXPECT_EQ(Seat(), 1);
}

TEST_F(LocalGame, ACardOfSevenHintsEnablesExactlyTheFirstSevenButtons) {
    Start({"Ana", "Beto"}, MakeDeck({MakeCard(1, {"X"}, 7)}));
    const auto& hints = controller->gameState->hints;
    ASSERT_EQ(hints.size(), 20u);
    for (int k = 0; k < 20; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(hints[static_cast<std::size_t>(k)].has_value()) << "every slot is filled when the round starts";
        // The boundary lies between k = 6, the seventh hint, and k = 7. Slots past the card's
        // hints still hold an entry, but with empty text and a disabled button.
        EXPECT_EQ(controller->hintsPanel->StatusOf(k), k < 7 ? Status::Requestable : Status::Disabled);
        EXPECT_EQ(hints[static_cast<std::size_t>(k)]->text.empty(), k >= 7);
    }
}

TEST_F(LocalGame, APassHandsTheTurnOnAfterThreeSecondsWhileHintsRemain) {
    Start({"Ana", "Beto"}, Cities());
    const int first = Seat();
    const int cardId = controller->card.id;
    // An empty guess is how a turn is passed. It shows the wrong answer popup like a real mistake.
    OpenAndGuess(0, "");
    EXPECT_TRUE(WrongShowing());
    // 2.9 seconds and then 0.2 more bracket the three-second mark: the seat must not have changed
    // at 2.9 and must have at 3.1.
    Wait(2.9);
    EXPECT_EQ(Seat(), first);
    Wait(0.2);
    // The starting seat is read and not assumed, so with two players the next one is whichever
    // seat did not begin.
    EXPECT_EQ(Seat(), (first + 1) % 2);
    EXPECT_FALSE(WrongShowing());
    EXPECT_EQ(controller->card.id, cardId);
    EXPECT_EQ(controller->hintsPanel->StatusOf(0), Status::EnabledSeen) << "the hint used in the turn is spent";
}

TEST_F(LocalGame, TheRoundEndsWithoutAWinnerWhenEveryHintIsUsed) {
    Start({"Ana", "Beto"}, MakeDeck({MakeCard(1, {"A"}, 2), MakeCard(2, {"B"}, 2)}));
    const int cardId = controller->card.id;
    // One of two hints is used, so the turn passes but the card stays. The second hint below
    // leaves none, and that ends the round.
    OpenAndGuess(0, "ERRADO");
    Wait(kNextTurn);
    EXPECT_EQ(controller->card.id, cardId);
    OpenAndGuess(1, "");
    Wait(kNextTurn);
    EXPECT_NE(controller->card.id, cardId) << "a new card is played";
    // Both buttons were spent on the old card and have to be requestable again for the new one.
    EXPECT_EQ(controller->hintsPanel->StatusOf(0), Status::Requestable);
    EXPECT_EQ(controller->hintsPanel->StatusOf(1), Status::Requestable);
    for (const auto& player : controller->gameState->players) EXPECT_EQ(player->points, 0);
}

// Two matches in one test: alone a single point wins and passing is off, with three players it
// takes three points.
TEST_F(LocalGame, PointsToWinFollowTheNumberOfPlayers) {
    Start({"Ana"}, Cities());
    EXPECT_EQ(controller->gameState->maxPoints, 1);
    EXPECT_TRUE(controller->isSinglePlayer);
    EXPECT_FALSE(controller->btSkipTurn->activeSelf()) << "one player cannot pass";
    Start({"Ana", "Beto", "Caio"}, Cities());
    EXPECT_EQ(controller->gameState->maxPoints, 3);
    EXPECT_FALSE(controller->isSinglePlayer);
    EXPECT_TRUE(controller->btSkipTurn->activeSelf());
}

TEST_F(LocalGame, AGuessWhileAnAnswerPopupShowsIsDropped) {
    Start({"Ana", "Beto"}, Cities());
    Player& guesser = Current();
    controller->GuessRequest("ERRADO");
    // This guess is right and would score if it were judged, so zero points show that it was
    // dropped.
    controller->GuessRequest(AnswerOfCurrentCard());
    EXPECT_EQ(guesser.points, 0);
    EXPECT_FALSE(RightShowing());
}

TEST_F(LocalGame, TheThirdRightAnswerOfOnePlayerEndsTheMatchAndTheScoreboardFollowsFourSecondsLater) {
    // Every card accepts "A", so the winner can answer whichever card is drawn, and twenty hints
    // keep a round from running out before that player's turn comes.
    Start({"Ana", "Beto", "Caio"}, MakeDeck({MakeCard(1, {"A"}, 20), MakeCard(2, {"A"}, 20), MakeCard(3, {"A"}, 20),
                                             MakeCard(4, {"A"}, 20), MakeCard(5, {"A"}, 20)}));
    Player& winner = *controller->gameState->GetPlayer(1);
    int hint = 0;
    // One player answers right and the others pass, so the points grow by one per lap of the
    // table. The limit of 60 only stops a match that would never end.
    while (!controller->isGameOver) {
        ASSERT_LT(hint, 60) << "the match never ended";
        OpenAndGuess(hint++ % 20, &Current() == &winner ? "A" : "");
        // No wait follows the winning answer, so the four seconds below are counted from it.
        if (!controller->isGameOver) Wait(kNextTurn);
    }
    EXPECT_EQ(winner.points, 3);
    controller->GuessRequest("A");
    EXPECT_EQ(winner.points, 3) << "nothing is judged once the match is over";
    // 3.9 seconds and then 0.2 more bracket the four-second delay before the scoreboard.
    Wait(3.9);
    EXPECT_TRUE(controller->canvasGame->activeSelf());
    EXPECT_FALSE(controller->canvasEndGame->activeSelf());
    Wait(0.2);
    EXPECT_FALSE(controller->canvasGame->activeSelf());
    EXPECT_TRUE(controller->canvasEndGame->activeSelf());
}

TEST_F(LocalGame, ASinglePlayersRightAnswerEndsTheMatchWithTheCongratulations) {
    Start({"Ana"}, Cities());
    controller->GuessRequest(AnswerOfCurrentCard());
    Frame();
    EXPECT_TRUE(controller->isGameOver);
    EXPECT_FALSE(RightShowing()) << "alone, the congratulations take the right answer's place";
    EXPECT_EQ(TextOf("textTitle"), "PARABÉNS!");
    EXPECT_EQ(TextOf("textMessage"), "Você acertou.\nDeseja jogar novamente?");
    Press("buttonNo");
    EXPECT_EQ(runtime.scenes().activeScene(), LocalGameController::kReturnScene);
}

TEST_F(LocalGame, ReplaysNeverRepeatACardUntilTheDeckIsExhaustedThenStartOver) {
    Start({"Ana"}, MakeDeck({MakeCard(1, {"A"}, 3), MakeCard(2, {"A"}, 3), MakeCard(3, {"A"}, 3), MakeCard(4, {"A"}, 3)}));
    std::set<int> played;
    for (int match = 0; match < 4; ++match) {
        SCOPED_TRACE(match);
        // insert() reports false for a number already in the set, which is how a repeated card is
        // caught.
        EXPECT_TRUE(played.insert(controller->card.id).second) << "card " << controller->card.id << " again";
        // The card being played has already left the list, so the four matches see 3, 2, 1 and 0
        // numbers remaining.
        EXPECT_EQ(controller->cardSeries.avaiableCardsId().size(), 3u - static_cast<std::size_t>(match));
        EXPECT_EQ(controller->gameState->players.front()->points, 0) << "a new match starts from zero";
        controller->GuessRequest("a");
        Frame();
        Press("buttonYes");
        // Playing again brings a new controller with the scene, so the old pointer must not be
        // used past this point.
        controller = runtime.FindObjectOfType<LocalGameController>();
        ASSERT_NE(controller, nullptr);
    }
    EXPECT_EQ(runtime.scenes().activeScene(), LocalGameController::kSceneName);
    // The fifth match refills the list with all four numbers and takes one for itself, leaving 3.
    EXPECT_EQ(controller->cardSeries.avaiableCardsId().size(), 3u) << "every card was played: the list starts over";
}

// With two cards the rounds have to alternate. The list starts over during these rounds, and a
// fresh draw could otherwise pick the card just played.
TEST_F(LocalGame, CardsRunningOutMidMatchStartOverWithoutRepeatingTheCardJustPlayed) {
    Start({"Ana", "Beto"}, MakeDeck({MakeCard(1, {"A"}, 3), MakeCard(2, {"A"}, 3)}));
    std::vector<int> rounds{controller->card.id};
    for (int round = 0; round < 4; ++round) {
        controller->GuessRequest("a");
        Wait(3.1);
        rounds.push_back(controller->card.id);
    }
    for (std::size_t k = 1; k < rounds.size(); ++k) EXPECT_NE(rounds[k], rounds[k - 1]) << "round " << k;
}

TEST_F(LocalGame, BadCardsAndNumbersDoNotStopTheMatch) {
    Card longCard = MakeCard(7, {"A"}, 25);
    // The last argument gives the card numbers to play: 99 is not in the deck, 7 is the card with
    // 25 hints for 20 slots.
    Start({"Ana", "Beto"}, MakeDeck({longCard}), {99, 7});
    EXPECT_EQ(controller->card.id, 7) << "a number missing from the deck is skipped";
    ASSERT_EQ(controller->gameState->hints.size(), 20u);
    EXPECT_EQ(controller->hintsPanel->StatusOf(19), Status::Requestable) << "the first twenty hints are played";
}

TEST_F(LocalGame, ASceneWithoutAPreparedMatchStaysEmpty) {
    // Loads the scene directly and not through Start(), so no match has been prepared for the
    // controller to pick up.
    runtime.scenes().Load(LocalGameController::kSceneName);
    Frame(2);
    controller = runtime.FindObjectOfType<LocalGameController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->gameState, nullptr);
    // With no game state these calls must return without touching it; getting to the end of the
    // test is the check.
    controller->GuessRequest("A");
    controller->NewTurnResponse(-1);
    Wait(1);
}

} // namespace
