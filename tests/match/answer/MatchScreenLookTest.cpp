// The guess panel and the wrong-answer popup on a 1920×1080 frame, as a match screen shows them.
// The frames are saved next to the test (match-look-*.png) for a person to look at; the test
// checks the colours that make the screen readable.

#include <gtest/gtest.h>

#include <string>

#include <cmath>

#include "match/answer/AnswerPopupFixture.h"
#include "match/guess/InputFieldPanel.h"
#include "match/guess/InputFieldPanelTemplate.h"
#include "ui/Palette.h"

namespace AnswerTesting {
namespace {

using Tavo::Ludara::InputFieldPanel;
using Tavo::Ludara::InputFieldPanelTemplate;

class MatchScreenLookTest : public AnswerPopupTest {
public:
    InputFieldPanel* panel = nullptr;

    MatchScreenLookTest() {
        target->Resize(1920, 1080);
        InputFieldPanelTemplate::Register(runtime.templates());
        Engine::View* root = runtime.templates().Create(InputFieldPanelTemplate::kName);
        // Where the same-device match brings the panel in with several players.
        root->SetLocalPosition({47, -349, 0});
        root->SetSiblingIndex(1);  // above the backdrop, under the popups
        panel = root->GetComponent<InputFieldPanel>();
        Frame();
    }

    void Save(const std::string& name) {
        Frame();
        EXPECT_TRUE(target->SavePng(name)) << name;
    }
    static bool Near(SDL_Color pixel, Engine::Color colour, float dim = 1) {
        auto close = [](Uint8 got, float want) { return std::abs(got - want * 255) <= 6; };
        return close(pixel.r, colour.r * dim) && close(pixel.g, colour.g * dim) && close(pixel.b, colour.b * dim);
    }
};

TEST_F(MatchScreenLookTest, TheGuessPanelWithAGuessAndAfterAWrongOne) {
    panel->UpdateInputStatus(InputFieldPanel::InputStatusType::Enabled);
    Tap(panel->inputFieldGuess->view());
    Type("São Paulo");
    PushMouse(SDL_MOUSEMOTION, {0, 400});  // no hover tint on the field
    Frame(10);
    Save("match-look-guess.png");
    const Engine::Vec2 field = CentreOf(panel->inputFieldGuess->view());
    EXPECT_TRUE(Near(PixelAt(field + Engine::Vec2{300, 30}), Tavo::Ludara::Palette::kWell));
    EXPECT_TRUE(Near(PixelAt(CentreOf(panel->buttonConfirm->view()) + Engine::Vec2{0, 38}), Tavo::Ludara::Palette::kOrange));

    panel->UpdateInputStatus(InputFieldPanel::InputStatusType::Error);
    Frame(30);
    Save("match-look-error.png");
    EXPECT_TRUE(Near(PixelAt(field + Engine::Vec2{300, 30}), InputFieldPanelTemplate::kErrorColor));
}

TEST_F(MatchScreenLookTest, TheWrongAnswerPopupOverTheMatch) {
    panel->UpdateInputStatus(InputFieldPanel::InputStatusType::Disabled);
    wrong->Show();
    Configure(*wrong, "Sao Paulo", bruno);
    Seconds(1.2f);
    Save("match-look-popup.png");
    const Engine::Vec2 card = CentreOf(*wrong->popup.Get());
    EXPECT_TRUE(Near(PixelAt(card + Engine::Vec2{400, 0}), Tavo::Ludara::Palette::kPanel));
    EXPECT_TRUE(Near(PixelAt(card + Engine::Vec2{400, 260}), Tavo::Ludara::AnswerPopupTemplates::kWrongColor));
}

} // namespace
} // namespace AnswerTesting
