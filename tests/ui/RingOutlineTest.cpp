// A player's ring on the navy ground: contrast ratios, and the light outline a colour that
// nearly vanishes there gets (and loses again when the ring takes another colour).

#include <gtest/gtest.h>

#include "engine/render/PresentationFixture.h"
#include "engine/ui/Shape.h"
#include "ui/Palette.h"
#include "ui/RingOutline.h"

namespace {

using namespace Tavo::Ludara;

TEST(RingContrast, RatiosRunFromOneForEqualLuminanceToTwentyOneForBlackOnWhite) {
    const Engine::Color black{0, 0, 0, 1};
    EXPECT_NEAR(Ui::ContrastRatio(black, Engine::Color::White()), 21.0, 1e-9);
    EXPECT_NEAR(Ui::ContrastRatio(Engine::Color::White(), black), 21.0, 1e-9);
    EXPECT_NEAR(Ui::ContrastRatio(Palette::kNavy, Palette::kNavy), 1.0, 1e-9);
    EXPECT_TRUE(Ui::NeedsOutlineOnNavy(Engine::Color::FromBytes(47, 47, 47)));
    EXPECT_FALSE(Ui::NeedsOutlineOnNavy(Palette::kOrange));
}

class RingOutlineTest : public EngineTesting::PresentationTest {
public:
    Engine::View& ring = MakeView("color");
    RingOutlineTest() {
        ring.sizeDelta = {200, 200};
        ring.AddComponent<Engine::Shape>().kind = Engine::Shape::Kind::Circle;
    }
    Engine::View* Outline() { return ring.Find(Ui::kRingOutlineName); }
};

TEST_F(RingOutlineTest, ADarkColourGetsALightOutlineThatGoesWithTheNextColour) {
    Ui::TintRing(ring, Palette::kOrange);
    EXPECT_EQ(Outline(), nullptr) << "a colour that reads on navy needs nothing";

    const Engine::Color grey = Engine::Color::FromBytes(47, 47, 47);
    Ui::TintRing(ring, grey);
    ASSERT_NE(Outline(), nullptr);
    EXPECT_TRUE(Outline()->activeSelf());
    Frame();
    const SDL_Color edge = PixelAt({99, 0});
    const SDL_Color inside = PixelAt({80, 0});
    EXPECT_GT(edge.r, 180) << "the outline is light";
    EXPECT_LT(inside.r, 60) << "inside it the ring keeps its own colour";

    Ui::TintRing(ring, Palette::kOrange);
    EXPECT_FALSE(Outline()->activeSelf());
    EXPECT_EQ(ring.color, Palette::kOrange);
}

} // namespace
