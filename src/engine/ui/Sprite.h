#pragma once
// A decoded picture (PNG, JPEG or SVG) in RGBA pixels, shared by the images that show it.
// Decoding failures give null and a log line; nothing throws. A sprite never changes after it is
// made, so its id names its texture for as long as it lives.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "engine/ui/Painter.h"

struct SDL_Surface;

namespace Engine {

// Pixels at each edge that a sliced image keeps at their size while the middle stretches.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

class Sprite {
public:
    using Border = SpriteBorder;

    // Takes ownership of the surface (converted to RGBA when it is in another format).
    static std::shared_ptr<Sprite> FromSurface(SDL_Surface* surface, Border border = {});
    // PNG, JPEG or SVG, recognised by content. An SVG is drawn at its own size.
    static std::shared_ptr<Sprite> FromBytes(std::span<const std::uint8_t> bytes);
    // An SVG drawn at a chosen size in pixels (its aspect kept when one side is 0).
    static std::shared_ptr<Sprite> FromSvg(std::span<const std::uint8_t> bytes, int width, int height);
    static std::shared_ptr<Sprite> FromFile(const std::filesystem::path& path);

    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    int Width() const;
    int Height() const;
    SDL_Surface* Surface() const { return surface_; }
    std::uint64_t Id() const { return id_; }
    TextureRef Texture() const { return {{TextureKey::Source::Sprite, id_}, surface_, {}}; }

    Border border;
    // Pixels per canvas unit: a sprite drawn for a 2x screen sets 2 so its borders keep their size.
    float pixelsPerUnit = 1;

private:
    explicit Sprite(SDL_Surface* surface);
    SDL_Surface* surface_;
    std::uint64_t id_;
};

} // namespace Engine
