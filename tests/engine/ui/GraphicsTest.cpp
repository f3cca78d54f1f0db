// The pieces under the drawing: canvas scaling, shapes rasterised by the engine, decoded pictures.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ShapeRaster.h"
#include "engine/ui/Sprite.h"
#include "platform/core/Log.h"

namespace {

using Engine::Vec2;

TEST(CanvasScaler, MatchesWidthHeightOrABlendInLogSpace) {
    struct Case {
        Vec2 pixels;
        float match;
        float scale;
        Vec2 canvas;
    };
    const Case cases[] = {
        {{1920, 1080}, 1, 1, {1920, 1080}},
        {{1280, 720}, 1, 2.0f / 3.0f, {1920, 1080}},
        {{1280, 720}, 0, 2.0f / 3.0f, {1920, 1080}},
        {{1280, 1024}, 1, 1024.0f / 1080.0f, {1350, 1080}},   // narrower: the canvas loses width
        {{1280, 1024}, 0, 2.0f / 3.0f, {1920, 1536}},          // matching width: it gains height
        {{3840, 1080}, 0.5f, 1.41421356f, {2715.29f, 763.68f}},  // sqrt(2 · 1)
    };
    for (const Case& c : cases) {
        Engine::CanvasScaler scaler;
        scaler.matchWidthOrHeight = c.match;
        const Engine::CanvasMapping mapping = scaler.MappingFor(c.pixels);
        EXPECT_NEAR(mapping.scale, c.scale, 1e-4) << c.pixels.x << "x" << c.pixels.y << " match " << c.match;
        EXPECT_NEAR(mapping.CanvasSize().x, c.canvas.x, 0.05);
        EXPECT_NEAR(mapping.CanvasSize().y, c.canvas.y, 0.05);
    }
}

TEST(CanvasScaler, TheCanvasOriginIsTheScreenCentreWithYUp) {
    const Engine::CanvasMapping mapping = Engine::CanvasScaler{}.MappingFor({1280, 720});
    EXPECT_EQ(mapping.ToPixels({0, 0}), (Vec2{640, 360}));
    EXPECT_EQ(mapping.ToPixels({-960, 540}), (Vec2{0, 0}));
    EXPECT_EQ(mapping.ToCanvas({1280, 720}), (Vec2{960, -540}));
}

// Alpha of the sprite's pixel at (x, y).
int AlphaAt(const Engine::Sprite& sprite, int x, int y) {
    const auto* row = static_cast<const Uint8*>(sprite.Surface()->pixels) + y * sprite.Surface()->pitch;
    return row[x * 4 + 3];
}

TEST(ShapeRaster, ShapesAreFilledInsideEmptyOutsideAndSoftOnTheEdge) {
    const auto circle = Engine::ShapeRaster::Circle(100);
    EXPECT_EQ(AlphaAt(*circle, 50, 50), 255);
    EXPECT_EQ(AlphaAt(*circle, 2, 2), 0);
    const int edge = AlphaAt(*circle, 0, 50);
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 255) << "one pixel of anti-aliasing";

    // A quarter ring from 12 o'clock to 3 o'clock, 20 pixels thick.
    const auto ring = Engine::ShapeRaster::RingSegment(100, 0.4f, 0, 90);
    EXPECT_EQ(AlphaAt(*ring, 80, 20), 255) << "inside the arc, upper right";
    EXPECT_EQ(AlphaAt(*ring, 20, 80), 0) << "outside the sweep, lower left";
    EXPECT_EQ(AlphaAt(*ring, 50, 50), 0) << "the hole";

    const auto star = Engine::ShapeRaster::Star(100, 5, 0.4f);
    EXPECT_EQ(AlphaAt(*star, 50, 4), 255) << "the top tip";
    EXPECT_EQ(AlphaAt(*star, 50, 50), 255);
    EXPECT_EQ(AlphaAt(*star, 20, 12), 0) << "between the tips";
}

TEST(ShapeRaster, APanelPictureSlicesAtItsCorners) {
    const auto panel = Engine::ShapeRaster::RoundedPanel(16);
    EXPECT_EQ(panel->Width(), 34);
    EXPECT_EQ(panel->border.left, 16);
    EXPECT_EQ(panel->border.top, 16);
    EXPECT_EQ(AlphaAt(*panel, 0, 0), 0);
    EXPECT_EQ(AlphaAt(*panel, 17, 17), 255);
    EXPECT_EQ(AlphaAt(*panel, 17, 0), 255) << "the straight edge between the corners is solid";
    EXPECT_EQ(Engine::ShapeRaster::RoundedPanel(16), panel) << "one picture per radius";
}

std::vector<std::uint8_t> AsBytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(Sprite, DecodesPngJpegAndSvgBytes) {
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(source, nullptr, SDL_MapRGBA(source->format, 252, 127, 23, 255));
    std::vector<std::uint8_t> png(4096), jpeg(8192);
    SDL_RWops* pngOut = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    ASSERT_EQ(IMG_SavePNG_RW(source, pngOut, 0), 0) << IMG_GetError();
    png.resize(static_cast<std::size_t>(SDL_RWtell(pngOut)));
    SDL_RWclose(pngOut);
    SDL_RWops* jpegOut = SDL_RWFromMem(jpeg.data(), static_cast<int>(jpeg.size()));
    ASSERT_EQ(IMG_SaveJPG_RW(source, jpegOut, 0, 90), 0) << IMG_GetError();
    jpeg.resize(static_cast<std::size_t>(SDL_RWtell(jpegOut)));
    SDL_RWclose(jpegOut);
    SDL_FreeSurface(source);

    const auto fromPng = Engine::Sprite::FromBytes(png);
    ASSERT_NE(fromPng, nullptr);
    EXPECT_EQ(fromPng->Width(), 8);
    EXPECT_EQ(static_cast<const Uint8*>(fromPng->Surface()->pixels)[0], 252);
    const auto fromJpeg = Engine::Sprite::FromBytes(jpeg);
    ASSERT_NE(fromJpeg, nullptr);
    EXPECT_EQ(fromJpeg->Height(), 4);
    EXPECT_NE(fromPng->Id(), fromJpeg->Id());

    const auto svg = AsBytes(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                             R"(<rect width="10" height="10" fill="#FC7F17"/></svg>)");
    const auto natural = Engine::Sprite::FromBytes(svg);
    ASSERT_NE(natural, nullptr);
    EXPECT_EQ(natural->Width(), 10);
    const auto sized = Engine::Sprite::FromSvg(svg, 64, 64);
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(sized->Width(), 64);
    const auto* centre = static_cast<const Uint8*>(sized->Surface()->pixels) + 32 * sized->Surface()->pitch + 32 * 4;
    EXPECT_EQ(centre[0], 252);
    EXPECT_EQ(centre[3], 255);
}

TEST(Sprite, BadPicturesGiveNullAndALogLine) {
    std::vector<std::string> lines;
    Platform::Log::SetSink([&lines](Platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(Engine::Sprite::FromBytes(AsBytes("not a picture")), nullptr);
    EXPECT_EQ(Engine::Sprite::FromBytes({}), nullptr);
    EXPECT_EQ(Engine::Sprite::FromSvg(AsBytes("\x89PNG"), 10, 10), nullptr);
    EXPECT_EQ(Engine::Sprite::FromFile("/no/such/picture.png"), nullptr);
    Platform::Log::SetSink({});
    EXPECT_EQ(lines.size(), 4u);
}

} // namespace
