#include "engine/render/TriangleClipper.h"

#include <gtest/gtest.h>

#include "engine/render/PresentationFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeRaster.h"

namespace {

using Engine::TriangleClipper;

SDL_Vertex At(float x, float y, float u, float v, Uint8 red = 255) { return SDL_Vertex{{x, y}, {red, 0, 0, 255}, {u, v}}; }

TEST(TriangleClipper, CutsAtTheRectangleAndInterpolatesAlongTheCut) {
    // A right triangle from (−100, 0) to (100, 0) to (−100, 200), cut to x ≥ 0: what is left is
    // the triangle (0, 0), (100, 0), (0, 100), with the texture coordinates halfway along.
    const SDL_Vertex triangle[] = {At(-100, 0, 0, 0, 0), At(100, 0, 1, 0, 200), At(-100, 200, 0, 1, 0)};
    const int indices[] = {0, 1, 2};
    TriangleClipper clipper;
    clipper.Clip(triangle, indices, SDL_FRect{0, -1000, 1000, 2000});
    ASSERT_EQ(clipper.indices().size(), 3u);
    const auto& out = clipper.vertices();
    auto find = [&](float x, float y) {
        for (const SDL_Vertex& v : out) {
            if (std::abs(v.position.x - x) < 1e-3f && std::abs(v.position.y - y) < 1e-3f) return &v;
        }
        return static_cast<const SDL_Vertex*>(nullptr);
    };
    const SDL_Vertex* bottom = find(0, 0);
    const SDL_Vertex* top = find(0, 100);
    ASSERT_NE(bottom, nullptr);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(find(100, 0), nullptr);
    EXPECT_FLOAT_EQ(bottom->tex_coord.x, 0.5f);
    EXPECT_EQ(bottom->color.r, 100);
    EXPECT_FLOAT_EQ(top->tex_coord.x, 0.5f);
    EXPECT_FLOAT_EQ(top->tex_coord.y, 0.5f);
}

TEST(TriangleClipper, KeepsInsideTrianglesAndDropsOutsideOnes) {
    const SDL_Vertex vertices[] = {At(10, 10, 0, 0), At(20, 10, 1, 0), At(10, 20, 0, 1),
                                   At(500, 500, 0, 0), At(600, 500, 1, 0), At(500, 600, 0, 1)};
    const int indices[] = {0, 1, 2, 3, 4, 5};
    const SDL_FRect bounds{0, 0, 100, 100};
    EXPECT_FALSE(TriangleClipper::Inside(vertices, bounds));
    TriangleClipper clipper;
    clipper.Clip(vertices, indices, bounds);
    EXPECT_EQ(clipper.indices().size(), 3u);
    EXPECT_TRUE(TriangleClipper::Inside(clipper.vertices(), bounds));
}

using HugePictures = EngineTesting::PresentationTest;

TEST_F(HugePictures, ARotatedPictureManyScreensWideDrawsWithoutReadingOutsideIt) {
    // The software renderer used to read outside the texture for triangles reaching this far.
    Engine::View& view = MakeView("huge");
    view.sizeDelta = {40000, 40000};
    view.localEulerAngles = {0, 0, 30};
    view.color = Engine::Color::FromBytes(252, 127, 23);
    view.AddComponent<Engine::Image>().sprite = Engine::ShapeRaster::RoundedPanel(8);
    Frame(3);
    const SDL_Color centre = PixelAt({0, 0});
    EXPECT_EQ(centre.r, 252);
    EXPECT_EQ(centre.g, 127);
    EXPECT_EQ(centre.b, 23);
}

} // namespace
