#include "engine/render/RenderTarget.h"

#include <SDL_image.h>

#include "platform/core/Log.h"

namespace Engine {
SDL_Surface* RenderTarget::CaptureFrame() const {
    const Vec2 size = PixelSize();
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (frame == nullptr) return nullptr;
    if (SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, frame->pixels, frame->pitch) != 0) {
        Platform::Log::Tagged("RenderTarget.CaptureFrame", std::string("cannot read the frame: ") + SDL_GetError());
        SDL_FreeSurface(frame);
        return nullptr;
    }
    return frame;
}

bool RenderTarget::SavePng(const std::filesystem::path& path) const {
    SDL_Surface* frame = CaptureFrame();
    if (frame == nullptr) return false;
    std::error_code ignored;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
    const bool saved = IMG_SavePNG(frame, path.string().c_str()) == 0;
    if (!saved) Platform::Log::Tagged("RenderTarget.SavePng", "cannot write " + path.string() + ": " + IMG_GetError());
    SDL_FreeSurface(frame);
    return saved;
}

} // namespace Engine
