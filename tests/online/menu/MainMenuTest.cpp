// The main menu played headless: the screen swap, the energy taken for a match and given back,
// the penalty after leaving a ranked room, the tournament countdown, the header's texts and bars,
// the clan entry and the clan invitation answered through the web API.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "online/menu/MainMenuFixture.h"
#include "platform/json/DateTime.h"
#include "social/rules/ClanErrors.h"

namespace MainMenuTesting {
namespace {

using WebApiTesting::Wrapped;

// Opens the scene with the fixture's defaults. Both price texts read "5" because the fixture sets
// Globals::gameQuickplayCost to 5, and the tournament tab is hidden because no tournament was put
// into Globals.
TEST_F(MainMenuTest, WithoutALobbySessionTheHomeScreenIsShownUnderScreens) {
    OpenScene();
    MainMenuController* menu = MainMenuController::Instance.Get();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->currentScreen.Get(), nullptr);
    EXPECT_EQ(menu->currentScreen->name, "ScreenMainMenu");
    EXPECT_EQ(menu->currentScreen->parent()->tag, "Screens");
    EXPECT_EQ(TextOf(Home().textPlayPrice), "5");
    EXPECT_EQ(TextOf(Home().textPlayFriendsPrice), "5");
    EXPECT_FALSE(Home().tournamentTab->activeSelf());
}

// An empty template stands under the name "ScreenMyDecks", so the test depends on the swap alone
// and not on what the deck list contains. Two frames pass before the old home screen is expected
// to be gone from the runtime.
TEST_F(MainMenuTest, TheDeckButtonSwapsTheHomeScreenForTheDeckList) {
    runtime.templates().Register("ScreenMyDecks", [](Engine::View&) {});
    OpenScene();
    Home().OnClickMyDecks();
    Frame(2);
    MainMenuController& menu = *MainMenuController::Instance.Get();
    EXPECT_EQ(menu.currentScreen->name, "ScreenMyDecks");
    EXPECT_EQ(runtime.FindObjectOfType<ScreenMainMenuLudara>(), nullptr);
}

// The controller is added to a bare view instead of the built scene, so there is no "Screens" view
// to put a screen under. FAIL() returns from the test rather than throwing, so the catch below
// sees the controller's own error.
TEST_F(MainMenuTest, ChangeScreenWithoutAScreensViewFailsWithItsError) {
    Engine::View& view = MakeView("lone");
    auto& menu = view.AddComponent<MainMenuController>();
    try {
        menu.ChangeScreen("ScreenMainMenu");
        FAIL() << "no error";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), MainMenuController::kMissingScreensError);
    }
}

// Follows the cost through a match that never starts: 30 - 5 = 25 on the click, back to 30 when
// the home screen is shown again, and still 30 after a second showing. hasTakenCoinsFalsely makes
// the refund happen once; without clearing it the second ChangeScreen would give 35.
TEST_F(MainMenuTest, PlayingTakesTheCostAheadOfTheServerAndTheHomeScreenGivesItBackOnce) {
    OpenScene();
    Home().OnClickPlay();
    EXPECT_EQ(Globals::playerCoins(), Platform::Json::Decimal(25));
    EXPECT_TRUE(Globals::hasTakenCoinsFalsely);
    // No frame runs between the click and this check, so the header has to follow the balance
    // within the same call.
    EXPECT_EQ(TextOf(TheHeader().textEnergy), "25");
    MainMenuController::Instance->ChangeScreen("ScreenMainMenu");
    Frame(2);
    EXPECT_EQ(Globals::playerCoins(), Platform::Json::Decimal(30));
    EXPECT_FALSE(Globals::hasTakenCoinsFalsely);
    MainMenuController::Instance->ChangeScreen("ScreenMainMenu");
    Frame(2);
    EXPECT_EQ(Globals::playerCoins(), Platform::Json::Decimal(30));

    // Home() looks the screen up again, since each ChangeScreen replaced the earlier one. The
    // private game takes the same 5 and also sets its own flag.
    Home().OnClickPlayFriends();
    EXPECT_EQ(Globals::playerCoins(), Platform::Json::Decimal(25));
    EXPECT_TRUE(Globals::hasClickedPrivateGame);
}

// Guards the order of refund and click. The button is pressed before any frame has run on the new
// home screen, so a refund done in a later frame would see the flag just set and wrongly turn 25
// back into 30.
TEST_F(MainMenuTest, APlayButtonPressedInTheFrameTheHomeScreenAppearsKeepsItsCostTaken) {
    OpenScene();
    MainMenuController::Instance->ChangeScreen("ScreenMainMenu");
    runtime.FindObjectOfType<ScreenMainMenuLudara>()->OnClickPlay();
    Frame(3);
    EXPECT_EQ(Globals::playerCoins(), Platform::Json::Decimal(25));
    EXPECT_TRUE(Globals::hasTakenCoinsFalsely);
}

// banTimer holds the engine time at which the player left, and the penalty lasts 15 seconds from
// then: 15 - 10 leaves the 5 seconds shown first.
TEST_F(MainMenuTest, LeavingARankedRoomTenSecondsAgoCountsFiveSecondsDownBeforeRankedPlayWorks) {
    // Moves the clock on first, so that the time 10 seconds ago is above zero, the value that
    // stands for no penalty.
    Seconds(11);
    MainMenuController::banTimer = static_cast<float>(Engine::Time::time() - 10);
    OpenScene();
    ScreenMainMenu& home = Home();
    EXPECT_EQ(TextOf(home.banText), "Você desistiu. Aguarde 5s");
    EXPECT_FALSE(home.btJogarRank->interactable);
    // Gives the panel time to reach its shown position before that position is compared.
    Seconds(0.6);
    EXPECT_FLOAT_EQ(home.banPanel->anchoredPosition.y, static_cast<float>(home.banPanelPosYShow));
    // About 4.1 seconds after opening, some 14.1 of the 15 have passed. Less than a second
    // remains, yet the text still says 1s and ranked play stays closed.
    Seconds(3.5);
    EXPECT_EQ(TextOf(home.banText), "Você desistiu. Aguarde 1s");
    EXPECT_FALSE(home.btJogarRank->interactable);
    Seconds(1.6);
    EXPECT_TRUE(home.btJogarRank->interactable);
    EXPECT_FLOAT_EQ(home.banPanel->anchoredPosition.y, static_cast<float>(home.banPanelPosYHide));
    // The end of the penalty also resets the shared timer, so a home screen opened later finds
    // none running.
    EXPECT_EQ(MainMenuController::banTimer, 0);
}

// The edge of the penalty: with 15 seconds already gone the text is never filled in and the ranked
// button is usable from the start.
TEST_F(MainMenuTest, AfterFifteenSecondsNoPenaltyIsShown) {
    Seconds(16);
    MainMenuController::banTimer = static_cast<float>(Engine::Time::time() - 15);
    OpenScene();
    EXPECT_EQ(TextOf(Home().banText), "");
    EXPECT_TRUE(Home().btJogarRank->interactable);
}

// Needs no scene, since FormatRemaining is static and depends only on the seconds passed in.
TEST(ScreenMainMenuText, RemainingTimesReadAsTwoDigitsPerPart) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // 93784 = 86400 + 2 * 3600 + 3 * 60 + 4, hence 1 day, 2 hours, 3 minutes and 4 seconds. The
    // day part is left out when it is zero, as for 3599, and a negative time reads as zero.
    for (const Case& c : {Case{93784, "01 DIAS 02 HORAS 03 MIN 04 SEG"}, Case{3599, "00 HORAS 59 MIN 59 SEG"},
                          Case{0, "00 HORAS 00 MIN 00 SEG"}, Case{-5, "00 HORAS 00 MIN 00 SEG"},
                          Case{12 * 86400, "12 DIAS 00 HORAS 00 MIN 00 SEG"}}) {
        EXPECT_EQ(ScreenMainMenu::FormatRemaining(c.seconds), c.text) << c.seconds;
    }
}

// Time left is counted from HoraLogin, not from the machine's clock, so fixed dates work: the
// start is 3 seconds after login, the end 1 day, 1 hour and 3 seconds after it.
TEST_F(MainMenuTest, AnAnnouncedTournamentWhoseStartPassesCountsDownToItsEnd) {
    Torneio tournament;
    tournament.Fase = Torneio::TorneioFase::Pre;
    tournament.HoraLogin = Platform::Json::ParseDateTime("2024-03-05T12:00:00Z");
    tournament.DataInicio = Platform::Json::ParseDateTime("2024-03-05T12:00:03Z");
    tournament.DataFim = Platform::Json::ParseDateTime("2024-03-06T13:00:03Z");
    Globals::gameTournament = tournament;
    OpenScene();
    ScreenMainMenu& home = Home();
    EXPECT_TRUE(home.tournamentTab->activeSelf());
    EXPECT_EQ(TextOf(home.textTournament), std::string(ScreenMainMenu::kBeforeStart) + "00 HORAS 00 MIN 03 SEG");
    // Passes the 3 seconds to the start; the screen itself then moves the phase stored in Globals
    // on to EmAndamento.
    Seconds(4.2);
    EXPECT_EQ(Globals::gameTournament->Fase, Torneio::TorneioFase::EmAndamento);
    Seconds(1);
    // Roughly 5 seconds after login, 90003 - 5 leaves about 1 day, 59 minutes and 58 seconds. Only
    // the beginning of the text is compared, without the last digit, so a tick more or less does
    // not matter.
    EXPECT_EQ(TextOf(home.textTournament).rfind(std::string(ScreenMainMenu::kBeforeEnd) + "01 DIAS 00 HORAS 59 MIN 5", 0), 0u)
        << TextOf(home.textTournament);
}

TEST_F(MainMenuTest, EndedAndAbsentTournamentPhases) {
    Torneio tournament;
    tournament.Fase = Torneio::TorneioFase::Encerrado;
    Globals::gameTournament = tournament;
    OpenScene();
    EXPECT_EQ(TextOf(Home().textTournament), ScreenMainMenu::kEnded);
    // The phase is changed behind the open screen's back with no call to it; a little over a
    // second is enough for its next refresh to hide the tab.
    Globals::gameTournament->Fase = Torneio::TorneioFase::SemTorneioEmAndamento;
    Seconds(1.1);
    EXPECT_FALSE(Home().tournamentTab->activeSelf());
}

TEST_F(MainMenuTest, TheHeaderShowsThePlayerAndFollowsTheBalance) {
    OpenScene();
    Header& header = TheHeader();
    EXPECT_EQ(TextOf(header.textName), "ana");
    EXPECT_EQ(TextOf(header.textLevel), "3");
    EXPECT_EQ(TextOf(header.textPatent), "2");
    // Patents count from 1 and the array from 0, so patent 2 takes entry 1.
    EXPECT_EQ(header.patentImage->color, header.patents[1]);
    EXPECT_FALSE(header.buttonFullscreen->activeSelf());
    EXPECT_NE(header.imageAvatar->sprite, nullptr);
    EXPECT_NE(Globals::playerAvatarSprite(), nullptr);
    struct Case {
        int coins;
        const char* text;
        float fill;
    };
    // The bar is the balance divided by gameMaxCoins, 60 in the fixture: 30 gives 0.5. At 90 the
    // bar stops at full while the text keeps the real number; at -4 both stop at zero.
    for (const Case& c : {Case{30, "30", 0.5f}, Case{90, "90", 1}, Case{-4, "0", 0}, Case{0, "0", 0}}) {
        Globals::SetPlayerCoins(c.coins);
        EXPECT_EQ(TextOf(header.textEnergy), c.text) << c.coins;
        EXPECT_FLOAT_EQ(header.progressBarEnergy->fillAmount, c.fill) << c.coins;
    }
}

// The two clan buttons exclude each other: one for a player with a clan, the other for a player
// without. The second half changes the clan in Globals and calls UpdateClanButton to have them
// swapped.
TEST_F(MainMenuTest, TheClanEntryShowsTheShieldAndTagOfTheClan) {
    Globals::playerClan = Lobos();
    OpenScene();
    Header& header = TheHeader();
    EXPECT_TRUE(header.buttonMyClan->activeSelf());
    EXPECT_FALSE(header.buttonSeeClan->activeSelf());
    EXPECT_EQ(TextOf(header.textClanTag), "LOB");
    EXPECT_NE(header.clanPicture->sprite, nullptr);  // "Clan12.png", a built-in picture
    Globals::playerClan = Cla::NoClan();
    header.UpdateClanButton();
    EXPECT_FALSE(header.buttonMyClan->activeSelf());
    EXPECT_TRUE(header.buttonSeeClan->activeSelf());
}

// Carries the same id, name, tag and shield as Lobos(), so the clan joined after accepting can be
// checked against known values.
UsuarioCla Invitation() {
    UsuarioCla invitation;
    invitation.Id = 8;
    invitation.Nome = "Lobos";
    invitation.Tag = "LOB";
    invitation.IdEscudo = 12;
    invitation.IdStatus = 1;
    invitation.MembersAmount = 4;
    return invitation;
}

// The answer is prepared before the scene opens, because opening it with a pending invitation
// raises the question. Code 0 means the server agreed, and only then is the invitation's clan
// copied to the player.
TEST_F(MainMenuTest, AcceptingAClanInvitationJoinsTheClanOnceTheServerAgrees) {
    Globals::playerId = 77;
    Globals::playerClanPendent = Invitation();
    api.Answer("ClaMember/AnswerClanMember", Wrapped(R"({"Code":0})"));
    OpenScene();
    PopupMessage* question = OpenMessage();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->textTitle->text, "CONVITE");
    EXPECT_EQ(question->textMessage->text, "Você foi convidado para participar do clã Lobos. Aceitar convite?");
    question->OnClickYes();
    // The request runs on an HTTP worker, so the test waits for the pending invitation to be
    // cleared, which marks the answer as handled.
    ASSERT_TRUE(RunUntil([] { return !Globals::playerClanPendent.has_value(); }));
    EXPECT_EQ(Globals::playerClan.Id, 8);
    EXPECT_EQ(Globals::playerClan.Tag, "LOB");
    EXPECT_TRUE(TheHeader().buttonMyClan->activeSelf());
    const auto sent = api.RequestsTo("ClaMember/AnswerClanMember");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].body.find("\"IdParticipante\":77"), std::string::npos) << sent[0].body;
    EXPECT_NE(sent[0].body.find("\"IsApproved\":true"), std::string::npos) << sent[0].body;
}

// A code other than 0 still clears the pending invitation, but leaves the player without a clan
// (Id -1) and shows the text ClanErrors holds for that code.
TEST_F(MainMenuTest, ARefusedClanAnswerShowsTheClanErrorAndKeepsNoClan) {
    Globals::playerClanPendent = Invitation();
    api.Answer("ClaMember/AnswerClanMember", Wrapped(R"({"Code":14})"));
    OpenScene();
    OpenMessage()->OnClickYes();
    ASSERT_TRUE(RunUntil([] { return !Globals::playerClanPendent.has_value(); }));
    // Half a second of frames lets the question give way to the error, so that OpenMessage finds
    // the new popup.
    Frame(30);
    PopupMessage* error = OpenMessage();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->textTitle->text, "ERRO");
    EXPECT_EQ(error->textMessage->text, ClanErrors::Text(14));
    EXPECT_EQ(Globals::playerClan.Id, -1);
}

// Declining uses another call than accepting: the player's own id, 77, is sent as the member to
// remove.
TEST_F(MainMenuTest, DecliningAClanInvitationRemovesThePlayerFromTheClan) {
    Globals::playerId = 77;
    Globals::playerClanPendent = Invitation();
    api.Answer("Cla/KickClanMember", Wrapped(R"({"Code":0})"));
    OpenScene();
    OpenMessage()->OnClickNo();
    ASSERT_TRUE(RunUntil([] { return !Globals::playerClanPendent.has_value(); }));
    const auto sent = api.RequestsTo("Cla/KickClanMember");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].body.find("\"IdMember\":77"), std::string::npos) << sent[0].body;
    EXPECT_EQ(Globals::playerClan.Id, -1);
}

// Calls the controller directly, since no game server is there to refuse the room; the popup is
// looked up one frame later.
TEST_F(MainMenuTest, TheRoomRefusalOpensTheBalancePopup) {
    OpenScene();
    MainMenuController::Instance->ShowPopupMessageRoomEnterError();
    Frame();
    PopupMessage* popup = OpenMessage();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->textTitle->text, "SALDO INSUFICIENTE");
    EXPECT_EQ(popup->textMessage->text, MainMenuController::kRoomEnterErrorText);
}

// "ChooseMode" is registered as an empty scene so that the change has somewhere to go. Once the
// menu scene is gone, the controller's Instance reads as null instead of pointing at a destroyed
// object.
TEST_F(MainMenuTest, TheBackButtonForgetsThePlayerAndOpensTheModeChoice) {
    runtime.scenes().Register("ChooseMode", [](Engine::View&) {});
    OpenScene();
    MainMenuController::Instance->OnClickVoltar();
    Frame(3);
    EXPECT_EQ(runtime.scenes().activeScene(), "ChooseMode");
    EXPECT_EQ(Globals::playerNickname, "");
    EXPECT_EQ(MainMenuController::Instance.Get(), nullptr);
}

} // namespace
} // namespace MainMenuTesting
