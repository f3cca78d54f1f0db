// The card tray and the out-of-turn guess popup from their templates, tapped as a player would:
// counts and which cards can be used, the confirmation, the category choice and the loading and
// error states of a card use; the guesser's and the onlookers' views of an out-of-turn guess.

#include <gtest/gtest.h>

#include <functional>

#include "online/cards/CardLook.h"
#include "online/cards/CardsTemplates.h"
#include "online/cards/PopupGuessAnytime.h"
#include "online/cards/PowerUpPanel.h"
#include "online/OnlineWidgetsFixture.h"

namespace {

using namespace OnlineTesting;
using Tavo::Ludara::PopupGuessAnytime;
using Tavo::Ludara::PowerUpPanel;
using Tavo::Ludara::PowerUpType;

// Drives the card tray and the guess popup with taps, keys and direct calls, then compares what
// they show with the requests that the recording controller took. ANA (10) is the local player in
// each test, so the id given for the turn decides whether it is her own. Tray popups open and
// close by scale over time, so a test has to let game time pass before it looks at them. Reading
// the requests also empties the list, so each check covers only what was sent since the last one.
class PowerUpPanelTest : public OnlineWidgetsTest {
public:
    PowerUpPanel* panel = nullptr;

    // `current` is the player whose turn it is: 20 makes it another player's turn, 10 the local
    // player's own.
    void Build(int current) {
        SeatFour(current);
        Tavo::Ludara::CardsTemplates::Register(runtime.templates());
        panel = &Make<PowerUpPanel>(PowerUpPanel::kTemplateName);
        Frame();
        // Where the match controller slides it in.
        panel->view().SetLocalPosition({0, -400, 0});
        Frame();
    }
    // The popups are judged by their scale, not by whether they are active. One that is still
    // growing or shrinking, say at 0.5, is neither Shown nor Hidden, so both checks fail until it
    // has settled.
    static bool Shown(const Engine::Weak<Engine::View>& popup) { return popup->localScale.x > 0.99f; }
    static bool Hidden(const Engine::Weak<Engine::View>& popup) { return popup->localScale.x < 0.01f; }
    static bool Usable(const PowerUpPanel::Card& card) {
        return card.image->GetComponent<Engine::Button>()->interactable;
    }
    // The wait is 24 frames at 60 Hz, run without drawing. Without it the popup would still be
    // changing size when the test looks at it.
    void TapAndSettle(const Engine::View& view) {
        Tap(view);
        Wait(0.4);
    }
    // The name has to belong to a view somewhere under the popup, because the result is
    // dereferenced at once.
    Engine::View& In(const Engine::Weak<Engine::View>& popup, const char* name) { return *popup->FindDescendant(name); }
};

TEST_F(PowerUpPanelTest, StartsBelowTheScreenWithEveryCardUnusable) {
    // The steps of Build are repeated here without its move to y -400, since the untouched
    // starting position is what this test checks.
    SeatFour(20);
    Tavo::Ludara::CardsTemplates::Register(runtime.templates());
    panel = &Make<PowerUpPanel>(PowerUpPanel::kTemplateName);
    Frame();
    EXPECT_FLOAT_EQ(panel->view().LocalPosition().y, PowerUpPanel::kHiddenY);
    for (const auto* card : {&panel->powerUpNull, &panel->powerUpChoose, &panel->powerUpGuess}) {
        EXPECT_FALSE(Usable(*card));
        EXPECT_EQ(card->text->text, "0");
    }
}

TEST_F(PowerUpPanelTest, ACountAboveZeroMakesACardUsableAndZeroTakesItAway) {
    Build(20);
    // Ties a setter to the one card it must change and to the type whose colour that card must
    // take.
    struct Case {
        std::function<void(int)> set;
        const PowerUpPanel::Card* card;
        PowerUpType type;
    };
    const Case cases[] = {
        {[this](int n) { panel->SetPowerUpNull(n); }, &panel->powerUpNull, PowerUpType::CancelQuestion},
        {[this](int n) { panel->SetPowerUpChoose(n); }, &panel->powerUpChoose, PowerUpType::ChooseCategory},
        {[this](int n) { panel->SetPowerUpGuessAnytime(n); }, &panel->powerUpGuess, PowerUpType::AnytimeGuess}};
    for (const Case& c : cases) {
        const PowerUpPanel::Card& card = *c.card;
        // The counts run 2, 0, 1 so that the card goes from usable to unusable and back. Ending at
        // 0 would not show that disabling can be undone.
        c.set(2);
        EXPECT_TRUE(Usable(card)) << static_cast<int>(c.type);
        EXPECT_EQ(card.text->text, "2");
        EXPECT_EQ(card.image->color, Tavo::Ludara::CardLook::Of(c.type).color);
        EXPECT_EQ(card.minor->color, Tavo::Ludara::CardLook::Of(c.type).color);
        c.set(0);
        EXPECT_FALSE(Usable(card)) << static_cast<int>(c.type);
        EXPECT_EQ(card.image->color, Tavo::Ludara::CardLook::kDisabled);
        EXPECT_EQ(card.minor->color, Tavo::Ludara::CardLook::kDisabled);
        c.set(1);
        EXPECT_TRUE(Usable(card)) << "a count of 1 enables it again";
    }
}

TEST_F(PowerUpPanelTest, TheOutOfTurnGuessCannotBeUsedInThePlayersOwnTurn) {
    Build(10);
    panel->SetPowerUpGuessAnytime(3);
    EXPECT_FALSE(Usable(panel->powerUpGuess));
    // The count is shown even while the card cannot be used, so the number and the usable state
    // have to be checked apart.
    EXPECT_EQ(panel->powerUpGuess.text->text, "3");
    state->NextTurn(20);
    // The count is set again after the turn moves, and the next check relies on that call. The
    // test does not claim that a change of turn alone enables the card.
    panel->SetPowerUpGuessAnytime(3);
    EXPECT_TRUE(Usable(panel->powerUpGuess));
}

TEST_F(PowerUpPanelTest, CancellingTheQuestionAsksFirstThenWaitsForTheServer) {
    Build(20);
    panel->SetPowerUpNull(1);
    TapAndSettle(*panel->powerUpNull.image.Get());
    ASSERT_TRUE(Shown(panel->popupConfirm));
    EXPECT_EQ(panel->textConfirm->text, "Deseja mesmo usar a carta Anula pergunta?");
    EXPECT_TRUE(Requests().empty()) << "nothing is sent before the confirmation";

    TapAndSettle(In(panel->popupConfirm, "OnClickYesPowerUp"));
    EXPECT_TRUE(Hidden(panel->popupConfirm));
    EXPECT_TRUE(Shown(panel->popupLoading));
    EXPECT_EQ(Requests(), std::vector<std::string>{"cq"});
    // The recording controller only notes the request and never answers, so the test itself has to
    // end the loading state.
    panel->CloseLoading();
    Wait(0.4);
    EXPECT_TRUE(Hidden(panel->popupLoading));
}

TEST_F(PowerUpPanelTest, TheCategoryCardSendsTheChosenCategory) {
    Build(20);
    panel->SetPowerUpChoose(1);
    // The number after "cc" is the category's enum value as the controller records it, so these
    // pairs also fix which button stands for which value. The values do not follow the order of
    // the list.
    const std::pair<const char*, const char*> choices[] = {
        {"ChoosePerson", "cc 4"}, {"ChooseThing", "cc 2"}, {"ChoosePlace", "cc 3"}, {"ChooseYear", "cc 1"}};
    for (const auto& [button, request] : choices) {
        // The count was set to 1 once, before the loop, yet the card opens the question in all
        // four rounds. Using a card therefore does not lower the count on the panel; only a setter
        // call changes it in these tests.
        TapAndSettle(*panel->powerUpChoose.image.Get());
        EXPECT_EQ(panel->textConfirm->text, "Deseja mesmo usar a carta Escolha a categoria?");
        TapAndSettle(In(panel->popupConfirm, "OnClickYesPowerUp"));
        ASSERT_TRUE(Shown(panel->popupChooseCategory)) << button;
        EXPECT_TRUE(Requests().empty()) << "the choice comes first";
        TapAndSettle(In(panel->popupChooseCategory, button));
        EXPECT_TRUE(Hidden(panel->popupChooseCategory));
        EXPECT_TRUE(Shown(panel->popupLoading));
        EXPECT_EQ(Requests(), std::vector<std::string>{request});
        // Each round closes the loading popup and lets it shrink, so that the next tap on the card
        // starts from a clear tray.
        panel->CloseLoading();
        Wait(0.4);
    }
}

TEST_F(PowerUpPanelTest, AnOutOfTurnGuessInTheOwnTurnShowsTheErrorForFourSecondsAndSendsNothing) {
    Build(20);
    panel->SetPowerUpGuessAnytime(1);
    TapAndSettle(*panel->powerUpGuess.image.Get());
    state->NextTurn(10);  // the turn came round while the question was open
    // The card was usable when it was tapped, so this shows that the turn is looked at again on
    // the yes answer.
    TapAndSettle(In(panel->popupConfirm, "OnClickYesPowerUp"));
    EXPECT_TRUE(Shown(panel->popupError));
    EXPECT_TRUE(Hidden(panel->popupLoading));
    EXPECT_TRUE(Requests().empty());
    // The tap above already let 0.4 seconds pass, so the error is checked about 3.9 seconds after
    // it and again at about 4.9, on either side of the four seconds.
    Wait(3.5);
    EXPECT_TRUE(Shown(panel->popupError));
    Wait(1);
    EXPECT_TRUE(Hidden(panel->popupError));

    // With the turn at 30 the same card goes through. Its count is not set again, so the refusal
    // before has not used it up.
    state->NextTurn(30);
    TapAndSettle(*panel->powerUpGuess.image.Get());
    TapAndSettle(In(panel->popupConfirm, "OnClickYesPowerUp"));
    EXPECT_EQ(Requests(), std::vector<std::string>{"ag"});
    EXPECT_TRUE(Shown(panel->popupLoading));
    panel->ShowError();  // the server refused it
    // Closing the loading popup comes after the error is shown and must leave the error open: the
    // two popups are independent.
    panel->CloseLoading();
    Wait(0.4);
    EXPECT_TRUE(Shown(panel->popupError));
    EXPECT_TRUE(Hidden(panel->popupLoading));
}

TEST_F(PowerUpPanelTest, DecliningSendsNothingAndTheHelpTextIsTheCardClickedLast) {
    Build(20);
    EXPECT_EQ(panel->toolTipMessage, "");
    panel->SetPowerUpNull(1);
    panel->SetPowerUpGuessAnytime(1);
    TapAndSettle(*panel->powerUpGuess.image.Get());
    TapAndSettle(In(panel->popupConfirm, "OnClickNoPowerUp"));
    EXPECT_TRUE(Hidden(panel->popupConfirm));
    EXPECT_TRUE(Requests().empty());
    // The help text is set by the click on the card and outlives a declined question. The click on
    // the other card replaces it before any answer is given.
    EXPECT_EQ(panel->toolTipMessage, PowerUpPanel::HelpOf(PowerUpType::AnytimeGuess));
    TapAndSettle(*panel->powerUpNull.image.Get());
    EXPECT_EQ(panel->toolTipMessage,
              "Cancela a rodada e impede que todos os jogadores ganhem ponto por essa pergunta");
}

// The popup is tested without the tray. The turn is BETO's (20) throughout, so a guess by ANA or
// CAIO is out of turn.
class GuessAnytimeTest : public OnlineWidgetsTest {
public:
    PopupGuessAnytime* popup = nullptr;

    void Build() {
        SeatFour(20);
        Tavo::Ludara::CardsTemplates::Register(runtime.templates());
        popup = &Make<PopupGuessAnytime>(PopupGuessAnytime::kTemplateName);
    }
    // Whether `guesser` is the local player picks the view: 10 gives the typing view, 30 the
    // onlooker's. The popup is made active before it is configured, and the frame lets the result
    // settle before the checks.
    void Show(int guesser) {
        popup->view().SetActive(true);
        popup->Configure(*state->GetPlayer(guesser));
        Frame();
    }
};

TEST_F(GuessAnytimeTest, TheGuesserTypesLiveAndSendsWithEnter) {
    Build();
    Show(10);
    EXPECT_EQ(popup->textPlayerName->text, "Digite seu palpite");
    EXPECT_TRUE(popup->inputField->view().activeSelf());
    EXPECT_TRUE(popup->buttonConfirm->view().activeSelf());
    EXPECT_FALSE(popup->respostaPassiva->view().activeSelf());
    EXPECT_FALSE(popup->textAguarde->activeSelf());

    EXPECT_TRUE(popup->inputField->isFocused()) << "the guesser types at once";
    Type("RECIFE");
    Frame();
    // The live request holds the full text typed so far. One request per letter would fail this
    // check.
    EXPECT_EQ(Requests(), std::vector<std::string>{"typing RECIFE"});
    PressKey(Engine::Key::Enter);
    Frame();
    EXPECT_EQ(Requests(), std::vector<std::string>{"guess RECIFE"});
}

TEST_F(GuessAnytimeTest, EnterOnAnEmptyFieldDoesNothingButTheButtonSendsEvenAnEmptyGuess) {
    Build();
    Show(10);
    PressKey(Engine::Key::Enter);
    Frame();
    EXPECT_TRUE(Requests().empty());
    Tap(popup->buttonConfirm->view());
    // The controller puts "guess " before the text, so an empty guess is recorded with its
    // trailing space. Enter and the button differ on purpose here: only Enter needs some text.
    EXPECT_EQ(Requests(), std::vector<std::string>{"guess "});
}

TEST_F(GuessAnytimeTest, OthersWatchTheGuessAsTypedWithoutMarkup) {
    Build();
    Show(30);
    EXPECT_EQ(popup->textPlayerName->text, "CAIO está palpitando.");
    EXPECT_FALSE(popup->inputField->view().activeSelf());
    EXPECT_FALSE(popup->buttonConfirm->view().activeSelf());
    EXPECT_TRUE(popup->respostaPassiva->view().activeSelf());
    EXPECT_TRUE(popup->textAguarde->activeSelf());
    popup->UpdateResposta("<color=red>RIO</color>");
    EXPECT_EQ(popup->respostaPassiva->text, "<color=red>RIO</color>");
    // Equal text alone would not prove that the tags are drawn as letters; the markup switch has
    // to be off as well.
    EXPECT_FALSE(popup->respostaPassiva->richText);
    PressKey(Engine::Key::Enter);
    Frame();
    EXPECT_TRUE(Requests().empty());
}

} // namespace
