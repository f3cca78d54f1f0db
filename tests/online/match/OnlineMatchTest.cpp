// The online match played by the real client against the project's server, over real sockets:
// the match start into the scene "Game", the first round waiting for its controller, the turn
// clock, hints, guesses right and wrong, the end into the scoreboard, players dropping out and
// coming back, this client's own reconnect from the match and from the menus, and the commands
// that reach the lobby with or without a match.

#include <gtest/gtest.h>

#include "app/popups/PopupMessage.h"
#include "match/answer/PopupRightAnswer.h"
#include "match/answer/PopupWrongAnswer.h"
#include "match/endgame/PlacarEndGame.h"
#include "match/header/Subheader.h"
#include "match/players/PlayerStrip.h"
#include "online/match/LudaraSFS.h"
#include "online/roulette/RouletteController.h"
#include "tests/net/webapi/CannedWebApi.h"
#include "tests/online/match/OnlineMatchFixture.h"

namespace {

using namespace OnlineMatchTesting;
using Input = Tavo::Ludara::InputFieldPanel::InputStatusType;
using Status = Tavo::Ludara::HintsPanel::ClueStatus;

// The body of a "g" command. Points travel only with a right guess, so for a wrong one the
// argument is ignored.
Object Guess(const std::string& text, bool right, int points = 0) {
    Object guess{{"g", text}, {"c", right}};
    if (right) guess.Put("pts", points);
    return guess;
}

TEST_F(OnlineMatchTest, TheMatchStartsInTheSceneGameAndItsFirstRoundWaitsForTheController) {
    StartMatch();
    // BeginMatch lets "gameStart" and "nr" arrive in the same frame, so the round finds no
    // controller, which is logged. That beto has the turn below shows the round was kept and
    // played once the scene was up.
    EXPECT_GE(Count(Tavo::Ludara::LudaraSFS::kNoController), 1u) << "the first round came before the scene";
    ASSERT_NE(Controller(), nullptr);
    EXPECT_EQ(Controller()->gameState, GameController::onlineGameState());
    std::vector<int> order;
    for (const auto& player : State().players) order.push_back(player->idTavo);
    EXPECT_EQ(order, (std::vector<int>{kBeto, kAna})) << "the server's order, not the room's";
    EXPECT_EQ(State().thisPlayer->idTavo, kAna);
    EXPECT_EQ(State().GetPlayer(kBeto)->name, "beto");
    EXPECT_EQ(State().maxPoints, 3);
    EXPECT_FALSE(State().isFirstTurn);
    EXPECT_EQ(Current(), kBeto);
    EXPECT_EQ(GuessStatus(), Input::Disabled) << "not ana's turn";
    const GameState* started = &State();
    // The second start differs in both points and order, so applying it would show. Commands are
    // handled in the order they are said: once the "nt" after it has changed the turn, this one
    // has been dealt with too.
    ServerSays("gameStart", Object{{"maxpts", 5}, {"po", Array{kAna, kBeto}}});
    ASSERT_TRUE(SayAndWait("nt", Object{{"np", kAna}}, [] { return Current() == kAna; }));
    EXPECT_EQ(&State(), started) << "a second start during the match changes nothing";
    // An exact comparison works because StartMatch has already waited out the slides.
    EXPECT_EQ(Controller()->bgTimer->LocalPosition().y, GameController::kTimerShownY);
    EXPECT_EQ(Controller()->inputFieldPanel->view().LocalPosition().y, GameController::kGuessShownY);
    EXPECT_EQ(Controller()->subheader->categoryText->text.empty(), false);
    EXPECT_NE(runtime.Find("bgTimer"), nullptr);
    EXPECT_NE(runtime.Find("canvasGame"), nullptr);
    EXPECT_EQ(Controller()->canvasEndGame->name, "canvasEndGame") << "found by name once shown";
}

TEST_F(OnlineMatchTest, TheClockShowsMinutesAndSecondsAndItsFirstTickOpensTheLocalPlayersTurn) {
    StartMatch();
    ASSERT_TRUE(SayAndWait("nt", Object{{"np", kAna}}, [] { return Current() == kAna; }));
    EXPECT_EQ(GuessStatus(), Input::Disabled) << "nothing opens before the clock runs";
    EXPECT_EQ(Controller()->hintsPanel->StatusOf(0), Status::Disabled);

    // 75 splits into 1 minute and 15 seconds, and 9 is padded to "0:09". The four texts differ, so
    // a wait cannot be met by the tick before. The hint blocker comes up only at 0.
    const struct {
        int cd;
        const char* text;
        bool blocked;
    } ticks[] = {{75, "1:15", false}, {60, "1:00", false}, {9, "0:09", false}, {0, "0:00", true}};
    for (const auto& tick : ticks) {
        SCOPED_TRACE(tick.cd);
        ASSERT_TRUE(SayAndWait("cdu", Object{{"cd", tick.cd}}, [&] { return ClockText() == tick.text; }));
        EXPECT_EQ(BlockerShown(), tick.blocked);
        // Only the first tick is checked for opening the turn; the later ones merely move the
        // clock.
        if (tick.cd == 75) {
            EXPECT_EQ(GuessStatus(), Input::Enabled);
            EXPECT_EQ(Controller()->hintsPanel->StatusOf(0), Status::Requestable);
        }
    }
    // The tick at 0 resets the flag, so the first tick of a later turn can open that turn again.
    EXPECT_FALSE(Controller()->hasCountdownStarted);
}

TEST_F(OnlineMatchTest, AnOpenedHintIsSelectedOnEveryClientAndItsRequestGoesToTheMatchRoom) {
    StartMatch();
    ServerSays("nt", Object{{"np", kAna}});
    // The tick is needed before the click, since hints cannot be requested until the clock runs.
    ASSERT_TRUE(SayAndWait("cdu", Object{{"cd", 30}}, [this] { return ClockText() == "0:30"; }));
    Controller()->hintsPanel->OnClickClue(4);
    ASSERT_TRUE(ServerGot("h")) << "the room's recorder has it";
    // ServerGot tells only that a request came. The recorder is searched as well, to check that it
    // carries the clicked number, sent as a byte.
    for (const auto& [cmd, params] : received.All()) {
        if (cmd == "h") {
            EXPECT_EQ(params.GetByte("h"), 4);
        }
    }
    // A special hint's kind shows as a plain hint until its popup is in the scene.
    ASSERT_TRUE(SayAndWait("h", Object{{"id", 4}, {"txt", "Fica no Nordeste"}, {"type", 2}, {"put", 0}},
                           [this] { return State().hints[4].has_value(); }));
    EXPECT_EQ(State().hints[4]->text, "Fica no Nordeste");
    // The click sent a request and nothing more. The slot, the selection and the special hint
    // checked here come from the "h" the server said afterwards.
    EXPECT_TRUE(State().isHintSelected);
    EXPECT_EQ(Controller()->hintsPanel->StatusOf(4), Status::Selected);
    EXPECT_EQ(Controller()->hintSpecialSelected->id, 4);
}

TEST_F(OnlineMatchTest, TheLocalPlayersOwnWrongGuessShowsOnlyTheGuessPanelsNotice) {
    // The three cases are the same wrong guess on the wire; its text alone decides. A word is an
    // error, the timeout constant a lost turn, and an empty text a pass.
    const struct {
        const char* guess;
        Input status;
        const char* logged;
    } cases[] = {{"RECIFE", Input::Error, "ana palpitou RECIFE"},
                 {GameState::kTimeoutGuess, Input::Timeout, "ana perdeu a vez"},
                 {"", Input::SkipTurn, "ana passou a vez"}};
    StartMatch();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guess);
        ServerSays("nt", Object{{"np", kAna}});
        // Waiting for Enabled clears the status left by the case before, so the status checked
        // below must come from this guess.
        ASSERT_TRUE(SayAndWait("cdu", Object{{"cd", 20}}, [this] { return GuessStatus() == Input::Enabled; }));
        ASSERT_TRUE(SayAndSee("g", Guess(c.guess, false), c.logged));
        EXPECT_EQ(GuessStatus(), c.status);
        EXPECT_FALSE(Controller()->scriptPopupWrongAnswer->isShowing());
        // Ends the countdown, so that the next case's 20 is a first tick again and opens the
        // field.
        ServerSays("cdu", Object{{"cd", 0}});
    }
}

TEST_F(OnlineMatchTest, AnotherPlayersWrongGuessShowsThePopupAndARightOneScoresAfterTheNextRoundSlidesIn) {
    StartMatch();
    ASSERT_TRUE(SayAndSee("g", Guess("NATAL", false), "beto palpitou NATAL"));
    EXPECT_TRUE(Controller()->scriptPopupWrongAnswer->isShowing());
    ASSERT_TRUE(SayAndWait("nt", Object{{"np", kAna}}, [] { return Current() == kAna; }));
    EXPECT_FALSE(Controller()->scriptPopupWrongAnswer->isShowing()) << "a turn change hides it";

    ASSERT_TRUE(SayAndWait("nt", Object{{"np", kBeto}}, [] { return Current() == kBeto; }));
    ASSERT_TRUE(SayAndSee("g", Guess("SALVADOR", true, 1), "beto palpitou SALVADOR"));
    EXPECT_TRUE(Controller()->scriptPopupRightAnswer->isShowing());
    EXPECT_EQ(State().GetPlayer(kBeto)->points, 1);
    // The scorer is remembered here until the player strip is back in place; -1 means that no
    // point is waiting.
    EXPECT_EQ(Controller()->playerIdBlinkPoint, kBeto);

    ServerSays("nr", Object{{"np", kAna}, {"categ", 1}, {"isvip", true}, {"cards", Array{0, 2}}});
    ASSERT_TRUE(FramesUntil([this] { return runtime.FindWithTag(GameController::kRouletteTag) != nullptr; }))
        << "the roulette comes between two rounds";
    // "nr" has already named ana, but its round is held back while the roulette runs, so the turn
    // must not have moved yet.
    EXPECT_NE(Current(), kAna) << "the round starts when the roulette ends";
    // After the roulette's life a few frames may still pass before the round begins, hence the
    // wait on the turn itself.
    Wait(Tavo::Ludara::RouletteController::kLifeSeconds);
    ASSERT_TRUE(FramesUntil([] { return Current() == kAna; }));
    EXPECT_EQ(runtime.FindWithTag(GameController::kRouletteTag), nullptr);
    EXPECT_EQ(Controller()->playerIdBlinkPoint, kBeto) << "the point waits for the strip";
    // The strip slides in after its own delay. Both times plus a margin must pass before the
    // waiting point is shown and the mark returns to -1.
    Wait(GameController::kStripShowDelay + GameController::kStripSeconds + 0.1);
    EXPECT_EQ(Controller()->playerIdBlinkPoint, -1);
    EXPECT_EQ(State().GetPlayer(kBeto)->points, 1) << "a new round keeps the points";
}

TEST_F(OnlineMatchTest, TheEndOfTheMatchShowsTheScoreboardAfterOneAndAHalfSeconds) {
    StartMatch();
    ServerSays("go", Object{{"scores", Array{Object{{"id", kBeto}, {"pts", 3}}, Object{{"id", kAna}, {"pts", 1}},
                                             Object{{"id", 999}, {"pts", 5}}}}});
    // The log line about 999 doubles as the sign that "go" has been handled, so the scores can be
    // read and the delay measured from here.
    ASSERT_TRUE(FramesUntil([this] { return Count("[GameState.EndGame] 999 não encontrado") == 1; }));
    EXPECT_EQ(State().GetPlayer(kBeto)->score, 3);
    EXPECT_EQ(State().GetPlayer(kAna)->score, 1);
    // The two waits straddle the delay: 0.2 s before it the scoreboard is still hidden, and 0.4 s
    // later, 0.2 s past it, it must be up.
    Wait(GameController::kEndGameDelay - 0.2);
    EXPECT_FALSE(Controller()->canvasEndGame->activeSelf());
    Wait(0.4);
    EXPECT_FALSE(Controller()->canvasGame->activeSelf());
    ASSERT_TRUE(Controller()->canvasEndGame->activeSelf());
    auto* placar = Controller()->canvasEndGame->GetComponentInChildren<Tavo::Ludara::PlacarEndGame>(true);
    ASSERT_NE(placar, nullptr);
    EXPECT_TRUE(placar->IsOnline());
    // 999 has the highest score in the list, 5, but belongs to no player, so beto wins with 3
    // against ana's 1.
    EXPECT_EQ(placar->winnerId, kBeto);
    EXPECT_EQ(placar->LocalPlayerId(), kAna);
}

TEST_F(OnlineMatchTest, OthersDroppingOutAndComingBackAreMarkedAndANoticeNamingThisPlayerIsIgnored) {
    StartMatch();
    ASSERT_TRUE(SayAndSee("ud", Object{{"p", kBeto}}, "beto desconectou"));
    EXPECT_TRUE(State().GetPlayer(kBeto)->isDisconnected);
    ASSERT_TRUE(SayAndSee("otherReconnect", Object{{"p", kBeto}}, "beto reconectou"));
    EXPECT_FALSE(State().GetPlayer(kBeto)->isDisconnected);

    // Set by hand so that a mistake would show: if the notice about ana were acted on, the flag
    // would turn false.
    State().thisPlayer->isDisconnected = true;
    ServerSays("otherReconnect", Object{{"p", kAna}});
    // Nothing visible happens when a notice is ignored, so a second "ud" is said after it. Once
    // its line is logged, the notice has been handled as well.
    ASSERT_TRUE(SayAndSee("ud", Object{{"p", kBeto}}, "beto desconectou")) << "a later command is through";
    EXPECT_EQ(Count("ana reconectou"), 0u);
    EXPECT_TRUE(State().thisPlayer->isDisconnected);
}

// The whole match in one object: the players in turn order with their points, the opened hints,
// ana's cards (one "cq", no "cc", two "ag") and ana as current player. "agp" 0 means nobody holds
// an out-of-turn guess. Hint 25 is not looked at by the tests; the rebuild just has to get through
// with it in the list.
Object ReconnectState() {
    return Object{{"p", Array{Object{{"idTavo", kBeto}, {"name", "beto"}, {"color", 3}, {"id", 8}, {"pts", 2}, {"disc", false}},
                              Object{{"idTavo", kAna}, {"name", "ana"}, {"color", 2}, {"id", 7}, {"pts", 1}, {"disc", false}}}},
                  {"maxpts", 3},
                  {"h", Array{Object{{"id", 2}, {"txt", "Tem praia"}, {"type", 1}}, Object{{"id", 25}, {"txt", "fora"}, {"type", 1}}}},
                  {"cq", 1},
                  {"cc", 0},
                  {"ag", 2},
                  {"cp", kAna},
                  {"agp", 0},
                  {"categ", 1},
                  {"isvip", true}};
}

class SelfReconnect : public OnlineMatchTest {
public:
    // Says "selfReconnect" and runs until the controller has restored the screen.
    void Reconnect() {
        ServerSays("selfReconnect", ReconnectState());
        // Before this the turn is beto's in a match, or nobody's in the menus, so ana's turn can
        // only come from the restored state.
        ASSERT_TRUE(FramesUntil([] { return Current() == kAna; }));
        // The client's delay and the controller's delay for the points follow one another, so both
        // are waited out before the screen is checked.
        Wait(Tavo::Ludara::LudaraSFS::kReconnectDelay + GameController::kReconnectPointsDelay + 0.2);
        ASSERT_NE(Controller(), nullptr);
    }
    // Compares the result with ReconnectState, whichever way the client came back. A match fresh
    // from StartMatch has no points, cards or hints, so those values must have come from the
    // server.
    void ExpectRebuilt() {
        EXPECT_EQ(State().GetPlayer(kBeto)->points, 2);
        EXPECT_EQ(State().thisPlayer->cancelQuestionCardCount, 1);
        EXPECT_EQ(State().thisPlayer->anytimeGuessCardCount, 2);
        EXPECT_EQ(State().anytimeGuessPlayer, nullptr);
        EXPECT_FALSE(State().isFirstTurn);
        ASSERT_TRUE(State().hints[2].has_value());
        EXPECT_EQ(State().hints[2]->text, "Tem praia");
        EXPECT_EQ(Controller()->hintsPanel->StatusOf(2), Status::EnabledSeen);
        // No clock tick has been said since the reconnect, yet the hint can be requested. In an
        // ordinary turn that waits for the first tick.
        EXPECT_EQ(Controller()->hintsPanel->StatusOf(3), Status::Requestable) << "ana's turn";
        EXPECT_TRUE(Controller()->subheader->premium);
        EXPECT_EQ(Controller()->bgTimer->LocalPosition().y, GameController::kTimerShownY) << "everything jumps into place";
    }
};

TEST_F(SelfReconnect, InTheMatchItRebuildsTheStateWithoutChangingScene) {
    StartMatch();
    const GameController* before = Controller();
    Reconnect();
    // The same controller object means that the scene was not loaded again.
    EXPECT_EQ(Controller(), before);
    ExpectRebuilt();
}

TEST_F(SelfReconnect, FromTheMenusItOpensTheSceneGame) {
    Seat();
    // Makes sure the test really starts outside a match; Seat fills the room without starting one.
    ASSERT_EQ(Controller(), nullptr);
    Reconnect();
    ExpectRebuilt();
}

TEST_F(OnlineMatchTest, TheCountdownReachesTheLobbyWithOrWithoutAMatchAndTheClockOnlyDuringOne) {
    Seat();
    std::vector<int> relayed;
    // Subscribed before the match and never again, so the second half also shows that the
    // subscription survives the change of scene.
    Lobby().OnCountdownUpdate.Subscribe([&relayed](int cd) { relayed.push_back(cd); });
    ASSERT_TRUE(SayAndWait("cdu", Object{{"cd", 12}}, [&] { return relayed.size() == 1; }));
    EXPECT_EQ(Controller(), nullptr);

    BeginMatch();
    // Forgets the 12 from before the match, so the wait below can be met only by a tick said
    // during it.
    relayed.clear();
    ASSERT_TRUE(SayAndWait("cdu", Object{{"cd", 44}}, [this] { return ClockText() == "0:44"; }));
    ASSERT_TRUE(FramesUntil([&] { return !relayed.empty(); }));
    EXPECT_EQ(relayed.back(), 44);
}

TEST_F(OnlineMatchTest, DuringAMatchAReconnectOfferIsAcceptedWithoutAsking) {
    StartMatch();
    ServerSays("canReconnect", Object{{"roomName", "R_1"}});
    ASSERT_TRUE(ServerGot("acceptReconnect"));
    // Gives an offer popup time to appear, so that finding none means something.
    runner.RunFrames(2);
    EXPECT_EQ(runtime.FindObjectOfType<Tavo::Ludara::PopupMessage>(), nullptr) << "no offer to answer";
}

TEST_F(OnlineMatchTest, LeavingTheRoomDropsTheMatchAndLateMatchCommandsGoToTheLobby) {
    StartMatch();
    // Read before leaving, while the lobby still has the room to take the number from.
    const int roomId = Lobby().LastJoinedRoom()->id;
    Ask("leaveRoom", Object{{"id", roomId}});
    // The state goes first and the scene after it, so there is a stretch with a controller but no
    // match state. The two waits follow that order.
    ASSERT_TRUE(FramesUntil([] { return GameController::onlineGameState() == nullptr; }));
    ASSERT_TRUE(FramesUntil([] { return Controller() == nullptr; })) << "home, out of the match scene";
    EXPECT_TRUE(SayAndSee("nt", Object{{"np", kAna}}, "Unknown extension command: nt")) << "the late turn went to the lobby";
    // A match command without a scene is logged with this text while a match exists, as the first
    // round shows. Its absence proves that the late "nt" never took that way.
    EXPECT_EQ(Count(std::string("nt: ") + Tavo::Ludara::LudaraSFS::kNoController), 0u);
}

} // namespace

namespace {

// The match ended on the scoreboard, with a web API that records what reaches it.
class LeavingTheScoreboard : public OnlineMatchTest {
public:
    WebApiTesting::CannedWebApi api;

    // The address is static and outlives a test, while the recorder is made anew for each one, so
    // the address must be set again every time.
    LeavingTheScoreboard() { Tavo::Ludara::VersionController::versionConfig->webapiUrl = api.BaseUrl(); }

    // Plays through to the scoreboard and hands it back. It uses EXPECT because an ASSERT cannot
    // be used in a function that returns a value.
    Tavo::Ludara::PlacarEndGame& EndMatch() {
        StartMatch();
        ServerSays("go", Object{{"scores", Array{Object{{"id", kBeto}, {"pts", 3}}, Object{{"id", kAna}, {"pts", 1}}}}});
        EXPECT_TRUE(FramesUntil([] { return Controller() != nullptr && Controller()->canvasEndGame->activeSelf(); }));
        runner.RunFrames(2);
        return *Controller()->canvasEndGame->GetComponentInChildren<Tavo::Ludara::PlacarEndGame>(true);
    }
    // Keeps only the calls whose path names AddRating, so other traffic to the same API does not
    // disturb the counts.
    std::vector<WebApiTesting::CannedWebApi::Seen> Ratings() const {
        std::vector<WebApiTesting::CannedWebApi::Seen> ratings;
        for (const auto& seen : api.Requests()) {
            if (seen.path.find("AddRating") != std::string::npos) ratings.push_back(seen);
        }
        return ratings;
    }
    // Long enough for a web call of the same frame to have reached the API.
    void Settle() { TestSupport::FramesUntil([this] { runner.RunFrames(1); }, [] { return false; }, std::chrono::milliseconds(300)); }
};

TEST_F(LeavingTheScoreboard, HomeLeavesTheRoomAndSendsTheRatingsGivenWithTheRoomAndBothUsers) {
    Tavo::Ludara::PlacarEndGame& placar = EndMatch();
    // The rating is given by idTavo, 202, but must be sent with account numbers. Seat gave beto 8
    // and ana 7, and those are what the body has to hold.
    placar.SetRating(kBeto, 4);
    placar.ClicouInicio();
    ASSERT_TRUE(ServerGot("exitRoom"));
    ASSERT_TRUE(FramesUntil([this] { return !Ratings().empty(); }));
    const std::string body = Ratings().front().body;
    EXPECT_NE(body.find("\"idRoom\":\"R_1\""), std::string::npos) << body;
    EXPECT_NE(body.find("\"idUsuarioAutor\":7"), std::string::npos) << body;
    // The closing quote in the search text keeps this from matching the longer key
    // "idUsuarioAutor".
    EXPECT_NE(body.find("\"idUsuario\":8"), std::string::npos) << body;
    EXPECT_NE(body.find("\"idRating\":4"), std::string::npos) << body;
}

TEST_F(LeavingTheScoreboard, HomeWithoutAnyRatingSendsNone) {
    EndMatch().ClicouInicio();
    ASSERT_TRUE(ServerGot("exitRoom"));
    // A call that is never made gives nothing to wait for, so the test lets some real time pass
    // before looking.
    Settle();
    EXPECT_TRUE(Ratings().empty());
}

TEST_F(LeavingTheScoreboard, ANewMatchLeavesTheRoomAsksForARankedOneAndSendsNoRatings) {
    Tavo::Ludara::PlacarEndGame& placar = EndMatch();
    // The rating is given so that the check at the end means something: it must be dropped on this
    // way out, whereas leaving by home sends it.
    placar.SetRating(kBeto, 5);
    placar.ClicouNovoJogo();
    ASSERT_TRUE(ServerGot("exitRoom"));
    ASSERT_TRUE(ServerGot("playRanked"));
    Settle();
    EXPECT_TRUE(Ratings().empty());
}

} // namespace

namespace {

using Tavo::Ludara::PowerUpType;

TEST_F(OnlineMatchTest, CardsWonAndUsedFollowTheServerAndAnOutOfTurnGuessIsItsGuessers) {
    StartMatch();
    // Refers to the live player, so the counts below are read as they stand after each command.
    const Tavo::Ludara::Player& ana = *State().thisPlayer;
    ASSERT_TRUE(SayAndWait("rc", Object{{"pu", static_cast<int>(PowerUpType::AnytimeGuess)}}, [&] { return ana.anytimeGuessCardCount == 1; }));
    // Not waited for: the "ag" said next is handled after it. The card is spent by the "cq"
    // further down.
    ServerSays("rc", Object{{"pu", static_cast<int>(PowerUpType::CancelQuestion)}});

    ASSERT_TRUE(SayAndSee("ag", Object{{"p", kAna}}, "ana usou palpite a qualquer hora"));
    // The card won above is spent, 1 to 0, and ana is marked as guesser although the turn is
    // beto's.
    EXPECT_EQ(ana.anytimeGuessCardCount, 0);
    EXPECT_EQ(State().anytimeGuessPlayer.get(), &ana);
    ASSERT_TRUE(SayAndSee("g", Guess("OLINDA", false), "ana palpitou OLINDA")) << "during beto's turn";
    EXPECT_EQ(State().anytimeGuessPlayer, nullptr);
    ServerSays("nt", Object{{"np", kAna}});
    // Waits until ana's field is open, so that finding it closed after beto's card is a real
    // change.
    ASSERT_TRUE(SayAndWait("cdu", Object{{"cd", 20}}, [this] { return Controller()->inputFieldPanel->inputFieldGuess->interactable; }));
    ASSERT_TRUE(SayAndSee("ag", Object{{"p", kBeto}}, "beto usou palpite a qualquer hora"));
    EXPECT_FALSE(Controller()->inputFieldPanel->inputFieldGuess->interactable) << "ana's field waits for beto";
    // "agto" names nobody, and the turn is ana's. The "beto" in the log can therefore only come
    // from the mark his "ag" left.
    ASSERT_TRUE(SayAndSee("agto", Object{}, "beto passou a vez")) << "a timed-out out-of-turn guess is a pass";

    ASSERT_TRUE(SayAndSee("cc", Object{{"c", 2}, {"p", kBeto}}, "beto escolheu a categoria da próxima rodada"));
    EXPECT_NE(Controller()->subheader->categoriaEscolhidaText->text.find("beto"), std::string::npos);

    ASSERT_TRUE(SayAndSee("cq", Object{{"p", kAna}}, "ana anulou a pergunta"));
    EXPECT_EQ(ana.cancelQuestionCardCount, 0);
    // The flag lasts until the next round, where it decides that the roulette is left out. Its
    // clearing below is the sign that the round has begun.
    EXPECT_TRUE(State().cancelQuestionUsed);
    ServerSays("nr", Object{{"np", kAna}, {"categ", 2}, {"isvip", false}, {"cards", Array{0, 0}}});
    ASSERT_TRUE(FramesUntil([] { return !State().cancelQuestionUsed; }));
    Wait(0.5);
    EXPECT_EQ(Controller()->inputFieldPanel->view().LocalPosition().y, GameController::kGuessShownY)
        << "the round after a cancelled question starts at once, without taking the panels out";
}

TEST_F(OnlineMatchTest, SpecialHintsChangeOnlyTheCardsTheServerNames) {
    StartMatch();
    const Tavo::Ludara::Player& ana = *State().thisPlayer;
    ServerSays("nt", Object{{"np", kAna}});
    // "put" 2 is the choose-category card, which this kind of hint gives to the player whose turn
    // it is: ana goes from 0 to 1.
    ASSERT_TRUE(SayAndWait("h", Object{{"id", 1}, {"txt", "Ganhe uma carta"}, {"type", 3}, {"put", 2}},
                           [&] { return ana.chooseCategoryCardCount == 1; }));
    // Ana has no card of this kind to lose, so her count cannot show that the command arrived. The
    // wait looks at the hint slot instead.
    ASSERT_TRUE(SayAndWait("h", Object{{"id", 2}, {"txt", "Perca uma carta"}, {"type", 4}, {"put", 3}},
                           [this] { return State().hints[2].has_value(); }));
    EXPECT_EQ(ana.anytimeGuessCardCount, 0) << "never below 0";

    ServerSays("nt", Object{{"np", kBeto}});
    // The hint names its target in "sht" but no card, "put" being 0. Which card goes is settled by
    // the "shc" after it.
    ASSERT_TRUE(SayAndWait("h", Object{{"id", 3}, {"txt", "Roube uma carta"}, {"type", 7}, {"put", 0}, {"sht", kAna}},
                           [this] { return State().hints[3].has_value(); }));
    ASSERT_TRUE(SayAndWait("shc", Object{{"p", kAna}, {"put", static_cast<int>(PowerUpType::ChooseCategory)}},
                           [&] { return ana.chooseCategoryCardCount == 0; })) << "beto stole ana's card";
    // With None no card may change. As nothing visible follows from it, the "ud" said next serves
    // as the sign that it has been handled.
    ServerSays("shc", Object{{"p", kAna}, {"put", static_cast<int>(PowerUpType::None)}});
    ASSERT_TRUE(SayAndSee("ud", Object{{"p", kBeto}}, "beto desconectou"));
    EXPECT_EQ(ana.chooseCategoryCardCount + ana.anytimeGuessCardCount + ana.cancelQuestionCardCount, 0);
}

} // namespace
