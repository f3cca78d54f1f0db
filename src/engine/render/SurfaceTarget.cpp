#include "engine/render/SurfaceTarget.h"

#include "platform/core/Log.h"

namespace Engine {

std::unique_ptr<SurfaceTarget> SurfaceTarget::Create(int width, int height) {
    std::unique_ptr<SurfaceTarget> target(new SurfaceTarget());
    if (!target->Resize(width, height)) return nullptr;
    return target;
}

bool SurfaceTarget::Resize(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (renderer == nullptr) {
        Platform::Log::Tagged("SurfaceTarget", std::string("cannot make an off-screen frame: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return false;
    }
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    surface_ = surface;
    renderer_ = renderer;
    return true;
}

SurfaceTarget::~SurfaceTarget() {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

SDL_Surface* SurfaceTarget::CaptureFrame() const {
    return SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
}

Vec2 SurfaceTarget::PixelSize() const { return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)}; }

bool SurfaceTarget::LaunchBrowser(const std::string& url) {
    Platform::Log::Tagged("Application.OpenUrl", "headless run: not opening " + url);
    return true;
}

} // namespace Engine
