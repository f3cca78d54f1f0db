// The online match's widgets as a player sees them at 1920x1080, drawn headless and written to
// PNG files for a person to look at (they are the pictures docs/powerup-panel.png,
// docs/special-hint-opener.png, docs/special-hint-watching.png, docs/roulette.png and
// docs/chat.png); the pixel checks hold the parts that must show.

#include <gtest/gtest.h>

#include <string>

#include "online/OnlineWidgetsFixture.h"
#include "match/records/LudaraColor.h"
#include "online/cards/CardLook.h"
#include "online/cards/CardsTemplates.h"
#include "online/cards/PopupPowerUp.h"
#include "online/cards/PowerUpPanel.h"
#include "online/chat/ChatPanel.h"
#include "online/roulette/RouletteController.h"
#include "online/roulette/RouletteTemplate.h"
#include "online/rooms/ScreenRoom.h"
#include "online/rooms/WaitingRoomTemplates.h"
#include "online/specialhints/PopUpDicaEspecial.h"
#include "online/specialhints/SpecialHintTemplates.h"
#include "ui/Palette.h"

namespace {

using namespace OnlineTesting;
using namespace Tavo::Ludara;

// Sets each widget up in a telling state, lets its movement end, saves the picture and then
// samples a few pixels whose colour proves that a part is there or missing. Close compares red,
// green and blue but not alpha, after rounding the expected value to a byte: 0.5 becomes 128, so
// by default 120 to 136 passes. Waiting runs without drawing, so a save has to come before any
// pixel is read, or the pixels would show an older frame.
bool Close(SDL_Color pixel, Engine::Color expected, int tolerance = 8) {
    auto near = [tolerance](Uint8 a, float b) { return std::abs(static_cast<int>(a) - static_cast<int>(b * 255 + 0.5f)) <= tolerance; };
    return near(pixel.r, expected.r) && near(pixel.g, expected.g) && near(pixel.b, expected.b);
}

class OnlineWidgetsLookTest : public OnlineWidgetsTest {
public:
    // The check is an EXPECT because the ASSERT macros return from the function, which a
    // constructor does not allow.
    OnlineWidgetsLookTest() { EXPECT_TRUE(target->Resize(1920, 1080)); }
    void Save(const std::string& name) {
        // Draws the state reached during the undrawn wait; the file and the later pixel checks
        // both use this frame.
        Frame();
        const std::string path = std::string(LUDARA_BINARY_DIR) + "/" + name;
        // A failed save ends only this method. The calling test goes on to its pixel checks.
        ASSERT_TRUE(target->SavePng(path)) << path;
    }
};

TEST_F(OnlineWidgetsLookTest, ThePowerUpTrayAndACardUse) {
    SeatFour(20);
    CardsTemplates::Register(runtime.templates());
    auto& panel = Make<PowerUpPanel>(PowerUpPanel::kTemplateName);
    auto& notice = Make<PopupPowerUp>(PopupPowerUp::kTemplateName);
    Frame();
    // The tray is moved left and the notice below is placed to the right, so that one picture
    // shows both.
    panel.view().SetLocalPosition({-420, -400, 0});
    panel.SetPowerUpNull(2);
    panel.SetPowerUpChoose(1);
    panel.SetPowerUpGuessAnytime(0);
    // The clicks are called directly, not tapped, which leaves the category choice open over the
    // tray for the picture.
    panel.OnClickPowerUpChoose();
    panel.OnClickYesPowerUp();
    notice.view().SetActive(true);
    notice.view().anchoredPosition = {480, 250};
    notice.Configure("CAIO", nullptr, state->GetPlayer(30)->color, "Anula Pergunta", notice.anulaSprite);
    Wait(0.6);
    Save("powerup-panel.png");
    // The cards held and lacking are sampled at the same offset, 50 to the left of the centre, so
    // the two checks differ only in the card's state.
    EXPECT_TRUE(Close(PixelAt(CentreOf(*panel.powerUpNull.image.Get()) + Engine::Vec2{-50, 0}),
                      CardLook::Of(PowerUpType::CancelQuestion).color))
        << "a card the player holds shows in its colour";
    EXPECT_TRUE(Close(PixelAt(CentreOf(*panel.powerUpGuess.image.Get()) + Engine::Vec2{-50, 0}), CardLook::kDisabled))
        << "one the player lacks is dimmed";
}

class SpecialHintLook : public OnlineWidgetsLookTest {
public:
    // ANA (10) is the local player, so an `opener` of 10 gives the view of the player who chooses
    // and 20 that of someone watching. The popup's contents are the same in both.
    PopUpDicaEspecial* Open(int opener) {
        SeatFour(opener);
        SpecialHintTemplates::Register(runtime.templates());
        auto& popup = Make<PopUpDicaEspecial>(PopUpDicaEspecial::kTemplateName);
        popup.Init2(HintType::GivePowerUpAnother, PowerUpType::AnytimeGuess, 30);
        Wait(0.5);
        return &popup;
    }
};

TEST_F(SpecialHintLook, TheOpenersCarousel) {
    PopUpDicaEspecial& popup = *Open(10);
    Save("special-hint-opener.png");
    // The point lies 30 units off the arrow's centre on both axes. The watching test samples the
    // same point, so orange here and the panel's colour there show that only the arrow differs.
    EXPECT_TRUE(Close(PixelAt(CentreOf(*popup.popupGivePowerupAnother.arrowRight.Get()) + Engine::Vec2{30, 30}),
                      Palette::kOrange))
        << "the opener's arrows";
}

TEST_F(SpecialHintLook, TheWatchingView) {
    PopUpDicaEspecial& popup = *Open(20);
    Save("special-hint-watching.png");
    // The arrow's view still exists for a watcher and gives the position to sample; it is just not
    // drawn there.
    EXPECT_TRUE(Close(PixelAt(CentreOf(*popup.popupGivePowerupAnother.arrowRight.Get()) + Engine::Vec2{30, 30}),
                      Palette::kPanel))
        << "no arrows for the others";
}

TEST_F(OnlineWidgetsLookTest, TheRouletteWhileTheCursorSweeps) {
    SeatFour(20);
    RouletteTemplate::Register(runtime.templates());
    // Init returns the controller itself, so making it and starting it fit one expression. The
    // callback is empty because the picture is taken during the sweep and the result does not
    // matter.
    auto& roulette = Make<RouletteController>(RouletteController::kTemplateName).Init(PowerUpType::ChooseCategory, [] {});
    Wait(2.2);
    Save("roulette.png");
    // The sample is taken relative to the cursor's position at this moment, so the check holds
    // wherever the sweep has got to.
    EXPECT_TRUE(Close(PixelAt(CentreOf(*roulette.cursor.Get()) + Engine::Vec2{0, -4}), Palette::kOrange)) << "the pointer";
}

TEST_F(OnlineWidgetsLookTest, TheChatOpenInTheRankedRoom) {
    WaitingRoomTemplates::Register(runtime.templates());
    // The room is created directly, not through Make, because the test needs both the screen's
    // status text and the chat inside it.
    Engine::View* room = runtime.templates().Create(ScreenRoom::kName);
    ASSERT_NE(room, nullptr);
    auto& chat = *room->GetComponentInChildren<ChatPanel>(true);
    room->GetComponent<ScreenRoom>()->textStatus->text = ScreenRoom::kWaiting;
    Frame();
    const Tavo::Wire::User ana{.id = 1, .name = "ana", .vars = {}};
    const Tavo::Wire::User bia{.id = 2, .name = "bia", .vars = {}};
    const auto red = LudaraColor::RED().color;
    const auto blue = LudaraColor::BLUE().color;
    // The messages cover the forms a line can take: two in a row under one name, markup shown as
    // typed, a system line, and bia's name again after it.
    chat.UpdateChatRoll(&ana, red, "oi, boa sorte a todos!");
    chat.UpdateChatRoll(&ana, red, "alguém conhece o baralho novo?");
    chat.UpdateChatRoll(&bia, blue, "<color=red>valeu</color> <b>ana</b>");
    chat.UpdateChatRoll(nullptr, {}, "caio entrou na sala");
    chat.UpdateChatRoll(&bia, blue, "vamos começar!");
    chat.OnClickOpenPanel();
    // This is longer than the 0.5 seconds after which the panel's own tests find the slide
    // finished, so the picture shows it fully open.
    Wait(0.6);
    Save("chat.png");
    // The point has to fall on a part of the roll without letters, so longer or additional
    // messages could upset this check.
    EXPECT_TRUE(Close(PixelAt(CentreOf(*chat.chatPanel.Get()) + Engine::Vec2{0, -300}), Palette::kWell)) << "the open roll";
}

} // namespace
