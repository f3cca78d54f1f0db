// A two-button message box over a dimmed home screen at 1920x1080 and 1280x720, drawn headless
// and written next to the test (popup-message-*.png) for a person to look at; the pixel checks
// hold what makes it readable: the dimmed screen, the navy panel, the title band and both buttons.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/popups/PopupFixture.h"
#include "app/popups/PopupMessageTemplate.h"
#include "engine/ui/Text.h"
#include "ui/Palette.h"

namespace PopupTesting {
namespace {

namespace Palette = Tavo::Ludara::Palette;
using Tavo::Ludara::PopupManager;
using Tavo::Ludara::PopupMessage;

bool Close(SDL_Color pixel, Engine::Color expected, float dim = 1) {
    auto near = [](Uint8 got, float want) { return std::abs(got - want * 255) <= 6; };
    return near(pixel.r, expected.r * dim) && near(pixel.g, expected.g * dim) && near(pixel.b, expected.b * dim);
}

class PopupLookTest : public PopupTest, public ::testing::WithParamInterface<int> {
public:
    // Something of a home screen under the popup, to show the dimming.
    void MakeScreen() {
        Box("Backdrop", {}, {1920, 1080}, nullptr, Palette::kNavy);
        Box("Header", {0, 470}, {1920, 140}, nullptr, Palette::kPanel);
        Box("PlayButton", {0, -420}, {520, 130}, nullptr, Palette::kOrange);
        Engine::View& title = Box("Title", {0, 470}, {1200, 120}, nullptr, Engine::Color{1, 1, 1, 1});
        title.GetComponent<Engine::Image>()->SetEnabled(false);
        auto& text = title.AddComponent<Engine::Text>();
        text.text = "BEM-VINDO!";
        text.fontSize = 90;
        text.bold = true;
        text.alignH = Engine::TextAlignH::Center;
    }
};

TEST_P(PopupLookTest, ATwoButtonMessageOverTheDimmedScreen) {
    const int height = GetParam();
    ASSERT_TRUE(target->Resize(height * 16 / 9, height));
    MakeScreen();
    Engine::View* root = Manager().OpenPopup(PopupMessage::kName);
    ASSERT_NE(root, nullptr);
    auto& popup = *root->GetComponent<PopupMessage>();
    popup.Configure("SAIR DA PARTIDA", "VOCÊ PERDERÁ A ENERGIA GASTA NESTA PARTIDA.\nDESEJA MESMO SAIR?", [] {}, [] {});
    Wait(PopupManager::TIME_POPUP_IN);
    PushMouse(SDL_MOUSEMOTION, {0, -500});  // no hover tint on the buttons
    Frame(2);
    const std::string file = std::string(LUDARA_BINARY_DIR) + "/popup-message-" + std::to_string(height) + ".png";
    ASSERT_TRUE(target->SavePng(file)) << file;

    const float dim = 1 - PopupManager::kBackgroundAlpha;
    EXPECT_TRUE(Close(PixelAt({-800, -300}), Palette::kNavy, dim)) << "the screen below is dimmed";
    EXPECT_TRUE(Close(PixelAt({-800, 470}), Palette::kPanel, dim));
    EXPECT_TRUE(Close(PixelAt({0, -450}), Palette::kOrange, dim));
    const Engine::Vec2 half = Tavo::Ludara::PopupMessageTemplate::kPanelSize * 0.5f;
    EXPECT_TRUE(Close(PixelAt({-half.x + 30, 0}), Palette::kNavy)) << "the panel's body";
    EXPECT_TRUE(Close(PixelAt({-half.x + 30, half.y - 20}), Palette::kPanel)) << "the title band";
    EXPECT_TRUE(Close(PixelAt(CentreOf(popup.buttonYes->view()) + Engine::Vec2{-130, 30}), Palette::kOrange));
    EXPECT_TRUE(Close(PixelAt(CentreOf(popup.buttonNo->view()) + Engine::Vec2{130, 30}), Palette::kWhite));
}

TEST_F(PopupLookTest, TheSpecialYesStandsOutFromAPlainOne) {
    ASSERT_TRUE(target->Resize(1920, 1080));
    MakeScreen();
    auto& popup = *Manager().OpenPopup(PopupMessage::kName)->GetComponent<PopupMessage>();
    popup.ConfigureWithSpecialButton("SEM ENERGIA", "SUA ENERGIA ACABOU.\nQUER USAR UMA CARTA PARA JOGAR AGORA?",
                                     "USAR CARTA", [] {}, "DEPOIS", [] {});
    Wait(PopupManager::TIME_POPUP_IN);
    PushMouse(SDL_MOUSEMOTION, {0, -500});
    Frame(2);
    ASSERT_TRUE(target->SavePng(std::string(LUDARA_BINARY_DIR) + "/popup-message-special.png"));
    const Engine::View& special = popup.buttonSpecialYes->view();
    const Engine::Vec2 centre = CentreOf(special);
    const float edge = special.RectSize().x / 2;
    EXPECT_TRUE(Close(PixelAt(centre + Engine::Vec2{edge - 2, 0}), Palette::kWhite)) << "the ring";
    EXPECT_TRUE(Close(PixelAt(centre + Engine::Vec2{edge - 20, 30}), Palette::kOrange)) << "the fill";
}

INSTANTIATE_TEST_SUITE_P(Screens, PopupLookTest, ::testing::Values(1080, 720));

} // namespace
} // namespace PopupTesting
