// The game zone's lobby handler against the project's server (LobbyFixture.h): the zone login
// with the token, the screens the main menu is moved to, the overlay, the friends zone's flag,
// the relayed countdown and chat, the energy rule, the reconnect offer and the private-room
// time-out.

#include "app/popups/PopupManager.h"
#include "app/popups/PopupMessage.h"
#include "app/scenes/SceneManager.h"
#include "engine/math/Color.h"
#include "match/records/LudaraColor.h"
#include "tests/net/lobby/LobbyFixture.h"

namespace {

using namespace LobbyTesting;
using Tavo::Ludara::PopupMessage;

// LogIn leaves exactly one entry in `screens`, and the later tests count on from there: the first
// room joined makes it two, the way home three.
TEST_F(LobbyTest, TheZoneLoginUsesTheTokenAndShowsTheHomeScreen) {
    LogIn();
    EXPECT_EQ(screens, std::vector<std::string>{"ScreenMainMenu"});
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(server.UsersIn("Ludara"), 1u);
    // The friends zone is waited for frame by frame, because its session need not be there yet
    // when the game zone's login is done.
    EXPECT_TRUE(FramesUntil([this] { return server.UsersIn("LudaraFriends") == 1; }))
        << "the friends zone logs in with the token too";
    EXPECT_FALSE(Friends().isInGameTemp);
    EXPECT_EQ(Count("[TavoSFS.OnEventResponse] Successfully Connected"), 1u);
}

TEST_F(LobbyTest, JoiningARoomShowsItsWaitingScreenAndLeavingItComesHome) {
    LogIn();
    std::vector<std::size_t> lists;
    Lobby().OnRoomUserListUpdate.Subscribe([&lists](const std::vector<Tavo::Wire::User>& users) { lists.push_back(users.size()); });
    Engine::View& avatarLayer = MakeView("AvatarTopLayer");
    // Red before the join, so that the white found after leaving must have been set by the lobby
    // in between.
    avatarLayer.color = Engine::Color{1, 0, 0, 1};

    Lobby().PlayRankedRequest();
    EXPECT_TRUE(OverlayShown());
    ASSERT_TRUE(ServerGot("playRanked"));
    // The request above is only checked for its arrival; the room itself comes from this separate
    // join.
    JoinRoom("R_3");
    ASSERT_TRUE(FramesUntil([this] { return screens.size() == 2; }));
    EXPECT_EQ(screens.back(), "ScreenRoom");
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(lists, std::vector<std::size_t>{1});
    EXPECT_EQ(Lobby().UserList().at(0).name, "ana");
    EXPECT_TRUE(Friends().isInGameTemp);

    // Read while the room is still joined, since the leave asked for below has to name it by id.
    const int roomId = Lobby().LastJoinedRoom()->id;
    Lobby().ExitRoomRequest();
    EXPECT_TRUE(OverlayShown());
    ASSERT_TRUE(ServerGot("exitRoom"));
    Ask("leaveRoom", Object{{"id", roomId}});
    ASSERT_TRUE(FramesUntil([this] { return screens.size() == 3; }));
    EXPECT_EQ(screens.back(), "ScreenMainMenu");
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(Friends().isInGameTemp);
    EXPECT_EQ(avatarLayer.color, Engine::Color::White()) << "the room's tint is undone";

    // The prefix picks the screen: R_3 led to ScreenRoom, P_4 leads to ScreenRoomFriends.
    JoinRoom("P_4");
    ASSERT_TRUE(FramesUntil([this] { return screens.size() == 4; }));
    EXPECT_EQ(screens.back(), "ScreenRoomFriends");
}

TEST_F(LobbyTest, ARoomOfNeitherKindIsLoggedAndChangesNoScreen) {
    LogIn();
    JoinRoom("lobby");
    const std::string error = "!!! ERRO !!! TavoSFS - OnEventResponse: nome da sala não começa com R_ ou P_";
    // The log line shows that the join was handled. Without this wait the screen count below would
    // hold simply because nothing had arrived yet.
    ASSERT_TRUE(FramesUntil([&] { return Count(error) == 1; }));
    EXPECT_EQ(screens.size(), 1u);
}

TEST_F(LobbyTest, WithoutTheMainMenuAJoinOnlyHidesTheOverlay) {
    LogIn();
    Engine::Destroy(Menu()->view());
    // The menu is looked up after a frame has run, and the assertion makes sure the rest of the
    // test really runs without one.
    runner.RunFrames(1);
    ASSERT_EQ(Menu(), nullptr);
    int lists = 0;
    Lobby().OnRoomUserListUpdate.Subscribe([&lists](const std::vector<Tavo::Wire::User>&) { ++lists; });
    Lobby().JoinPrivateRequest("P_9");
    JoinRoom("P_9");
    ASSERT_TRUE(FramesUntil([this] { return Lobby().LastJoinedRoom() != nullptr; }));
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(lists, 0);
    EXPECT_FALSE(Friends().isInGameTemp);
    // Longer than the five seconds after which an unanswered private join opens its error popup,
    // so a time-out still running would show here.
    runner.RunSeconds(6);
    EXPECT_EQ(runtime.FindObjectOfType<PopupMessage>(), nullptr) << "the join cancelled the time-out";
}

TEST_F(LobbyTest, APrivateJoinWithNoRoomEndsInTheErrorPopupAfterFiveSeconds) {
    LogIn();
    Lobby().JoinPrivateRequest("P_gone");
    ASSERT_TRUE(ServerGot("joinPrivate"));
    // `back()` is the newest request received, so this relies on nothing else being sent after
    // joinPrivate.
    EXPECT_EQ(received.All().back().second.GetString("r"), "P_gone");
    // The two runs bracket the five seconds: no popup after 4.8, a popup after 4.8 + 0.4 = 5.2.
    // The wait for joinPrivate comes out of the same margin of 0.2.
    runner.RunSeconds(4.8);
    EXPECT_EQ(runtime.FindObjectOfType<PopupMessage>(), nullptr);
    runner.RunSeconds(0.4);
    PopupMessage* popup = runtime.FindObjectOfType<PopupMessage>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->textTitle->text, "ERRO");
    EXPECT_EQ(popup->textMessage->text, TavoSFS::kJoinError);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(LobbyTest, RequestsCarryTheirParametersAndOnlySomeShowTheOverlay) {
    LogIn();
    JoinRoom("P_5");
    // A join hides the overlay, so its screen is awaited first; otherwise the hiding could fall
    // into one of the steps below.
    ASSERT_TRUE(FramesUntil([this] { return screens.size() == 2; }));
    struct Step {
        std::function<void()> send;
        std::string cmd;
        bool overlay;
    };
    const Step steps[] = {
        {[] { Lobby().KickPrivateRequest(42); }, "kick", false},
        {[] { Lobby().DeclineReconnect("R_1"); }, "declineReconnect", false},
        {[] { Lobby().AbandonMatchRequest(); }, "abandon", false},
        {[] { Lobby().CreatePrivateRequest(); }, "createPrivate", true},
        {[] { Lobby().PlayPrivateRequest(); }, "start", true},
        {[] { Lobby().AcceptReconnect("R_1"); }, "acceptReconnect", true},
    };
    for (const Step& step : steps) {
        // Each step starts with the overlay down. Otherwise "start" would pass on the overlay that
        // "createPrivate" had left up.
        WaitingOverlay::Shared().HideWaitingAnim();
        step.send();
        EXPECT_EQ(OverlayShown(), step.overlay) << step.cmd;
        ASSERT_TRUE(ServerGot(step.cmd)) << step.cmd;
    }
    // Parameters are checked once all the steps are through, over everything received; commands
    // without a branch here are passed over.
    for (const auto& [cmd, params] : received.All()) {
        if (cmd == "kick") {
            EXPECT_EQ(params.GetInt("p"), 42);
        } else if (cmd == "declineReconnect" || cmd == "acceptReconnect") {
            EXPECT_EQ(params.GetString("r"), "R_1");
        }
    }
}

TEST_F(LobbyTest, CountdownsAndChatAreRelayed) {
    LogIn();
    std::vector<int> counts;
    Lobby().OnCountdownUpdate.Subscribe([&counts](int cd) { counts.push_back(cd); });
    ServerSays("cdu", Object{{"cd", 7}});
    ServerSays("cdu", Object{{"cd", -1}});
    // Waiting for both values before comparing also checks their order: 7 must be relayed before
    // -1.
    ASSERT_TRUE(FramesUntil([&] { return counts.size() == 2; }));
    EXPECT_EQ(counts, (std::vector<int>{7, -1})) << "a negative value passes unchanged";

    JoinRoom("R_6");
    ASSERT_TRUE(FramesUntil([this] { return Lobby().LastJoinedRoom() != nullptr; }));
    Ask("vars", Object{{"color", 3}});
    std::string said;
    Tavo::Ludara::MatchColor colour;
    Lobby().OnPublicMessage.Subscribe(
        [&](const Tavo::Wire::User& sender, const Tavo::Ludara::MatchColor& c, const std::string& text) {
            said = sender.name + ": " + text;
            colour = c;
        });
    // Gives the colour set above time to take effect before the message is sent, as the subscriber
    // is handed the sender's colour together with the text.
    runner.RunSeconds(0.2);
    Lobby().PublicMessageRequest("oi");
    ASSERT_TRUE(FramesUntil([&] { return !said.empty(); }));
    EXPECT_EQ(said, "ana: oi");
    EXPECT_EQ(colour, Tavo::Ludara::LudaraColor::RED().color) << "colour number 3 of the named table";
}

TEST_F(LobbyTest, TheServersCoinsFollowTheEnergyRule) {
    LogIn();
    // 9 is neither of the values waited for below, so the starting balance cannot satisfy a wait.
    Globals::SetPlayerCoins(9);
    Globals::hasTakenCoinsFalsely = true;
    Ask("vars", Object{{"coins", 12}});
    // With the flag set, one coin is taken off what the server reports: 12 becomes 11. With it
    // cleared, 5 stays 5.
    ASSERT_TRUE(FramesUntil([] { return Globals::playerCoins() == Platform::Json::Decimal(11); }));
    Globals::hasTakenCoinsFalsely = false;
    Ask("vars", Object{{"coins", 5}});
    ASSERT_TRUE(FramesUntil([] { return Globals::playerCoins() == Platform::Json::Decimal(5); }));
}

TEST_F(LobbyTest, TheServersRefusalsEndInTheirPopups) {
    LogIn();
    Lobby().PlayRankedRequest();
    ServerSays("errorJoinRoom");
    ASSERT_TRUE(FramesUntil([this] { return runtime.FindObjectOfType<PopupMessage>() != nullptr; }));
    EXPECT_EQ(runtime.FindObjectOfType<PopupMessage>()->textTitle->text, "SALDO INSUFICIENTE");
    EXPECT_FALSE(OverlayShown());
    // The first popup must be gone before the second refusal, because the next wait accepts any
    // PopupMessage and would be met by the old one.
    Tavo::Ludara::PopupManager::instance().ClosePopup(true);
    runner.RunFrames(2);

    // Nothing in this half raises the overlay by itself, so it is shown by hand; otherwise the
    // last check would prove nothing.
    WaitingOverlay::Shared().ShowWaitingAnim("");
    ServerSays("cantReconnect");
    ASSERT_TRUE(FramesUntil([this] { return runtime.FindObjectOfType<PopupMessage>() != nullptr; }));
    PopupMessage* popup = runtime.FindObjectOfType<PopupMessage>();
    EXPECT_EQ(popup->textTitle->text, "RECONECTAR");
    EXPECT_EQ(popup->textMessage->text, "Essa partida já acabou, não é possível se reconectar.");
    EXPECT_FALSE(OverlayShown());
}

TEST_F(LobbyTest, TheReconnectOfferSendsTheAnswerForItsRoom) {
    LogIn();
    ServerSays("canReconnect", Object{{"roomName", "R_12"}});
    ASSERT_TRUE(FramesUntil([this] { return runtime.FindObjectOfType<PopupMessage>() != nullptr; }));
    PopupMessage* popup = runtime.FindObjectOfType<PopupMessage>();
    EXPECT_EQ(popup->textMessage->text, "Você tem uma partida em andamento.\nDeseja se reconectar?");
    popup->OnClickYes();
    ASSERT_TRUE(ServerGot("acceptReconnect"));
    // The room name offered as "roomName" comes back as "r", so the popup's answer has kept the
    // room it was opened for.
    EXPECT_EQ(received.All().back().second.GetString("r"), "R_12");
    EXPECT_TRUE(OverlayShown());
}

TEST_F(LobbyTest, ALoginRefusalEndsBothSessionsAndOpensLogin) {
    // LogIn is not called here: the token is spoiled first, and the frames run below carry the
    // login to its refusal.
    Globals::playerToken = "stale";
    ASSERT_TRUE(FramesUntil([this] { return runtime.scenes().activeScene() == "Login"; }));
    EXPECT_FALSE(SFS::Ludara);
    // The refusal comes before any main menu screen was asked for, unlike after LogIn, which
    // leaves one entry.
    EXPECT_TRUE(screens.empty());
}

} // namespace
