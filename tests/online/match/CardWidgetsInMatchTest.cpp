// The card tray, the card notice, the special-hint popup, the roulette and the chat log in a
// real match scene, driven by the server's commands over the wire: what each card and
// special-hint response shows, and the roulette between two rounds with the server's prize.

#include <gtest/gtest.h>

#include "online/cards/PopupPowerUp.h"
#include "online/cards/PowerUpPanel.h"
#include "online/chat/ChatPanel.h"
#include "online/roulette/RouletteController.h"
#include "online/specialhints/PopUpDicaEspecial.h"
#include "widgets/Tooltip.h"
#include "tests/online/match/OnlineMatchFixture.h"

namespace {

using namespace OnlineMatchTesting;
using Tavo::Ludara::PowerUpPanel;
using Tavo::Ludara::PowerUpType;
using Tavo::Ludara::RouletteController;

class CardWidgetsInMatch : public OnlineMatchTest {
public:
    // Both accessors dereference the controller without a check, so they may be used once
    // StartMatch has brought up the scene and not before.
    PowerUpPanel& Tray() { return *Controller()->powerUpPanel.Get(); }
    Tavo::Ludara::PopUpDicaEspecial& SpecialHint() { return *Controller()->scriptPopupDicaEspecial.Get(); }
    // Judged by scale and not by the active flag: a popup still growing towards full size does not
    // count yet, so a wait on this lasts until it is practically full size.
    static bool Shown(const Engine::Weak<Engine::View>& popup) { return popup->localScale.x > 0.99f; }
    // Ana is given a cancel-question card by the roulette's prize.
    void GiveCancelQuestion() {
        // The wait ends when the tray's label reads "1", so it suits a match in which ana holds no
        // such card yet. A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(SayAndWait("rc", Object{{"pu", static_cast<int>(PowerUpType::CancelQuestion)}},
                               [this] { return Tray().powerUpNull.text->text == "1"; }));
    }
};

TEST_F(CardWidgetsInMatch, AStealOnTheLocalPlayerShowsTheLossAndTheTrayFollows) {
    StartMatch();
    GiveCancelQuestion();
    // StartMatch gave beto the first turn, so he is the one opening this hint. "sht" names ana as
    // the player the carousel must stop at.
    ASSERT_TRUE(SayAndWait("h", Object{{"id", 4}, {"txt", "Roube uma carta"}, {"type", 7}, {"put", 0}, {"sht", kAna}},
                           [this] { return SpecialHint().view().activeSelf(); }));
    const auto& steal = SpecialHint().popupStealPowerup;
    EXPECT_TRUE(steal.root->activeSelf());
    EXPECT_EQ(steal.status->text, "Aguarde beto.") << "beto opened it; ana watches";
    EXPECT_FALSE(steal.confirm->view().activeSelf());
    EXPECT_EQ(steal.carousel->GetCurrentPlayerId(), kAna);
    EXPECT_EQ(GuessStatus(), Tavo::Ludara::InputFieldPanel::InputStatusType::Disabled);

    // "put" 1 is the cancel-question card. Ana's count and the tray's label were brought to 1 by
    // GiveCancelQuestion, and both must be back at 0 after this command.
    ASSERT_TRUE(SayAndWait("shc", Object{{"p", kAna}, {"put", 1}}, [this] { return SpecialHint().popupTakePowerupMe.root->activeSelf(); }));
    EXPECT_EQ(SpecialHint().popupTakePowerupMe.message->text, "Você perdeu a carta");
    EXPECT_EQ(State().thisPlayer->cancelQuestionCardCount, 0);
    EXPECT_EQ(Tray().powerUpNull.text->text, "0");
    ASSERT_TRUE(SayAndWait("nt", Object{{"np", kAna}}, [this] { return !SpecialHint().view().activeSelf(); }))
        << "a new turn closes it";
}

TEST_F(CardWidgetsInMatch, ACardUseIsAnnouncedAndARefusalShowsTheTraysError) {
    StartMatch();
    GiveCancelQuestion();
    // The order matters: the card is clicked, then declined, and the tooltip opened last must
    // still explain the card that was clicked first.
    Tray().OnClickPowerUpNull();
    Tray().OnClickNoPowerUp();
    Tray().OnClickToolTip();
    const auto* tip = runtime.FindObjectOfType<Tavo::Ludara::Tooltip>();
    ASSERT_NE(tip, nullptr) << "the scene holds the tooltips' root";
    EXPECT_EQ(tip->tooltipText->text, PowerUpPanel::HelpOf(PowerUpType::CancelQuestion));
    ASSERT_TRUE(SayAndWait("poweruperror", Object{}, [this] { return Shown(Tray().popupError); }));
    // "cq" reports that ana played the card, so the tray falls from the "1" of GiveCancelQuestion
    // to "0" while the notice is up.
    ASSERT_TRUE(SayAndWait("cq", Object{{"p", kAna}}, [this] { return Controller()->scriptPopupPowerUp->view().activeSelf(); }));
    // The reference is read again after the notice has closed. That works because closing only
    // deactivates the view and leaves the object in place.
    const Tavo::Ludara::PopupPowerUp& notice = *Controller()->scriptPopupPowerUp.Get();
    EXPECT_EQ(notice.textPlayerName->text, "ana");
    EXPECT_EQ(notice.textPowerUpName->text, "Anula Pergunta");
    EXPECT_EQ(Tray().powerUpNull.text->text, "0");
    EXPECT_FALSE(Controller()->canvasGroup->EffectiveBlocksRaycasts()) << "the screen is blocked meanwhile";
    // The extra 0.1 s carries the check past the moment of closing instead of landing on it.
    Wait(GameController::kPopupPowerUpSeconds + 0.1);
    EXPECT_FALSE(notice.view().activeSelf());
    EXPECT_NE(Controller()->chatPanel->logText->Text().find("ana anulou a pergunta"), std::string::npos)
        << "the match log in the chat panel";
}

TEST_F(CardWidgetsInMatch, TheRouletteBetweenRoundsPlaysForTheServersPrizeThenTheRoundStarts) {
    StartMatch();
    // The roulette belongs between two rounds, so beto first ends the opening round with a right
    // guess. Seeing his point arrive proves the guess was handled before "nr" is said.
    ASSERT_TRUE(SayAndWait("g", Object{{"g", "RECIFE"}, {"c", true}, {"pts", 1}}, [] { return State().GetPlayer(kBeto)->points == 1; }));
    // The cards of "nr" follow the turn order: beto, then ana.
    ServerSays("nr", Object{{"np", kAna}, {"categ", 4}, {"isvip", false}, {"cards", Array{1, 2}}});
    ASSERT_TRUE(FramesUntil([this] { return runtime.FindWithTag(RouletteController::kTag) != nullptr; }));
    auto* roulette = runtime.FindWithTag(RouletteController::kTag)->GetComponent<RouletteController>();
    // Of the cards {1, 2} ana's is the second, so the roulette must carry 2, ChooseCategory. A
    // mix-up of the seats would give it beto's 1.
    EXPECT_EQ(roulette->type, PowerUpType::ChooseCategory);
    // The roulette removes itself within this wait, so the pointer taken above must not be used
    // afterwards; the next check searches by tag again.
    Wait(RouletteController::kLifeSeconds + 0.2);
    EXPECT_EQ(runtime.FindWithTag(RouletteController::kTag), nullptr);
    EXPECT_EQ(Current(), kAna) << "the round started when the roulette ended";
    // The tray moves only after the panels' delay and then needs its own sliding time, so the two
    // are added before its height is compared.
    Wait(GameController::kPanelsShowDelay + GameController::kPowerUpShowSeconds + 0.1);
    EXPECT_NEAR(Tray().view().LocalPosition().y, GameController::kPowerUpShownY, 0.5) << "the tray slid in";
}

} // namespace
