#pragma once
// What graphics draw on. Positions are canvas units (origin at the centre, y up); the painter
// maps them to device pixels. A texture is named by a key that stays the same while its pixels
// do, so the painter uploads each picture once and reuses the texture every frame.

#include <cstdint>
#include <memory>
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/CanvasRect.h"

struct SDL_Surface;

namespace Engine {

struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

struct TextureKey {
    enum class Source : std::uint8_t { Sprite, Text };
    Source source = Source::Sprite;
    std::uint64_t id = 0;
    bool operator==(const TextureKey&) const = default;
};

// A picture to draw with: its key and its pixels (read only when no texture exists yet). A
// picture that can be freed while the painter still holds its texture (a text image the cache
// dropped) names its owner, so the texture goes with it instead of waiting out its idle frames.
struct TextureRef {
    TextureKey key;
    SDL_Surface* surface = nullptr;
    std::weak_ptr<const void> owner;
};

class Painter {
public:
    virtual ~Painter() = default;
    // Triangles (three indices each) in canvas units, untextured when texture is null.
    virtual void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                               const TextureRef* texture) = 0;
    // Clipping nests: each push intersects with the clip in force.
    virtual void PushClip(CanvasRect rect) = 0;
    virtual void PopClip() = 0;
    // Device pixels per canvas unit, so graphics can rasterise at the size they are shown.
    virtual float PixelScale() const = 0;
};

} // namespace Engine
