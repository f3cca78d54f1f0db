#pragma once
// The painter on an SDL renderer: canvas units to device pixels; axis-aligned quads as plain
// fills and copies, anything rotated or squashed through SDL_RenderGeometry; clipping
// through the renderer's clip rectangle, and a texture cache keyed by picture. A texture is made
// the first time its picture is drawn and dropped once the picture has gone unseen for a while,
// or at the end of the frame its owner was freed in, so an unchanged text or sprite never costs
// a texture per frame and textures of texts that are gone do not pile up.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/TriangleClipper.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Painter.h"

namespace Engine {

class SdlPainter final : public Painter {
public:
    // Frames a texture may go undrawn before it is released.
    static constexpr std::uint64_t kIdleFramesBeforeRelease = 120;

    explicit SdlPainter(SDL_Renderer* renderer);
    ~SdlPainter() override;
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    // `frame` is the software renderer's surface, or null (a window): opaque plain fills and
    // untextured one-colour triangles are then written straight into it, because SDL's software
    // fill uses streaming stores that are very slow for the small rectangles a screen is made of,
    // and its blended triangles each go through a temporary surface.
    void BeginFrame(const CanvasMapping& mapping, SDL_Surface* frame = nullptr);
    // A new renderer (the target was remade): the old one's textures went with it.
    void SetRenderer(SDL_Renderer* renderer);
    SDL_Renderer* renderer() const { return renderer_; }
    void EndFrame();

    void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                       const TextureRef* texture) override;
    void PushClip(CanvasRect rect) override;
    void PopClip() override;
    float PixelScale() const override { return mapping_.scale; }

    std::uint64_t texturesCreated() const { return texturesCreated_; }
    std::size_t cachedTextures() const { return textures_.size(); }

private:
    struct KeyHash {
        std::size_t operator()(const TextureKey& key) const {
            return std::hash<std::uint64_t>()(key.id * 2 + (key.source == TextureKey::Source::Text ? 1 : 0));
        }
    };
    struct Cached {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastFrame = 0;
        std::weak_ptr<const void> owner;
        bool owned = false;  // it had an owner: a texture without one only idles out
    };
    SDL_Texture* TextureFor(const TextureRef& ref);
    bool AllRectangles(std::span<const int> indices) const;
    void DrawRectangles(std::span<const int> indices, SDL_Texture* texture);
    void SetDrawBlend(SDL_BlendMode blend);
    // The software frame, within the clip rectangle.
    SDL_Rect SoftwareBounds() const;
    void FillDirect(const SDL_Rect& rect, SDL_Color color);
    void ApplyClip();

    SDL_Renderer* renderer_;
    SDL_Surface* softwareFrame_ = nullptr;
    CanvasMapping mapping_;
    std::uint64_t frame_ = 0;
    std::uint64_t texturesCreated_ = 0;
    std::unordered_map<TextureKey, Cached, KeyHash> textures_;
    std::vector<SDL_Vertex> scratch_;
    TriangleClipper clipper_;
    std::vector<SDL_Rect> clips_;
    SDL_BlendMode drawBlend_ = SDL_BLENDMODE_BLEND;
};

} // namespace Engine
