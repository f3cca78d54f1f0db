#include "widgets/CircleAlphaAlertTemplate.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/View.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeRaster.h"
#include "widgets/CircleAlphaAlert.h"

namespace Tavo::Ludara {

namespace {
// Twenty wedges of 18 degrees, so one 36-degree step of the turn brings every wedge onto one of
// its own colour and the restart of each step cannot be seen.
constexpr int kWedges = 20;
constexpr float kDiameter = 1200;
constexpr int kPicturePixels = 512;

// One picture holding every other wedge (the even ones, or the odd ones), drawn once: the circle
// grows and shrinks through every frame of Show and Hide, and two stretched pictures cost far
// less to draw than twenty.
std::shared_ptr<Engine::Sprite> AlternateWedges(int first) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, kPicturePixels, kPicturePixels, 32, SDL_PIXELFORMAT_RGBA32);
    if (out == nullptr) return nullptr;
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    for (int i = first; i < kWedges; i += 2) {
        const auto wedge = Engine::ShapeRaster::RingSegment(kPicturePixels, 1, i * 360.0f / kWedges, 360.0f / kWedges);
        if (wedge == nullptr) continue;
        SDL_Surface* in = wedge->Surface();
        SDL_LockSurface(in);
        SDL_LockSurface(out);
        for (int y = 0; y < kPicturePixels; ++y) {
            const auto* src = static_cast<const Uint8*>(in->pixels) + y * in->pitch;
            auto* dst = static_cast<Uint8*>(out->pixels) + y * out->pitch;
            // Both are RGBA bytes: keep the stronger coverage where two wedges' edges meet.
            for (int x = 0; x < kPicturePixels; ++x) dst[x * 4 + 3] = std::max(dst[x * 4 + 3], src[x * 4 + 3]);
        }
        SDL_UnlockSurface(out);
        SDL_UnlockSurface(in);
    }
    return Engine::Sprite::FromSurface(out);
}

const std::shared_ptr<Engine::Sprite>& WedgesPicture(int first) {
    static const std::shared_ptr<Engine::Sprite> even = AlternateWedges(0);
    static const std::shared_ptr<Engine::Sprite> odd = AlternateWedges(1);
    return first == 0 ? even : odd;
}
} // namespace

CircleAlphaAlert& MakeCircleAlpha(Engine::View& parent) {
    Engine::View& circle = parent.CreateChild("circleAlpha");
    circle.sizeDelta = {kDiameter, kDiameter};
    auto& alert = circle.AddComponent<CircleAlphaAlert>();
    // fuse0 holds the even wedges and fuse1 the odd ones, so SetColors colours them alternately.
    for (int i = 0; i < 2; ++i) {
        Engine::View& segment = circle.CreateChild("fuse" + std::to_string(i));
        segment.anchorMin = {0, 0};
        segment.anchorMax = {1, 1};
        segment.sizeDelta = {0, 0};
        auto& image = segment.AddComponent<Engine::Image>();
        image.sprite = WedgesPicture(i);
        image.raycastTarget = false;
        alert.fuses.emplace_back(&image);
    }
    alert.SetColors();
    return alert;
}

} // namespace Tavo::Ludara
