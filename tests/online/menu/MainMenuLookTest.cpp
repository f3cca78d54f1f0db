// The scene "MainMenu" as a person sees it at 1920x1080: a player with a clan, a running
// tournament and the penalty panel up, saved as main-menu.png next to the test (docs/main-menu.png
// is a copy). The test checks the colours that make the header and the play buttons readable.

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>

#include "engine/core/Time.h"
#include "online/menu/MainMenuFixture.h"
#include "platform/json/DateTime.h"
#include "ui/Palette.h"

namespace MainMenuTesting {
namespace {

bool Near(SDL_Color pixel, Engine::Color colour) {
    auto close = [](Uint8 got, float want) { return std::abs(got - want * 255) <= 8; };
    return close(pixel.r, colour.r) && close(pixel.g, colour.g) && close(pixel.b, colour.b);
}

TEST_F(MainMenuTest, TheHomeScreenAtFullHd) {
    Globals::playerNickname = "ana_maria";
    Globals::playerClan = Lobos();
    Globals::playerPoints = 0;
    Torneio tournament;
    tournament.Fase = Torneio::TorneioFase::EmAndamento;
    tournament.HoraLogin = Platform::Json::ParseDateTime("2024-03-05T12:00:00Z");
    tournament.DataFim = Platform::Json::ParseDateTime("2024-03-07T15:20:42Z");
    Globals::gameTournament = tournament;
    Seconds(4);
    MainMenuController::banTimer = static_cast<float>(Engine::Time::time() - 3);
    OpenScene();
    PushMouse(SDL_MOUSEMOTION, {0, 530});  // no hover tint
    Seconds(1);
    ASSERT_EQ(IMG_SavePNG(target->surface(), "main-menu.png"), 0) << SDL_GetError();

    EXPECT_TRUE(Near(PixelAt({-100, 520}), Palette::kPanel));  // the header band
    EXPECT_TRUE(Near(PixelAt({-900, -300}), Palette::kNavy));  // the scene around the screens
    EXPECT_FALSE(Near(PixelAt({-540, -60}), Palette::kOrange)); // the ranked card, dimmed while the penalty runs
    EXPECT_TRUE(Near(PixelAt({540, -60}), Palette::kRow));      // the private-room card
    EXPECT_TRUE(Near(PixelAt({-560, -475}), Palette::kCream)); // the penalty panel, up
}

} // namespace
} // namespace MainMenuTesting
