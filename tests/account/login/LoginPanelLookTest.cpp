// The scene "Login" as a person sees it at 1920x1080, one frame per panel (the form panels with
// typical content and error boxes), laid side by side in login-panels.png next to the test for a
// person to look at (docs/login-panels.png is a copy). The test checks what makes each readable.

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>

#include "account/login/LoginPanelFixture.h"
#include "account/login/LoginScene.h"
#include "account/rules/LoginRules.h"
#include "engine/ui/Placement.h"
#include "ui/Palette.h"

namespace LoginTesting {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kColumns = 4;

bool Near(SDL_Color pixel, Engine::Color colour) {
    auto close = [](Uint8 got, float want) { return std::abs(got - want * 255) <= 8; };
    return close(pixel.r, colour.r) && close(pixel.g, colour.g) && close(pixel.b, colour.b);
}

class LoginPanelLookTest : public LoginPanelTest {
public:
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, kWidth / 2 * kColumns, kHeight / 2 * 2, 32, SDL_PIXELFORMAT_RGBA32);

    LoginPanelLookTest() { target->Resize(kWidth, kHeight); }
    ~LoginPanelLookTest() override { SDL_FreeSurface(sheet); }

    void OpenScene() {
        Engine::View& root = MakeView("Scene");
        Engine::Stretch(root);
        Tavo::Ludara::LoginScene::Build(root);
        panel = runtime.FindObjectOfType<LoginPanel>();
        panel->LoginFinishedCallback = [] {};
        Settle();
    }

    // Draws the panel and puts the frame, at half size, in its place on the sheet.
    void Shoot(int index) {
        PushMouse(SDL_MOUSEMOTION, {0, -530});  // no hover tint
        Frame(5);
        SDL_Rect place{index % kColumns * kWidth / 2, index / kColumns * kHeight / 2, kWidth / 2, kHeight / 2};
        ASSERT_EQ(SDL_BlitScaled(target->surface(), nullptr, sheet, &place), 0) << SDL_GetError();
    }
};

TEST_F(LoginPanelLookTest, TheEightPanelsAtFullHd) {
    OpenScene();
    const Engine::Vec2 cardCorner{-480, -370};
    Type(panel->inputLoginNickname, "ana");
    Type(panel->inputLoginPassword, "123");
    panel->keepConnectedToggle->SetIsOn(true);
    panel->OnClickEnter();
    Shoot(0);
    EXPECT_TRUE(Near(PixelAt(cardCorner), Palette::kPanel));
    EXPECT_TRUE(Near(PixelAt({-900, -500}), Palette::kNavy));
    EXPECT_TRUE(Near(PixelAt(CentreOf(panel->view().Find("card/panelLogin/OnClickEnter")->GetChild(0)) + Engine::Vec2{-200, 30}),
                     Palette::kOrange));

    panel->OnClickTabSignup();
    Type(panel->inputSignupNickname, "bia");
    Type(panel->inputSignupEmail, "bia@mail");
    Type(panel->inputSignupPassword, "segredo");
    Type(panel->inputSignupPassword2, "segredo");
    panel->OnClickSign();
    Shoot(1);
    panel->OnClickTabLogin();
    panel->OnClickForgetPassword();
    Shoot(2);
    panel->SetPanelType(Panel::InvalidUser);
    Shoot(3);
    panel->SetPanelType(Panel::InvalidEmail);
    Shoot(4);
    panel->textMessage->text = "O APELIDO \"BIA\" JÁ ESTÁ EM USO. ESCOLHA OUTRO.";
    panel->SetPanelType(Panel::UsedNickname);
    Shoot(5);
    panel->textMessage->text = LoginRules::WithEmail(LoginPanel::SIGNUP_NOT_FINISHED_MESSAGE(), "bia@mail.example.org");
    panel->SetPanelType(Panel::Message);
    Shoot(6);
    EXPECT_TRUE(Near(PixelAt(cardCorner), Palette::kPanel));
    panel->SetPanelType(Panel::InsertNickname);
    Shoot(7);
    ASSERT_EQ(IMG_SavePNG(sheet, "login-panels.png"), 0) << SDL_GetError();
}

} // namespace
} // namespace LoginTesting
