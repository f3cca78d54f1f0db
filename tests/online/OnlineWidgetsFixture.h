#pragma once
// An online match's widgets on the headless presentation layer (simulated 60 Hz clock), next to
// a match controller written for the tests: it holds a state with seated players and records
// every request a widget makes of it, in order ("cq", "cc 4", "ag", "typing ANA", "sht 20",
// "shc 20", "rc", "guess X"). Taps and keys go in as SDL events, as a player makes them.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/analytics/AnalyticsManager.h"
#include "engine/render/PresentationFixture.h"
#include "match/controller/BaseGameController.h"
#include "match/records/BaseGameState.h"
#include "match/records/Player.h"
#include "online/cards/OnlineRequests.h"
#include "platform/core/AssetFolder.h"
#include "platform/storage/TempDataFolder.h"

namespace OnlineTesting {

struct Seat {
    int id;
    std::string name;
    int colorNumber;
};

class SeatedState : public Tavo::Ludara::BaseGameState {
public:
    explicit SeatedState(const std::vector<Seat>& seats) {
        for (const Seat& seat : seats) {
            players.push_back(std::make_shared<Tavo::Ludara::Player>(seat.id, seat.name, Tavo::Ludara::Player::Colors.at(seat.colorNumber)));
        }
        maxPoints = 3;
    }
};

class RecordingController : public Tavo::Ludara::BaseGameController, public Tavo::Ludara::OnlineRequests {
public:
    std::vector<std::string> requests;

    void GuessRequest(const std::string& guess) override { requests.push_back("guess " + guess); }
    void CancelQuestionRequest() override { requests.emplace_back("cq"); }
    void ChooseCategoryRequest(Tavo::Ludara::CategoryType category) override {
        requests.push_back("cc " + std::to_string(static_cast<int>(category)));
    }
    void AnytimeGuessRequest() override { requests.emplace_back("ag"); }
    void TypingRequest(const std::string& text) override { requests.push_back("typing " + text); }
    void SpecialHintTargetRequest(int playerId) override { requests.push_back("sht " + std::to_string(playerId)); }
    void SpecialHintConfirmRequest(int playerId) override { requests.push_back("shc " + std::to_string(playerId)); }
    void RouletteClickRequest() override { requests.emplace_back("rc"); }
};

class OnlineWidgetsTest : public EngineTesting::PresentationTest {
public:
    StorageTest::TempDataFolder dataFolder;
    std::shared_ptr<SeatedState> state;
    RecordingController* controller = nullptr;

    OnlineWidgetsTest() {
        Platform::AssetFolder::Set(LUDARA_SOURCE_DIR "/assets");
        presenter.clearColor = Engine::Color::FromBytes(0, 52, 82);
    }

    // Ana (10) is the local player; the turn is `current`'s.
    void Seat(const std::vector<Seat>& seats, int local, int current) {
        state = std::make_shared<SeatedState>(seats);
        state->thisPlayer = state->GetPlayer(local);
        state->NextTurn(current);
        controller = &MakeView("GameController").AddComponent<RecordingController>();
        controller->gameState = state;
    }
    void SeatFour(int current) { Seat({{10, "ANA", 0}, {20, "BETO", 2}, {30, "CAIO", 3}, {40, "DUDA", 5}}, 10, current); }

    template <typename T>
    T& Make(const char* templateName) {
        Engine::View* root = runtime.templates().Create(templateName);
        EXPECT_NE(root, nullptr) << templateName;
        return *root->GetComponentInChildren<T>(true);
    }

    // Frames of game time without drawing (drawing a turning wheel every frame is slow); taps
    // and pictures draw as usual.
    void Wait(double seconds) {
        runtime.SetPresenter(nullptr);
        Frame(static_cast<int>(seconds / kStep + 0.5));
        runtime.SetPresenter(&presenter);
    }
    std::vector<std::string> Requests() { return std::exchange(controller->requests, {}); }

    // How many events of that name and value are queued for the analytics service.
    static long Events(const std::string& name, double value = 1) {
        const auto events = Tavo::Ludara::AnalyticsManager::Instance().queue().Front(100000);
        return std::count_if(events.begin(), events.end(),
                             [&](const auto& event) { return event.name == name && event.value == value; });
    }
};

} // namespace OnlineTesting
