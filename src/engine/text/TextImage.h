#pragma once
// A rasterised text: an SDL surface in SDL_PIXELFORMAT_RGBA32 with straight (not premultiplied)
// alpha, owned by this object and freed with it. Shared as std::shared_ptr<const TextImage>; the
// surface must not be modified by its users.

#include <cstdint>

struct SDL_Surface;

namespace Engine {

class TextImage {
public:
    explicit TextImage(SDL_Surface* surface);  // takes ownership
    ~TextImage();
    TextImage(const TextImage&) = delete;
    TextImage& operator=(const TextImage&) = delete;

    // For uploading to a texture; never null, never modified by us after construction.
    SDL_Surface* Surface() const { return surface_; }
    int Width() const;   // device pixels
    int Height() const;
    // Unique per image for the process's life: a renderer can key its textures by it.
    std::uint64_t Id() const { return id_; }

private:
    SDL_Surface* surface_;
    std::uint64_t id_;
};

} // namespace Engine
