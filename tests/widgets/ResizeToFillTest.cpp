#include "widgets/ResizeToFill.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/render/PresentationFixture.h"
#include "engine/ui/Image.h"

namespace Tavo::Ludara {
namespace {

struct FillCase {
    const char* name;
    float aspect;
    Engine::Vec2 screen;
    float match;
    bool fit;
    Engine::Vec2 expected;
};

TEST(ResizeToFill, SizeCoversOrFitsTheScreenAtThePicturesProportions) {
    const Engine::Vec2 wide{1280, 720};
    const Engine::Vec2 tall{720, 1280};
    const std::vector<FillCase> cases = {
        {"height matched, cover, picture wider than screen", 2, wide, 1, false, {2160, 1080}},
        {"height matched, cover, screen wider than picture", 4.0f / 3, wide, 1, false, {1920, 1440}},
        {"height matched, fit, picture wider than screen", 2, wide, 1, true, {1920, 960}},
        {"height matched, fit, screen wider than picture", 4.0f / 3, wide, 1, true, {1440, 1080}},
        {"height matched, cover, tall screen", 4.0f / 3, tall, 1, false, {1440, 1080}},
        {"height matched, fit, tall screen", 4.0f / 3, tall, 1, true, {607.5f, 455.625f}},
        {"width matched, cover, screen wider than picture", 4.0f / 3, wide, 0, false, {1920, 1440}},
        {"width matched, cover, picture wider than screen", 2, wide, 0, false, {2160, 1080}},
        {"width matched, fit, picture wider than screen", 2, wide, 0, true, {1920, 960}},
        {"width matched, fit, screen wider than picture", 4.0f / 3, wide, 0, true, {1440, 1080}},
        {"width matched, cover, tall screen", 4.0f / 3, tall, 0, false, {4551.11f, 3413.33f}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::CanvasScaler scaler;
        scaler.referenceResolution = {1920, 1080};
        scaler.matchWidthOrHeight = c.match;
        const auto size = ResizeToFill::FillSize(c.aspect, c.screen, scaler, c.fit);
        ASSERT_TRUE(size.has_value());
        EXPECT_NEAR(size->x, c.expected.x, 0.05);
        EXPECT_NEAR(size->y, c.expected.y, 0.05);
    }
}

TEST(ResizeToFill, AScalerBetweenWidthAndHeightGivesNoSize) {
    Engine::CanvasScaler scaler;
    scaler.matchWidthOrHeight = 0.5f;
    EXPECT_FALSE(ResizeToFill::FillSize(2, {1280, 720}, scaler, false).has_value());
}

class ResizeToFillOnScreenTest : public EngineTesting::PresentationTest {
public:
    // A 400×300 picture stretched over a full-canvas parent.
    Engine::View& Background(bool fit) {
        Engine::View& canvas = MakeView("Canvas");
        canvas.sizeDelta = runtime.canvasSize();
        Engine::View& view = canvas.CreateChild("background");
        view.anchorMin = {0, 0};
        view.anchorMax = {1, 1};
        view.sizeDelta = {0, 0};
        auto& image = view.AddComponent<Engine::Image>();
        image.sprite = Engine::Sprite::FromSurface(SDL_CreateRGBSurfaceWithFormat(0, 400, 300, 32, SDL_PIXELFORMAT_RGBA32));
        view.AddComponent<ResizeToFill>().scaleToFit = fit;
        Frame(2);
        return view;
    }
};

TEST_F(ResizeToFillOnScreenTest, CoverOnAScreenWiderThanThePictureIsAsWideAsTheCanvasAndTaller) {
    const Engine::View& view = Background(false);
    EXPECT_NEAR(view.RectSize().x, runtime.canvasSize().x, 0.5);
    EXPECT_GT(view.RectSize().y, runtime.canvasSize().y);
    EXPECT_NEAR(view.RectSize().x / view.RectSize().y, 4.0f / 3, 1e-3);
}

TEST_F(ResizeToFillOnScreenTest, FitOnAScreenWiderThanThePictureIsAsTallAsTheCanvasAndNarrower) {
    const Engine::View& view = Background(true);
    EXPECT_NEAR(view.RectSize().y, runtime.canvasSize().y, 0.5);
    EXPECT_LT(view.RectSize().x, runtime.canvasSize().x);
}

TEST_F(ResizeToFillOnScreenTest, AScalerBetweenWidthAndHeightLeavesNothingShown) {
    presenter.scaler.matchWidthOrHeight = 0.5f;
    Frame();
    const Engine::View& view = Background(false);
    EXPECT_EQ(view.RectSize().x, 0);
    EXPECT_EQ(view.RectSize().y, 0);
}

} // namespace
} // namespace Tavo::Ludara
