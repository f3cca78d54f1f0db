#include "engine/ui/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/core/Log.h"

namespace Engine {
namespace {

std::atomic<std::uint64_t> gNextId{1};

void LogFailure(const char* tag, const std::string& what) {
    Platform::Log::Tagged(tag, what + ": " + IMG_GetError());
}

SDL_RWops* ReadOnly(std::span<const std::uint8_t> bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace

Sprite::Sprite(SDL_Surface* surface) : surface_(surface), id_(gNextId.fetch_add(1)) {}

Sprite::~Sprite() { SDL_FreeSurface(surface_); }

int Sprite::Width() const { return surface_->w; }
int Sprite::Height() const { return surface_->h; }

std::shared_ptr<Sprite> Sprite::FromSurface(SDL_Surface* surface, Border border) {
    if (surface == nullptr) return nullptr;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (converted == nullptr) {
            LogFailure("Sprite.FromSurface", "cannot convert the picture to RGBA");
            return nullptr;
        }
        surface = converted;
    }
    std::shared_ptr<Sprite> sprite(new Sprite(surface));
    sprite->border = border;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        Platform::Log::Tagged("Sprite.FromBytes", "no bytes to decode");
        return nullptr;
    }
    SDL_Surface* surface = IMG_Load_RW(ReadOnly(bytes), 1);
    if (surface == nullptr) {
        LogFailure("Sprite.FromBytes", "cannot decode the picture");
        return nullptr;
    }
    return FromSurface(surface);
}

std::shared_ptr<Sprite> Sprite::FromSvg(std::span<const std::uint8_t> bytes, int width, int height) {
    SDL_RWops* source = ReadOnly(bytes);
    if (bytes.empty() || !IMG_isSVG(source)) {
        SDL_RWclose(source);
        Platform::Log::Tagged("Sprite.FromSvg", "the bytes are not an SVG picture");
        return nullptr;
    }
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
    SDL_RWclose(source);
    if (surface == nullptr) {
        LogFailure("Sprite.FromSvg", "cannot draw the SVG picture");
        return nullptr;
    }
    return FromSurface(surface);
}

std::shared_ptr<Sprite> Sprite::FromFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Platform::Log::Tagged("Sprite.FromFile", "cannot open " + path.string());
        return nullptr;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return FromBytes(bytes);
}

} // namespace Engine
