#pragma once
// A match on the headless presentation layer for the strip and subheader tests: a controller
// written for the tests (it only holds the state; the panels ask nothing else of it), a state
// with seated players, and the templates of the panels under test.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/PresentationFixture.h"
#include "match/controller/BaseGameController.h"
#include "match/records/BaseGameState.h"
#include "match/records/Player.h"
#include "platform/core/AssetFolder.h"
#include "platform/storage/TempDataFolder.h"

namespace MatchTesting {

struct Seat {
    int id;
    std::string name;
    int colorNumber;
};

class TestState : public Tavo::Ludara::BaseGameState {
public:
    TestState(const std::vector<Seat>& seats, std::uint8_t points) {
        for (const Seat& seat : seats) {
            players.push_back(std::make_shared<Tavo::Ludara::Player>(seat.id, seat.name, Tavo::Ludara::Player::Colors.at(seat.colorNumber)));
        }
        maxPoints = points;
    }
};

class TestController : public Tavo::Ludara::BaseGameController {};

class MatchTest : public EngineTesting::PresentationTest {
public:
    // A tap on a card plays the click sound, whose settings live in the data folder.
    StorageTest::TempDataFolder dataFolder;
    static constexpr double kTolerance = 1e-3;

    void SetUpMatch(const std::vector<Seat>& seats, std::uint8_t maxPoints, int localId, bool singlePlayer = false) {
        Platform::AssetFolder::Set(LUDARA_SOURCE_DIR "/assets");
        if (controller != nullptr) {
            // A test that seats a second match: the old controller goes first, so the panels'
            // lookup finds the new one.
            Engine::Destroy(controller->view());
            Frame();
        }
        state = std::make_shared<TestState>(seats, maxPoints);
        state->thisPlayer = state->GetPlayer(localId);
        controller = &MakeView("GameController").AddComponent<TestController>();
        controller->gameState = state;
        controller->isSinglePlayer = singlePlayer;
    }

    Tavo::Ludara::Player& PlayerOf(int id) { return *state->GetPlayer(id); }

    // Frames without drawing (timing tests: the dimming circle is costly to draw while it grows).
    void StopDrawing() { runtime.SetPresenter(nullptr); }
    void ResumeDrawing() { runtime.SetPresenter(&presenter); }

    // Frames until `seconds` of game time have passed since the last call (on the 60 Hz clock).
    void Wait(double seconds) { Frame(static_cast<int>(seconds / kStep + 0.5)); }

    std::shared_ptr<TestState> state;
    TestController* controller = nullptr;
};

inline bool Near(Engine::Color a, Engine::Color b, float tolerance = 0.01f) {
    auto close = [tolerance](float x, float y) { return x - y <= tolerance && y - x <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

} // namespace MatchTesting
