#pragma once
// The end-of-match screen from its template on the headless presentation layer, shown the way
// the match controllers show it: the canvas waits inactive in the scene, and at the end of the
// match the controller activates it and awaits the scoreboard's set-up. The scenes the buttons
// lead to are registered (empty), and an online match gets a stand-in for the server connection
// that records what the scoreboard asked of it.

#include <string>
#include <vector>

#include "app/scenes/SceneManager.h"
#include "engine/core/Runtime.h"
#include "match/endgame/EndGameItem.h"
#include "match/endgame/EndGameOnline.h"
#include "match/endgame/EndGameTemplate.h"
#include "match/endgame/PlacarEndGame.h"
#include "match/endgame/StarsController.h"
#include "match/players/TestMatch.h"

namespace EndGameTesting {

using Tavo::Ludara::EndGameItem;
using Tavo::Ludara::PlacarEndGame;
using Tavo::Ludara::RatingModel;
using Tavo::Ludara::StarsController;

// What the scoreboard asked of the online connection, in order.
struct ServerCalls {
    std::vector<std::string> calls;
    std::vector<std::vector<RatingModel>> ratingsSent;
    std::vector<int> profilesOpened;
};

// Stands in for the online match controller's server connections, which need a game server and
// the web API: it answers who the local player is and records the requests.
class TestConnection : public Engine::Component, public Tavo::Ludara::EndGameOnline {
public:
    static constexpr int kLocalUserId = 7001;
    static constexpr const char* kRoom = "R_42";

    TestConnection(ServerCalls& record, int localPlayerId) : record_(record), localPlayerId_(localPlayerId) {}

    int LocalPlayerId() const override { return localPlayerId_; }
    int LocalUserId() const override { return kLocalUserId; }
    std::string RoomName() const override { return kRoom; }
    void ExitRoom() override { record_.calls.emplace_back("ExitRoom"); }
    void SendPlayerRatings(const std::vector<RatingModel>& ratings) override {
        record_.calls.emplace_back("SendPlayerRatings");
        record_.ratingsSent.push_back(ratings);
    }
    void PlayRankedRequest() override {
        // The scene change asked just before must still be pending: the request goes out at once.
        record_.calls.emplace_back(std::string("PlayRankedRequest:") + Engine::Runtime::Current().scenes().activeScene());
    }
    void OpenProfile(int idTavo) override {
        record_.calls.emplace_back("OpenProfile");
        record_.profilesOpened.push_back(idTavo);
    }

private:
    ServerCalls& record_;
    int localPlayerId_;
};

// The end-of-match routine of a match controller, reduced to the scoreboard's part.
inline Engine::Routine ShowEndOfMatch(Engine::View* canvas, PlacarEndGame* placar, bool* finished) {
    canvas->SetActive(true);
    co_await placar->Init();
    *finished = true;
}

class EndGameTest : public MatchTesting::MatchTest {
public:
    static constexpr const char* kMatchScene = "GameLocal";

    Engine::View* canvas = nullptr;
    PlacarEndGame* placar = nullptr;
    TestConnection* connection = nullptr;
    ServerCalls server;
    bool initFinished = false;

    EndGameTest() {
        for (const char* scene : {"ChooseMode", "MainMenu", kMatchScene}) runtime.scenes().Register(scene, [](Engine::View&) {});
        runtime.scenes().Load(kMatchScene);
        Frame();
        Tavo::Ludara::EndGameTemplate::Register(runtime.templates());
    }

    // A match whose points (one device) or scores (online) are given seat by seat.
    void Seat(const std::vector<MatchTesting::Seat>& seats, int localId) {
        SetUpMatch(seats, 3, localId);
        canvas = runtime.templates().Create(Tavo::Ludara::EndGameTemplate::kName);
        ASSERT_NE(canvas, nullptr);
        placar = canvas->GetComponentInChildren<PlacarEndGame>(true);
        ASSERT_NE(placar, nullptr);
        canvas->SetActive(false);
    }
    void SetValues(const std::vector<int>& values, bool online) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            auto& player = *state->players.at(i);
            if (online) {
                player.score = values[i];
            } else {
                player.points = static_cast<std::uint8_t>(values[i]);
            }
        }
    }
    void GoOnline(int localPlayerId) {
        connection = &MakeView("Connection").AddComponent<TestConnection>(server, localPlayerId);
        placar->SetOnline(*connection);
    }
    // Ends the match as the controller does, and lets the animations finish.
    void EndMatch(double settle = 0.6) {
        controller->StartRoutine(ShowEndOfMatch(canvas, placar, &initFinished));
        Wait(settle);
    }

    std::vector<EndGameItem*> Rows() const {
        std::vector<EndGameItem*> rows;
        Engine::View& container = *placar->container.Get();
        for (std::size_t i = 0; i < container.ChildCount(); ++i) {
            if (auto* item = container.GetChild(i).GetComponent<EndGameItem>()) rows.push_back(item);
        }
        return rows;
    }
    std::vector<std::string> RowPositions() const {
        std::vector<std::string> positions;
        for (EndGameItem* row : Rows()) positions.push_back(row->position->text);
        return positions;
    }
    EndGameItem& RowOf(int playerId) const {
        for (EndGameItem* row : Rows()) {
            if (row->playerId == playerId) return *row;
        }
        throw std::runtime_error("no row card for player " + std::to_string(playerId));
    }
    static StarsController& StarsOf(const Engine::View& card) {
        return *card.GetComponentInChildren<StarsController>(true);
    }
    StarsController& WinnerStars() const { return StarsOf(*placar->vencedorTransform.Get()); }
    static bool Shown(const Engine::View& view) { return view.activeInHierarchy(); }
    const std::string& ActiveScene() { return runtime.scenes().activeScene(); }
};

} // namespace EndGameTesting
