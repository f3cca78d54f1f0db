// Names and guesses are drawn as the players typed them: markup in a name or a guess shows its
// brackets on the strip, the answer popups and the scoreboard instead of turning into formatting.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "local/game/LocalMatchFixture.h"
#include "match/answer/PopupRightAnswer.h"
#include "match/answer/PopupWrongAnswer.h"
#include "match/endgame/EndGameItem.h"
#include "match/endgame/PlacarEndGame.h"
#include "match/players/PlayerSnippet.h"
#include "ui/DrawnText.h"

namespace {

using namespace LocalMatchTesting;
using UiTesting::ExpectDrawnAsTyped;

constexpr const char* kBold = "<b>Ana</b>";
constexpr const char* kColour = "<color=red>Bia</color>";
constexpr const char* kGuess = "<b>olinda</b>";

using TypedText = LocalMatchTest;

TEST_F(TypedText, NamesAndGuessesWithMarkupAreDrawnAsTyped) {
    Start({kBold, kColour}, MakeDeck({MakeCard(1, {"A"}, 20), MakeCard(2, {"A"}, 20), MakeCard(3, {"A"}, 20),
                                      MakeCard(4, {"A"}, 20)}));
    Wait(0.5);
    const auto snippets = runtime.FindObjectsOfType<PlayerSnippet>();
    ASSERT_EQ(snippets.size(), 2u);
    for (PlayerSnippet* snippet : snippets) {
        SCOPED_TRACE("on the strip");
        ExpectDrawnAsTyped(snippet->nome.Get(), controller->gameState->GetPlayer(snippet->playerId)->name);
    }

    controller->GuessRequest(kGuess);
    Frame(2);
    ExpectDrawnAsTyped(controller->scriptPopupWrongAnswer->textAnswer.Get(), kGuess);
    ExpectDrawnAsTyped(controller->scriptPopupWrongAnswer->textPlayerName.Get(), Current().name);
    Wait(kNextTurn);

    // The one to play now answers every card and wins; the other's name is on a row card.
    Player& winner = Current();
    int hint = 1;
    while (!controller->isGameOver) {
        ASSERT_LT(hint, 20) << "the match never ended";
        OpenAndGuess(hint++, &Current() == &winner ? "A" : "");
        Frame(2);
        if (&Current() == &winner && controller->scriptPopupRightAnswer->isShowing()) {
            ExpectDrawnAsTyped(controller->scriptPopupRightAnswer->textPlayerName.Get(), winner.name);
        }
        if (!controller->isGameOver) Wait(kNextTurn);
    }
    Wait(LocalGameController::kEndGameDelay + 0.5);
    PlacarEndGame* placar = runtime.FindObjectOfType<PlacarEndGame>();
    ASSERT_NE(placar, nullptr);
    ExpectDrawnAsTyped(placar->vencedorNome.Get(), winner.name);
    EndGameItem* row = runtime.FindObjectOfType<EndGameItem>();
    ASSERT_NE(row, nullptr);
    ExpectDrawnAsTyped(row->nome.Get(), winner.name == kBold ? kColour : kBold);
}

} // namespace
