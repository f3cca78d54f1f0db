// One-colour triangles written straight into the software frame must look like the triangles
// SDL's software renderer draws, paint shared edges once and stay inside the clip rectangle.
#include "engine/render/SoftwareTriangleFill.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

using Engine::SoftwareTriangleFill;

constexpr int kSize = 96;
constexpr SDL_Color kBackground{20, 60, 90, 255};

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface MakeFrame() {
    Surface frame(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(frame.get(), nullptr, SDL_MapRGBA(frame->format, kBackground.r, kBackground.g, kBackground.b, 255));
    return frame;
}

SDL_Color PixelAt(SDL_Surface& frame, int x, int y) {
    const auto* row = static_cast<const Uint8*>(frame.pixels) + y * frame.pitch;
    SDL_Color c{};
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], frame.format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool Near(SDL_Color a, SDL_Color b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

SDL_Vertex At(float x, float y, SDL_Color color) { return SDL_Vertex{{x, y}, color, {0, 0}}; }

const SDL_Rect kWhole{0, 0, kSize, kSize};

TEST(SoftwareTriangleFill, MatchesTheSoftwareRenderersTrianglesAwayFromTheirEdges) {
    const SDL_Color colors[] = {{250, 120, 20, 255}, {250, 120, 20, 100}, {255, 255, 255, 30}};
    for (const SDL_Color color : colors) {
        SCOPED_TRACE(static_cast<int>(color.a));
        const SDL_Vertex triangle[] = {At(10, 8, color), At(88, 30, color), At(25, 90, color)};
        const int indices[] = {0, 1, 2};
        Surface ours = MakeFrame();
        SoftwareTriangleFill::Fill(*ours, kWhole, triangle, indices, color);
        Surface theirs = MakeFrame();
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(theirs.get());
        ASSERT_NE(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer, nullptr, triangle, 3, indices, 3);
        SDL_RenderPresent(renderer);
        SDL_DestroyRenderer(renderer);
        int differing = 0, painted = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                if (!Near(PixelAt(*ours, x, y), kBackground, 0)) ++painted;
                if (!Near(PixelAt(*ours, x, y), PixelAt(*theirs, x, y), 2)) ++differing;
            }
        }
        EXPECT_GT(painted, 2500);
        EXPECT_LT(differing, painted / 40) << "only pixels along the edges may be decided differently";
    }
}

TEST(SoftwareTriangleFill, TrianglesSharingAnEdgePaintItOnce) {
    // A translucent square made of two triangles, and a fan of eight around a centre, as the
    // dimming circle is drawn: every pixel inside is blended exactly once.
    const SDL_Color color{255, 255, 255, 128};
    const SDL_Vertex square[] = {At(10, 10, color), At(70, 13, color), At(73, 77, color), At(12, 80, color)};
    const int squareIndices[] = {0, 1, 2, 0, 2, 3};
    SDL_Vertex fan[9];
    int fanIndices[24];
    fan[0] = At(48, 48, color);
    const float corner[8][2] = {{48, 4}, {80, 14}, {92, 48}, {80, 82}, {48, 92}, {14, 82}, {4, 48}, {14, 14}};
    for (int k = 0; k < 8; ++k) {
        fan[k + 1] = At(corner[k][0], corner[k][1], color);
        fanIndices[3 * k] = 0;
        fanIndices[3 * k + 1] = k + 1;
        fanIndices[3 * k + 2] = (k + 1) % 8 + 1;
    }
    struct Case {
        std::span<const SDL_Vertex> vertices;
        std::span<const int> indices;
        SDL_Point inside;
    };
    const Case cases[] = {{square, squareIndices, {40, 40}}, {fan, fanIndices, {48, 20}}};
    for (const Case& c : cases) {
        Surface frame = MakeFrame();
        SoftwareTriangleFill::Fill(*frame, kWhole, c.vertices, c.indices, color);
        const SDL_Color once = PixelAt(*frame, c.inside.x, c.inside.y);
        ASSERT_FALSE(Near(once, kBackground, 0));
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const SDL_Color pixel = PixelAt(*frame, x, y);
                ASSERT_TRUE(Near(pixel, kBackground, 0) || Near(pixel, once, 0)) << x << "," << y;
            }
        }
    }
}

TEST(SoftwareTriangleFill, StaysInsideTheClipAndTheFrameAndSkipsBadIndices) {
    const SDL_Color color{0, 255, 0, 255};
    const SDL_Vertex huge[] = {At(-5000, -5000, color), At(9000, -20, color), At(-20, 9000, color)};
    const int indices[] = {0, 1, 2, 0, 7, 1, -1, 0, 2};
    const SDL_Rect clip{20, 30, 40, 10};
    Surface frame = MakeFrame();
    SoftwareTriangleFill::Fill(*frame, clip, huge, indices, color);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const bool inClip = x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
            EXPECT_EQ(Near(PixelAt(*frame, x, y), color, 0), inClip) << x << "," << y;
        }
    }
}

} // namespace
