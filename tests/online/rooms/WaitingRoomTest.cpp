// Both waiting rooms, shown by the real lobby handler as the server seats players: the seats
// filled in room order with name, colour and rank, the ranked countdown's texts and the quit
// button's usable range, the matchmaking time and the ban on leaving, the private room's owner
// (start usable from 3 players, kick buttons on the others' seats) and guest views, and seats
// whose stages fail one by one. The other players are client objects of their own.

#include "app/analytics/AnalyticsManager.h"
#include "engine/core/Time.h"
#include "match/records/LudaraColor.h"
#include "online/rooms/ScreenRoom.h"
#include "online/rooms/ScreenRoomFriends.h"
#include "online/rooms/WaitingRoomTemplates.h"
#include "tests/net/lobby/LobbyFixture.h"

namespace {

using namespace LobbyTesting;
using Tavo::Ludara::LudaraColor;
using Tavo::Ludara::PlayerSlotRoom;
using Tavo::Ludara::ScreenRoom;
using Tavo::Ludara::ScreenRoomFriends;

// Ana's id, used both as the client's own player id and as the default room owner, so EnterAs
// makes her the owner unless told otherwise.
constexpr int kAna = 101;

// Builds the user variables a seat reads: id, colour number, rank and avatar. The avatar is the
// same for everyone because no test here compares it.
Object Player(int tavoId, int colour, int patent) {
    return Object{{"idTavo", tavoId}, {"color", colour}, {"patente", patent}, {"avatar", "Photo03"}};
}

// Adds the waiting-room templates to the lobby fixture and sets the two globals the rooms use.
// They are static and outlive a test, so each test starts by setting them afresh.
class WaitingRoomTest : public LobbyTest {
public:
    WaitingRoomTest() : LobbyTest(false) {
        Tavo::Ludara::WaitingRoomTemplates::Register(runtime.templates());
        Globals::playerIdRavaVizar = kAna;
        Globals::hasClickedPrivateGame = false;
    }

    // Logs in as ana with her variables and joins the room.
    void EnterAs(const Object& vars, const std::string& room, int owner = kAna) {
        // The variables are asked for before the join, so that they are on their way before the
        // room first seats her. The two frames after the join let the new screen run before a test
        // looks at it.
        LogIn();
        Ask("vars", vars);
        Ask("joinNamed", Object{{"name", room}, {"owner", owner}});
        ASSERT_TRUE(FramesUntil([this] { return Lobby().LastJoinedRoom() != nullptr; }));
        runner.RunFrames(2);
    }
    // Waits for an exact number of users, ana included, so it serves for leaving as well as
    // joining. It returns false when the wait runs out.
    bool Seated(std::size_t users) {
        return FramesUntil([this, users] { return Lobby().UserList().size() == users; });
    }
    // Finds the room screen by its type, which also shows that the lobby handler opened the ranked
    // or the private room as expected.
    template <typename Room>
    Room& Screen() {
        Room* room = runtime.FindObjectOfType<Room>();
        EXPECT_NE(room, nullptr);
        return *room;
    }
    // Empty seats are kept as empty strings, so the result shows the position of each name as well
    // as the order.
    static std::vector<std::string> Names(const Tavo::Ludara::WaitingRoom& room) {
        std::vector<std::string> names;
        for (const auto& slot : room.slots) names.push_back(slot->textName->text);
        return names;
    }
    // Whether the design event with that value was queued for the analytics service.
    static bool Logged(const std::string& name, double value) {
        // Reads at most the first 1000 queued events. The values are compared exactly, which works
        // for the whole numbers the tests look for.
        for (const auto& event : Tavo::Ludara::AnalyticsManager::Instance().queue().Front(1000)) {
            if (event.name == name && event.value == value) return true;
        }
        return false;
    }
};

// Ana joins first and the guests follow one by one, so room order is ana, bia, caio, with two of
// the five seats left over.
TEST_F(WaitingRoomTest, TheRankedRoomSeatsPlayersInRoomOrderWithTheirColourAndRank) {
    // Made before she enters, so that it is already there when the room colours the header's
    // avatar layer.
    Engine::View& avatarLayer = MakeView("AvatarTopLayer");
    EnterAs(Player(kAna, 3, 2), "R_1");
    ScreenRoom& room = Screen<ScreenRoom>();
    EXPECT_EQ(room.textStatus->text, ScreenRoom::kWaiting);
    Guest("bia", Player(202, 1, 5), "R_1");
    Guest("caio", Player(303, 4, 9), "R_1");
    ASSERT_TRUE(Seated(3));
    runner.RunFrames(1);

    EXPECT_EQ(Names(room), (std::vector<std::string>{"ana", "bia", "caio", "", ""}));
    const PlayerSlotRoom& ana = *room.slots[0].Get();
    const auto red = LudaraColor::RED().color;
    EXPECT_EQ(ana.imageBorder->view().color, (Engine::Color{red.r, red.g, red.b, red.a}));
    EXPECT_EQ(avatarLayer.color, ana.imageBorder->view().color) << "the header's avatar takes her colour";
    // Ranks count from 1 and pictures from 0: rank 2 takes picture 1, and caio's rank 9 takes
    // picture 8.
    EXPECT_EQ(ana.patentImage->sprite, ana.patents.at(1));
    EXPECT_EQ(room.slots[2]->patentImage->sprite, ana.patents.at(8));
    EXPECT_EQ(room.slots[1]->playerTavoId, 202);
    EXPECT_FALSE(ana.loading->activeSelf());
    EXPECT_TRUE(room.slots[3]->loading->activeSelf()) << "an empty ranked seat waits";
    EXPECT_EQ(room.slots[3]->playerTavoId, -1);
    EXPECT_FALSE(ana.crown->activeSelf()) << "a ranked room has no owner";

    // guests[0] is bia, in the middle seat, so her leaving shows that caio moves up from the third
    // seat to the second and no gap stays.
    guests[0]->SendExtension("leaveRoom", std::nullopt, Object{{"id", Lobby().LastJoinedRoom()->id}});
    ASSERT_TRUE(Seated(2));
    EXPECT_EQ(Names(room), (std::vector<std::string>{"ana", "caio", "", "", ""})) << "the seats close up";
}

// Plays each countdown value the server can send here and compares the text and the quit button
// after each one.
TEST_F(WaitingRoomTest, TheCountdownSetsTheTextAndClosesQuittingForItsLastSeconds) {
    EnterAs(Player(kAna, 0, 1), "R_2");
    ScreenRoom& room = Screen<ScreenRoom>();
    struct Step {
        int countdown;
        const char* text;
        bool quitUsable;
    };
    // Quitting is possible at 5 and 4 and closed from 3 down to 0. The -1 comes last to show that
    // a countdown called off opens the button again and brings back a waiting text.
    const Step steps[] = {
        {5, "A PARTIDA COMEÇARÁ EM 5", true}, {4, "A PARTIDA COMEÇARÁ EM 4", true},
        {3, "A PARTIDA COMEÇARÁ EM 3", false}, {2, "A PARTIDA COMEÇARÁ EM 2", false},
        {1, "A PARTIDA COMEÇARÁ EM 1", false}, {0, "A PARTIDA ESTÁ COMEÇANDO...", false},
        {-1, "AGUARDE OS ADVERSÁRIOS", true},
    };
    // The wait is reported in whole seconds, so 7.5 counts as 7, with nearly half a second to
    // spare for the frames the steps before 2 take.
    runner.RunSeconds(7.5);
    for (const Step& step : steps) {
        ServerSays("cdu", Object{{"cd", step.countdown}});
        // The changed text tells that the message has arrived; only then does the button's state
        // belong to this step.
        ASSERT_TRUE(FramesUntil([&] { return room.textStatus->text == step.text; })) << step.countdown;
        EXPECT_EQ(room.buttonQuit->interactable, step.quitUsable) << step.countdown;
    }
    EXPECT_TRUE(Logged("MatchmakingTime", 7)) << "the wait reported at 2";
}

// Leaving writes the current engine time into the main menu's banTimer, from which the home screen
// counts its penalty.
TEST_F(WaitingRoomTest, QuittingTheRankedRoomStartsTheBanAndLeaves) {
    EnterAs(Player(kAna, 0, 1), "R_3");
    // Lets the clock move away from zero, so that a timer that was set can be told from one that
    // was not.
    runner.RunSeconds(2);
    Screen<ScreenRoom>().OnClickQuit();
    EXPECT_NEAR(Tavo::Ludara::MainMenuController::banTimer, Engine::Time::time(), 0.05);
    EXPECT_GT(Tavo::Ludara::MainMenuController::banTimer, 1.9f);
    ASSERT_TRUE(ServerGot("exitRoom"));
    EXPECT_TRUE(Logged("Desistir:Ranqueado", 1));
}

// Follows the owner's view as the room fills: the start button is visible at once but usable only
// with the third player.
TEST_F(WaitingRoomTest, TheOwnerStartsFromThreePlayersAndMayKickTheOthers) {
    // Set as if she had pressed the private-game button; entering the room must use up the flag,
    // which is checked below.
    Globals::hasClickedPrivateGame = true;
    EnterAs(Player(kAna, 0, 1), "P_1");
    ScreenRoomFriends& room = Screen<ScreenRoomFriends>();
    EXPECT_FALSE(Globals::hasClickedPrivateGame);
    EXPECT_EQ(room.textStatus->text, ScreenRoomFriends::kOwnerStatus);
    ASSERT_TRUE(room.buttonStartGame->view().activeSelf());
    EXPECT_FALSE(room.buttonStartGame->interactable);

    Guest("bia", Player(202, 1, 1), "P_1");
    ASSERT_TRUE(Seated(2));
    EXPECT_FALSE(room.buttonStartGame->interactable) << "two players cannot start";
    Guest("caio", Player(303, 2, 1), "P_1");
    ASSERT_TRUE(Seated(3));
    EXPECT_TRUE(room.buttonStartGame->interactable);

    EXPECT_TRUE(room.slots[0]->crown->activeSelf());
    EXPECT_FALSE(room.slots[0]->buttonKick->activeSelf()) << "never on the owner's own seat";
    EXPECT_TRUE(room.slots[1]->buttonKick->activeSelf());
    EXPECT_TRUE(room.slots[2]->buttonKick->activeSelf());
    EXPECT_FALSE(room.slots[3]->buttonKick->activeSelf());
    EXPECT_TRUE(room.slots[3]->emptyIcon->activeSelf());
    EXPECT_FALSE(room.slots[1]->emptyIcon->activeSelf());

    // The kick names the player by the id from the seat's variables: the third seat holds caio, so
    // 303 is sent as "p".
    room.slots[2]->OnClickKick();
    ASSERT_TRUE(ServerGot("kick"));
    EXPECT_EQ(received.All().back().second.GetInt("p"), 303);
    room.OnClickStartGame();
    ASSERT_TRUE(ServerGot("start"));
}

// The room belongs to 202, who joins after ana. The crown therefore has to follow the owner's id
// and not the first seat.
TEST_F(WaitingRoomTest, AGuestWaitsForTheOwnerAndSeesNoKickButtons) {
    EnterAs(Player(kAna, 0, 1), "P_2", 202);
    Guest("bia", Player(202, 1, 1), "P_2");
    Guest("caio", Player(303, 2, 1), "P_2");
    ASSERT_TRUE(Seated(3));
    ScreenRoomFriends& room = Screen<ScreenRoomFriends>();
    EXPECT_EQ(room.textStatus->text, ScreenRoomFriends::kGuestStatus);
    EXPECT_FALSE(room.buttonStartGame->view().activeSelf());
    // Goes through the empty seats too, so no kick button may show anywhere in a guest's view.
    for (const auto& slot : room.slots) EXPECT_FALSE(slot->buttonKick->activeSelf());
    EXPECT_TRUE(room.slots[1]->crown->activeSelf()) << "the crown marks the owner";
    EXPECT_FALSE(room.slots[0]->crown->activeSelf());
}

// Two guests break different stages of filling a seat, and the checks show that names, colours and
// the loading sign are still handled for them.
TEST_F(WaitingRoomTest, AFailingStageIsLoggedAndTheOtherStagesStillRun) {
    EnterAs(Player(kAna, 0, 1), "R_4");
    Guest("bia", Object{{"avatar", "Photo01"}}, "R_4");       // no variables of the lobby at all
    Guest("caio", Player(303, 2, 42), "R_4");                 // a rank without a picture
    ASSERT_TRUE(Seated(3));
    ScreenRoom& room = Screen<ScreenRoom>();
    // Bia's name appears although she has no lobby variables, so names do not depend on them.
    EXPECT_EQ(Names(room), (std::vector<std::string>{"ana", "bia", "caio", "", ""}));
    // Every new user list seats everyone again, so each failure is logged once per list at least.
    EXPECT_GE(Count("[PlayerSlotRoom.SetPlayer] blob -> user=bia"), 1u);
    EXPECT_GE(Count("!!! ERRO !!! PlayerSlotRoom - SetPlayer parte 1: rank 42 has no picture"), 1u);
    // Ana's variables are complete, so her seat logs no failure; the others' errors do not spill
    // over to her.
    EXPECT_EQ(Count("blob -> user=ana"), 0u);
    const auto yellow = LudaraColor::Get(0)->color;
    EXPECT_EQ(room.slots[1]->imageBorder->view().color, (Engine::Color{yellow.r, yellow.g, yellow.b, yellow.a}))
        << "colour number 0 when it was not read";
    EXPECT_FALSE(room.slots[2]->loading->activeSelf()) << "stage 3 ran after stage 1 failed";
}

} // namespace
