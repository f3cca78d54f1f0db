// The scene "Game" on a 1920×1080 frame in the middle of a turn: the clock down between the banner
// and the hint viewer, a hint opened, the strip and the guess panel in place. The frame is saved
// next to the test (online-match-look.png) for a person to look at; the test checks that the
// clock is on screen and clear of the panels around it.

#include <gtest/gtest.h>

#include "engine/core/SceneLoader.h"
#include "engine/render/PresentationFixture.h"
#include "match/hints/HintViewerPanel.h"
#include "match/hints/HintsPanel.h"
#include "online/match/GameController.h"
#include "online/match/GameScene.h"
#include "platform/core/AssetFolder.h"
#include "platform/storage/TempDataFolder.h"
#include "ui/Palette.h"

namespace {

using Tavo::Ludara::GameController;
using Tavo::Ludara::GameState;
using Tavo::Wire::Object;
using Tavo::Wire::User;

User Seated(int userId, const std::string& name, int tavoId, int colour, const char* avatar) {
    return User{userId, name, Object{{"idTavo", tavoId}, {"color", colour}, {"id", userId}, {"level", 3}, {"patente", 2}, {"avatar", avatar}}};
}

class MatchLookTest : public EngineTesting::PresentationTest {
public:
    StorageTest::TempDataFolder dataFolder;

    MatchLookTest() {
        Platform::AssetFolder::Set(LUDARA_SOURCE_DIR "/assets");
        target->Resize(1920, 1080);
        presenter.clearColor = Tavo::Ludara::Palette::kNavy;  // as the client's window clears
        Tavo::Ludara::GameScene::Register(runtime);
    }
    ~MatchLookTest() override { GameController::SetOnlineGameState(nullptr); }
};

TEST_F(MatchLookTest, TheClockComesDownClearOfTheBannerTheHintsAndTheViewer) {
    GameController::SetOnlineGameState(std::make_shared<GameState>(
        std::vector<User>{Seated(1, "ana", 101, 0, "Photo03.jpg"), Seated(2, "beto", 202, 3, "Photo11.jpg"),
                          Seated(3, "caio", 303, 5, "Photo07.jpg")},
        101, 3, std::vector<int>{202, 101, 303}));
    runtime.scenes().Load(GameController::kSceneName);
    Frame(2);
    GameController* controller = GameController::Instance.Get();
    ASSERT_NE(controller, nullptr);
    controller->NewRoundResponse(101, Tavo::Ludara::CategoryType::Place, false, {0, 0, 0});
    Frame(static_cast<int>(6 / kStep));
    controller->CountdownUpdateResponse(75);
    controller->HintResponse(Tavo::Ludara::Hint(3, "Fica no litoral do Nordeste", Tavo::Ludara::HintType::Normal),
                             Tavo::Ludara::PowerUpType::None, -1);
    Frame(60);
    EXPECT_TRUE(target->SavePng("online-match-look.png"));

    const Engine::Vec2 clock = CentreOf(*controller->bgTimer.Get());
    EXPECT_LT(std::abs(clock.y), 540.0f) << "on screen";
    const SDL_Color face = PixelAt(clock + Engine::Vec2{-60, 0});
    EXPECT_EQ(face.r, Tavo::Ludara::Palette::ToColor32(Tavo::Ludara::Palette::kNavy).r) << "nothing covers the clock's face";
}

} // namespace
