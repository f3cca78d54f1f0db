#pragma once
// An online match of the real client against the project's server (the lobby's stand-in zone of
// LobbyFixture.h): "ana" (101) and the guest "beto" (202, a client object of its own) seated in
// the ranked room "R_1", the scene "Game" registered, and the server saying the match's commands
// to ana. Frames run on simulated time; waits for the network take real milliseconds.

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "match/hints/HintsPanel.h"
#include "match/guess/InputFieldPanel.h"
#include "online/match/GameController.h"
#include "online/match/GameScene.h"
#include "tests/net/lobby/LobbyFixture.h"

namespace OnlineMatchTesting {

using namespace LobbyTesting;
using Tavo::Ludara::GameController;
using Tavo::Ludara::GameState;
using Tavo::Wire::Array;

constexpr int kAna = 101;
constexpr int kBeto = 202;

inline Object Vars(int tavoId, int colour, int userId, const char* avatar) {
    return Object{{"idTavo", tavoId}, {"color", colour}, {"id", userId}, {"level", 2}, {"patente", 2}, {"avatar", avatar}};
}

class OnlineMatchTest : public LobbyTest {
public:
    static constexpr double kStep = EngineTesting::EngineTest::kStep;

    OnlineMatchTest() {
        Tavo::Ludara::GameScene::Register(runtime);
        Globals::playerId = 7;
    }
    ~OnlineMatchTest() override { GameController::SetOnlineGameState(nullptr); }

    // Ana and Beto in "R_1", as the lobby leaves them when the room fills.
    void Seat() {
        LogIn();
        Ask("vars", Vars(kAna, 2, 7, "Photo03.jpg"));
        JoinRoom("R_1");
        ASSERT_TRUE(FramesUntil([this] { return Lobby().LastJoinedRoom() != nullptr; }));
        Guest("beto", Vars(kBeto, 3, 8, "Photo04.jpg"), "R_1");
        ASSERT_TRUE(FramesUntil([this] { return Lobby().UserList().size() == 2; }));
        ASSERT_TRUE(FramesUntil([this] {
            const auto* self = Lobby().sfs->MySelf();
            return self != nullptr && self->vars.GetInt("idTavo") == kAna;
        }));
    }

    // The server says these commands to ana, back to back.
    void ServerSaysAll(const std::vector<std::pair<std::string, Object>>& commands) {
        Array all;
        for (const auto& [cmd, params] : commands) all.Add(Object{{"cmd", cmd}, {"params", params}});
        Ask("sayAll", Object{{"all", all}});
    }

    // Seated, the match started with Beto first and its first round dealt; the round's panels
    // are in place.
    void StartMatch() {
        Seat();
        BeginMatch();
    }
    void BeginMatch() {
        ServerSaysAll({{"gameStart", Object{{"maxpts", 3}, {"po", Array{kBeto, kAna}}}},
                       {"nr", Object{{"np", kBeto}, {"categ", 3}, {"isvip", false}, {"cards", Array{0, 0}}, {"powerupsids", Array{}}}}});
        // No frame runs meanwhile, so both arrive in one: the round comes before the scene.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ASSERT_TRUE(FramesUntil([this] { return Current() != kNone; }));
        Wait(6);
    }

    static constexpr int kNone = -1;
    // Whose turn it is in the loaded scene's match; kNone without one.
    static int Current() {
        const GameController* controller = Controller();
        const auto* state = controller != nullptr ? GameController::onlineGameState().get() : nullptr;
        return state != nullptr && state->currentPlayer ? state->currentPlayer->idTavo : kNone;
    }
    static GameController* Controller() { return GameController::Instance.Get(); }
    static GameState& State() { return *GameController::onlineGameState(); }

    // Says one command and runs frames until `done` holds.
    bool SayAndWait(const std::string& cmd, const Object& params, const std::function<bool()>& done) {
        ServerSays(cmd, params);
        return FramesUntil(done);
    }
    // Says one command and runs frames until the log has a line more with `marker`.
    bool SayAndSee(const std::string& cmd, const Object& params, const std::string& marker) {
        const std::size_t before = Count(marker);
        return SayAndWait(cmd, params, [&] { return Count(marker) > before; });
    }

    void Wait(double seconds) { runner.RunFrames(static_cast<std::uint64_t>(seconds / kStep + 0.5)); }

    std::string ClockText() const { return Controller()->timerText->text; }
    bool BlockerShown() const { return Controller()->hintsPanel->blockClick->activeSelf(); }
    Tavo::Ludara::InputFieldPanel::InputStatusType GuessStatus() const { return Controller()->inputFieldPanel->inputStatusType; }
};

} // namespace OnlineMatchTesting
