// The dimming circle, the field in capitals, the spinning decoration, the drag threshold and the
// pointer hooks, on the headless presentation layer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/WidgetFixture.h"
#include "widgets/AllCaps.h"
#include "widgets/CircleAlphaAlert.h"
#include "widgets/CircleAlphaAlertTemplate.h"
#include "widgets/PointerEventsHelper.h"
#include "widgets/Rotate.h"
#include "widgets/ScaleDragThreshold.h"
#include "widgets/TextFit.h"

namespace Tavo::Ludara {
namespace {

class SmallWidgetsTest : public EngineTesting::WidgetTest {
public:
    void Wait(double seconds) { Frame(static_cast<int>(seconds / kStep + 0.5)); }
};

// A line steps down through its sizes to the first that fits, follows changes of its text and
// box, and keeps the smallest (with the label's ellipsis) when none fits.
TEST_F(SmallWidgetsTest, TextFitTakesTheLargestSizeAtWhichTheLineFits) {
    Engine::View& box = MakeView("nome");
    box.sizeDelta = {200, 40};
    auto& label = box.AddComponent<Engine::Text>();
    label.bold = true;
    label.wrap = false;
    label.overflow = Engine::TextOverflow::Ellipsis;
    box.AddComponent<TextFit>().fontSizes = {28, 24, 20, 18};
    struct Case {
        const char* text;
        float width;
        float size;
    };
    const Case cases[] = {
        {"Ana", 200, 28},
        {"Maria Eduarda Sa", 200, 20},
        {"MARIA EDUARDA SA", 200, 18},
        {"WWWWWWWWWWWWWWWW", 200, 18},
        {"Maria Eduarda Sa", 300, 28},
        {"Ana", 200, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
        label.text = c.text;
        box.sizeDelta.x = c.width;
        Frame();
        EXPECT_EQ(label.fontSize, c.size);
        if (c.size > 18) {
            EXPECT_LE(label.PreferredSize().x, c.width);
        }
        if (c.size < 28) {
            label.fontSize = c.size == 18 ? 20 : 24;
            EXPECT_GT(label.PreferredSize().x, c.width) << "the step above does not fit";
        }
    }
}

// Scale, fade and turn of the circle are state: checked without drawing anything.
class CircleTest : public EngineTesting::EngineTest {
public:
    void Wait(double seconds) { runner.RunFrames(static_cast<std::uint64_t>(seconds / kStep + 0.5)); }
    void Frame() { runner.RunFrames(1); }
};

TEST_F(CircleTest, CircleGrowsAndFadesInOnShowAndOutOnHide) {
    CircleAlphaAlert& circle = MakeCircleAlpha(MakeView("Popup"));
    circle.size = {1.5f, 1.5f, 1};
    Frame();
    EXPECT_EQ(circle.view().localScale.x, 0.0f) << "hidden until shown";
    circle.Show();
    Wait(0.4);
    EXPECT_GT(circle.view().localScale.x, 0.1f);
    EXPECT_LT(circle.view().localScale.x, 1.5f);
    Wait(0.5);
    EXPECT_FLOAT_EQ(circle.view().localScale.x, 1.5f);
    EXPECT_FLOAT_EQ(circle.view().alphaGroup->alpha, 1.0f);
    circle.Hide();
    Wait(0.9);
    EXPECT_FLOAT_EQ(circle.view().localScale.x, 0.0f);
    EXPECT_FLOAT_EQ(circle.view().alphaGroup->alpha, 0.0f);
}

TEST_F(CircleTest, CircleShownDuringAHideEndsShown) {
    CircleAlphaAlert& circle = MakeCircleAlpha(MakeView("Popup"));
    Frame();
    circle.Show();
    Wait(0.9);
    circle.Hide();
    Wait(0.3);
    circle.Show();
    Wait(0.9);
    EXPECT_FLOAT_EQ(circle.view().localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(circle.view().alphaGroup->alpha, 1.0f);
}

TEST_F(CircleTest, CircleTurnsThirtySixDegreesAStepAndStartsOverWhenEnabledAgain) {
    CircleAlphaAlert& circle = MakeCircleAlpha(MakeView("Popup"));
    Frame();
    Wait(0.25);
    EXPECT_NEAR(circle.view().localEulerAngles.z, 18, 1.5);
    Wait(0.5);  // 0.75 s: one whole step and half of the next
    EXPECT_NEAR(circle.view().localEulerAngles.z, 18, 1.5);
    circle.view().SetActive(false);
    Frame();
    circle.view().SetActive(true);
    EXPECT_EQ(circle.view().localEulerAngles.z, 0.0f);
    Wait(0.125);
    EXPECT_NEAR(circle.view().localEulerAngles.z, 9, 1.5);
}

TEST_F(CircleTest, CircleSegmentsAlternateBetweenEvenAndOddColours) {
    CircleAlphaAlert& circle = MakeCircleAlpha(MakeView("Popup"));
    circle.evenColor = Engine::Color::FromBytes(10, 20, 30, 40);
    circle.oddColor = Engine::Color::FromBytes(200, 100, 50, 25);
    circle.SetColors();
    ASSERT_GE(circle.fuses.size(), 2u);
    for (std::size_t i = 0; i < circle.fuses.size(); ++i) {
        SCOPED_TRACE(i);
        const Engine::Color expected = i % 2 == 1 ? circle.oddColor : circle.evenColor;
        const Engine::Color drawn = circle.fuses[i]->view().color;
        EXPECT_EQ(drawn.r, expected.r);
        EXPECT_EQ(drawn.a, expected.a);
    }
}

TEST_F(SmallWidgetsTest, CircleDrawsTwentyWedgesInAlternateColours) {
    CircleAlphaAlert& circle = MakeCircleAlpha(MakeView("Popup"));
    circle.evenColor = Engine::Color::FromBytes(250, 30, 30);
    circle.oddColor = Engine::Color::FromBytes(30, 30, 250);
    circle.SetColors();
    circle.showSpeed = 0.05f;
    circle.Show();
    Wait(0.1);
    // Round a ring of 360 points, the drawn colour changes once at every wedge's edge.
    int changes = 0;
    int unclear = 0;
    std::optional<bool> wasRed;
    for (int i = 0; i <= 360; ++i) {
        const double angle = i * 3.14159265358979 / 180.0;
        const SDL_Color drawn = PixelAt({static_cast<float>(300 * std::cos(angle)), static_cast<float>(300 * std::sin(angle))});
        // A point on an edge between two wedges shows a blend of both.
        const bool red = drawn.r > 200 && drawn.b < 100;
        const bool blue = drawn.b > 200 && drawn.r < 100;
        if (!red && !blue) {
            ++unclear;
            continue;
        }
        if (wasRed && red != *wasRed) ++changes;
        wasRed = red;
    }
    EXPECT_EQ(changes, 20);
    EXPECT_LT(unclear, 60) << "the wedges leave no gaps between them";
}

struct CapsCase {
    const char* name;
    std::vector<std::string> typed;
    std::string expected;
};

TEST_F(SmallWidgetsTest, AllCapsKeepsTheFieldInCapitalsAsItIsTyped) {
    const std::vector<CapsCase> cases = {
        {"plain letters", {"maria"}, "MARIA"},
        {"accents and cedilla", {"joão", " ", "açaí"}, "JOÃO AÇAÍ"},
        {"digits and capitals stay", {"Zé", "_99"}, "ZÉ_99"},
        {"sharp s becomes two letters", {"straße"}, "STRASSE"},
    };
    int n = 0;
    for (const CapsCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::InputField& field = Field("inputLogin" + std::to_string(n), {0, 200.0f - 120.0f * static_cast<float>(n)});
        ++n;
        auto& caps = field.view().AddComponent<AllCaps>();
        caps.inputLogin = &field;
        Frame();
        Tap(field.view());
        for (const std::string& piece : c.typed) {
            Type(piece);
            Frame();
        }
        EXPECT_EQ(field.text(), c.expected);
    }
}

TEST_F(SmallWidgetsTest, RotateSpinsAHundredDegreesASecondAboutTheVerticalAxis) {
    Engine::View& decoration = Box("decoration", {0, 0}, {100, 100});
    decoration.localEulerAngles = {10, 20, 5};
    decoration.AddComponent<Rotate>();
    Frame();
    const float startY = decoration.localEulerAngles.y;
    Wait(1.0);
    EXPECT_NEAR(decoration.localEulerAngles.y - startY, 100, 0.5);
    EXPECT_FLOAT_EQ(decoration.localEulerAngles.x, 10);
    EXPECT_FLOAT_EQ(decoration.localEulerAngles.z, 5);
}

TEST(ScaleDragThreshold, TenCanvasPixelsInDevicePixelsRounded) {
    const std::vector<std::pair<float, int>> cases = {{1, 10}, {0.6667f, 7}, {2.25f, 23}, {3, 30}, {0.44f, 4}};
    for (const auto& [scale, pixels] : cases) {
        SCOPED_TRACE(scale);
        EXPECT_EQ(ScaleDragThreshold::ThresholdFor(scale), pixels);
    }
}

TEST_F(SmallWidgetsTest, DragThresholdFollowsThisScreensScale) {
    MakeView("Canvas").AddComponent<ScaleDragThreshold>();
    Frame();
    // 1280 × 720 pixels show the 1920 × 1080 canvas: two thirds of a pixel per unit.
    EXPECT_EQ(presenter.events().pixelDragThreshold, 7);
}

TEST_F(SmallWidgetsTest, PointerHooksRunOnEnterAndExit) {
    Engine::View& element = Box("hovered", {0, 0}, {200, 200});
    auto& hooks = element.AddComponent<PointerEventsHelper>();
    std::vector<std::string> seen;
    hooks.onMouseEnter.Subscribe([&] { seen.push_back("enter"); });
    hooks.onMouseExit.Subscribe([&] { seen.push_back("exit"); });
    Frame();
    PushMouse(SDL_MOUSEMOTION, {0, 0});
    Frame();
    PushMouse(SDL_MOUSEMOTION, {600, 300});
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "exit"}));
    hooks.onMouseEnter.Clear();
    hooks.onMouseExit.Clear();
}

} // namespace
} // namespace Tavo::Ludara
