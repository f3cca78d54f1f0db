// Rasterised images: where their ink is, its colours, and what the caches keep.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/text/TextFixture.h"
#include "platform/core/Log.h"

namespace {

using TextTesting::TextTest;

struct Ink {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // pixels, right/bottom exclusive
    int count = 0;
};

struct Rgba {
    int r, g, b, a;
};

Rgba PixelAt(const SDL_Surface* surface, int x, int y) {
    const auto* p = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

// The box of the nearly opaque pixels, optionally only in columns [fromX, toX).
Ink OpaqueInk(const Engine::TextImage& image, int fromX = 0, int toX = 1 << 30) {
    Ink ink;
    const SDL_Surface* surface = image.Surface();
    for (int y = 0; y < surface->h; ++y) {
        for (int x = std::max(0, fromX); x < std::min(surface->w, toX); ++x) {
            if (PixelAt(surface, x, y).a < 200) continue;
            ink.left = std::min(ink.left, x);
            ink.top = std::min(ink.top, y);
            ink.right = std::max(ink.right, x + 1);
            ink.bottom = std::max(ink.bottom, y + 1);
            ++ink.count;
        }
    }
    return ink;
}

TEST_F(TextTest, InkLiesInsideTheBox) {
    const Engine::Vec2 box{240, 60};
    for (auto align : {Engine::TextAlignH::Left, Engine::TextAlignH::Center, Engine::TextAlignH::Right}) {
        // No letter with a negative bearing at either end ('J', 'j'): their ink may hang a pixel
        // past the pen box, as in any font renderer.
        Engine::TextRequest request = Request("Placar final", box);
        request.alignH = align;
        request.alignV = Engine::TextAlignV::Middle;
        const Engine::TextResult result = text.Render(request);
        ASSERT_NE(result.image, nullptr);
        EXPECT_EQ(result.image->Surface()->format->format, SDL_PIXELFORMAT_RGBA32);
        EXPECT_FLOAT_EQ(result.size.x, static_cast<float>(result.image->Width()));
        const Ink ink = OpaqueInk(*result.image);
        ASSERT_GT(ink.count, 50);
        EXPECT_GE(result.offset.x + ink.left, 0);
        EXPECT_LE(result.offset.x + ink.right, box.x);
        EXPECT_GE(result.offset.y + ink.top, 0);
        EXPECT_LE(result.offset.y + ink.bottom, box.y);
        // The ink fills most of the line the layout reports, on the side it is aligned to.
        const Engine::TextLine& line = result.layout->lines.at(0);
        EXPECT_NEAR(result.offset.x + ink.left, line.x, 3);
        EXPECT_NEAR(result.offset.x + ink.right, line.x + line.width, 3);
    }
}

TEST_F(TextTest, InkHasTheRequestedColourWithStraightAlpha) {
    Engine::TextRequest request = Request("Ola");
    request.color = Engine::Color::FromBytes(255, 0, 0, 255);
    const Engine::TextResult result = text.Render(request);
    ASSERT_NE(result.image, nullptr);
    const SDL_Surface* surface = result.image->Surface();
    int partial = 0;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            const Rgba p = PixelAt(surface, x, y);
            if (p.a == 0) continue;
            // Not premultiplied: even an edge pixel keeps the full red.
            EXPECT_EQ(p.r, 255);
            EXPECT_EQ(p.g, 0);
            EXPECT_EQ(p.b, 0);
            partial += p.a < 255;
        }
    }
    EXPECT_GT(partial, 0);  // anti-aliased edges
}

TEST_F(TextTest, TranslucentColourScalesAlpha) {
    Engine::TextRequest request = Request("Ola");
    request.color = Engine::Color::FromBytes(255, 255, 255, 128);
    const Engine::TextResult result = text.Render(request);
    ASSERT_NE(result.image, nullptr);
    int maxAlpha = 0;
    const SDL_Surface* surface = result.image->Surface();
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x) maxAlpha = std::max(maxAlpha, PixelAt(surface, x, y).a);
    EXPECT_NEAR(maxAlpha, 128, 1);
}

TEST_F(TextTest, MarkupColoursTheirOwnRun) {
    Engine::TextRequest request = Request("<color=#00FF00>HH</color>HH");
    request.richText = true;
    request.color = Engine::Color::FromBytes(255, 0, 0);
    const Engine::TextResult result = text.Render(request);
    ASSERT_NE(result.image, nullptr);
    const auto& glyphs = result.layout->lines.at(0).glyphs;
    ASSERT_EQ(glyphs.size(), 4u);
    const int split = static_cast<int>(glyphs[2].x - result.offset.x);
    const SDL_Surface* surface = result.image->Surface();
    int green = 0, red = 0;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            const Rgba p = PixelAt(surface, x, y);
            if (p.a < 255) continue;
            if (x < split) {
                EXPECT_TRUE(p.g == 255 && p.r == 0) << x << "," << y;
                ++green;
            } else {
                EXPECT_TRUE(p.r == 255 && p.g == 0) << x << "," << y;
                ++red;
            }
        }
    }
    EXPECT_GT(green, 20);
    EXPECT_GT(red, 20);
}

TEST_F(TextTest, BoldDrawsMoreInkThanRegular) {
    Engine::TextRequest request = Request("Titulo");
    const Engine::TextResult regular = text.Render(request);
    request.bold = true;
    const Engine::TextResult bold = text.Render(request);
    ASSERT_NE(regular.image, nullptr);
    ASSERT_NE(bold.image, nullptr);
    EXPECT_GT(bold.image->Width(), regular.image->Width());
    EXPECT_GT(OpaqueInk(*bold.image).count, OpaqueInk(*regular.image).count * 1.2);
}

TEST_F(TextTest, EllipsisIsDrawnInsideTheBox) {
    Engine::TextRequest request = Request("Uma frase longa demais para a caixa", {120, 40});
    request.wrap = false;
    request.overflow = Engine::TextOverflow::Ellipsis;
    const Engine::TextResult result = text.Render(request);
    ASSERT_NE(result.image, nullptr);
    EXPECT_EQ(result.layout->lines.at(0).glyphs.back().codePoint, U'\x2026');
    EXPECT_LE(result.offset.x + OpaqueInk(*result.image).right, 120);
}

TEST_F(TextTest, SpacesOnlyGiveNoImage) {
    const Engine::TextResult result = text.Render(Request("   "));
    EXPECT_EQ(result.image, nullptr);
    EXPECT_GT(result.layout->preferredSize.x, 0);
}

TEST_F(TextTest, UnchangedRequestIsServedFromTheCache) {
    const Engine::TextRequest request = Request("Placar", {200, 40});
    const Engine::TextResult first = text.Render(request);
    const Engine::TextResult second = text.Render(request);
    EXPECT_EQ(first.image, second.image);
    EXPECT_EQ(first.layout, second.layout);
    EXPECT_EQ(text.Stats().rasterisations, 1u);
    EXPECT_EQ(text.Stats().layouts, 1u);
    EXPECT_EQ(text.Stats().cacheHits, 1u);
}

TEST_F(TextTest, MeasuringFirstLaysOutOnce) {
    const Engine::TextRequest request = Request("Placar");
    const auto measured = text.Measure(request);
    EXPECT_EQ(text.Stats().rasterisations, 0u);
    EXPECT_EQ(text.Render(request).layout, measured);
    EXPECT_EQ(text.Stats().layouts, 1u);
    EXPECT_EQ(text.Stats().rasterisations, 1u);
}

TEST_F(TextTest, RequestWithNaNIsCachedLikeAnyOther) {
    Engine::TextRequest request = Request("Placar", {std::nanf(""), 40});
    request.color.r = std::nanf("");
    const Engine::TextResult first = text.Render(request);
    const Engine::TextResult second = text.Render(request);
    EXPECT_EQ(first.image, second.image);
    EXPECT_EQ(text.Stats().rasterisations, 1u);
    EXPECT_EQ(text.CachedCount(), 1u);
    ASSERT_NE(first.image, nullptr);
    const SDL_Surface* surface = first.image->Surface();
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            const Rgba p = PixelAt(surface, x, y);
            if (p.a > 0) {
                EXPECT_TRUE(p.r == 0 && p.g == 255) << x << "," << y;  // drawn as red 0
            }
        }
    }
}

struct ChangeCase {
    const char* name;
    void (*change)(Engine::TextRequest&);
};

void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

class TextCacheMiss : public TextTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(TextCacheMiss, AnyChangedFieldDrawsAgain) {
    Engine::TextRequest request = Request("Placar", {200, 40});
    const Engine::TextResult before = text.Render(request);
    GetParam().change(request);
    const Engine::TextResult after = text.Render(request);
    EXPECT_EQ(text.Stats().rasterisations, 2u);
    EXPECT_EQ(text.Stats().cacheMisses, 2u);
    EXPECT_NE(before.image, after.image);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextCacheMiss,
    ::testing::Values(ChangeCase{"Text", [](Engine::TextRequest& r) { r.text += "!"; }},
                      ChangeCase{"Color", [](Engine::TextRequest& r) { r.color.g = 0.5f; }},
                      ChangeCase{"Size", [](Engine::TextRequest& r) { r.fontSize = 21; }},
                      ChangeCase{"Scale", [](Engine::TextRequest& r) { r.pixelScale = 1.5f; }},
                      ChangeCase{"Bold", [](Engine::TextRequest& r) { r.bold = true; }},
                      ChangeCase{"Align", [](Engine::TextRequest& r) { r.alignH = Engine::TextAlignH::Right; }},
                      ChangeCase{"Box", [](Engine::TextRequest& r) { r.boxSize.x = 201; }},
                      ChangeCase{"Mask", [](Engine::TextRequest& r) { r.passwordMask = true; }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(TextCache, EvictsTheLeastRecentlyUsedAtCapacity) {
    Engine::TextRasterizer text(2);
    const auto request = [](const char* value) {
        Engine::TextRequest r;
        r.text = value;
        return r;
    };
    text.Render(request("A"));
    text.Render(request("B"));
    text.Render(request("A"));  // A is now the most recent
    text.Render(request("C"));  // evicts B
    EXPECT_EQ(text.CachedCount(), 2u);
    EXPECT_EQ(text.Stats().evictions, 1u);
    EXPECT_EQ(text.Stats().rasterisations, 3u);
    text.Render(request("A"));
    EXPECT_EQ(text.Stats().rasterisations, 3u);
    text.Render(request("B"));
    EXPECT_EQ(text.Stats().rasterisations, 4u);

    text.SetCapacity(1);
    EXPECT_EQ(text.CachedCount(), 1u);
    text.Render(request("B"));
    EXPECT_EQ(text.Stats().rasterisations, 4u);
}

TEST(TextCache, EvictedImageStaysValidForItsHolder) {
    Engine::TextRasterizer text(1);
    Engine::TextRequest request;
    request.text = "Kept";
    const Engine::TextResult held = text.Render(request);
    request.text = "Other";
    text.Render(request);
    ASSERT_NE(held.image, nullptr);
    EXPECT_GT(OpaqueInk(*held.image).count, 0);
}

Engine::TextRequest Named(std::string value) {
    Engine::TextRequest r;
    r.text = std::move(value);
    r.fontSize = 24;
    return r;
}

TEST(TextCache, StaysWithinItsByteBudgetAndKeepsWhatFits) {
    Engine::TextRasterizer text;
    text.Render(Named("Medida"));
    const std::size_t oneText = text.CachedBytes();
    ASSERT_GT(oneText, 0u);
    text.SetByteBudget(oneText * 100);
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 30; ++i) text.Render(Named("Texto " + std::to_string(i)));
    }
    EXPECT_EQ(text.Stats().rasterisations, 31u) << "thirty texts that fit are drawn once each";
    for (int i = 0; i < 200; ++i) text.Render(Named("Outro " + std::to_string(i)));
    EXPECT_LE(text.CachedBytes(), text.ByteBudget());
    EXPECT_GT(text.Stats().evictions, 0u);
}

TEST(TextCache, WhatGoesUndrawnIsDroppedAfterItsIdleFrames) {
    Engine::TextRasterizer text;
    const Engine::TextRequest shown = Named("Na tela");
    const Engine::TextRequest measured = Named("Medido");
    const Engine::TextRequest left = Named("Saiu");
    text.Render(measured);
    text.Render(left);
    const std::size_t withImages = text.CachedBytes();
    for (std::uint64_t frame = 0; frame <= Engine::TextRasterizer::kIdleFramesBeforeRelease + 1; ++frame) {
        text.Render(shown);
        text.Measure(measured);  // a layout group still measures it, nobody draws it
        text.EndFrame();
    }
    EXPECT_EQ(text.CachedCount(), 2u) << "the text that left the screen is gone";
    EXPECT_EQ(text.Stats().expiredEntries, 1u);
    EXPECT_EQ(text.Stats().expiredImages, 2u) << "the measured text kept its layout, not its image";
    EXPECT_LT(text.CachedBytes(), withImages);
    const auto layouts = text.Stats().layouts;
    const auto rasterised = text.Stats().rasterisations;
    text.Measure(measured);
    text.Render(shown);
    EXPECT_EQ(text.Stats().layouts, layouts);
    EXPECT_EQ(text.Stats().rasterisations, rasterised);
    text.Render(measured);
    EXPECT_EQ(text.Stats().rasterisations, rasterised + 1) << "drawn again, its image is made again";
}

class TextFontFailure : public TextTest {
public:
    std::vector<std::string> errors;
    void SetUp() override {
        Platform::Log::SetSink([this](Platform::LogLevel level, std::string_view line) {
            if (level == Platform::LogLevel::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override { Platform::Log::SetSink({}); }
};

TEST_F(TextFontFailure, MissingFontLogsOnceAndGivesEmptyResults) {
    text.SetFontFiles("/nonexistent/Regular.ttf", "/nonexistent/Bold.ttf");
    Engine::TextRequest request = Request("Ola", {100, 40});
    const Engine::TextResult result = text.Render(request);
    EXPECT_EQ(result.image, nullptr);
    ASSERT_NE(result.layout, nullptr);
    EXPECT_TRUE(result.layout->lines.empty());
    EXPECT_EQ(result.layout->preferredSize, (Engine::Vec2{0, 0}));
    EXPECT_EQ(result.layout->CaretAt(2).top, (Engine::Vec2{0, 0}));
    request.text = "Outro";
    text.Render(request);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/nonexistent/Regular.ttf"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("cannot open font"), std::string::npos) << errors[0];
}

TEST_F(TextFontFailure, MissingBoldFontEmptiesTextsThatNeedIt) {
    text.SetFontFiles(Engine::TextRasterizer::kDefaultRegularFont, "/nonexistent/Bold.ttf");
    Engine::TextRequest request = Request("a<b>b</b>");
    request.richText = true;
    EXPECT_TRUE(text.Measure(request)->lines.empty());
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(text.Measure(Request("plain"))->lines.empty());
}

TEST_F(TextFontFailure, RestoringTheFontsDrawsAgain) {
    const Engine::TextRequest request = Request("Ola");
    text.SetFontFiles("/nonexistent/Regular.ttf", "/nonexistent/Bold.ttf");
    EXPECT_EQ(text.Render(request).image, nullptr);
    text.SetFontFiles(Engine::TextRasterizer::kDefaultRegularFont, Engine::TextRasterizer::kDefaultBoldFont);
    EXPECT_NE(text.Render(request).image, nullptr);
}

} // namespace
