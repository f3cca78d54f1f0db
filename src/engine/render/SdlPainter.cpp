#include "engine/render/SdlPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace Engine {
namespace {

std::uint8_t Channel(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out)) out = {a.x, a.y, 0, 0};
    return out;
}

} // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlPainter::~SdlPainter() {
    for (auto& [key, cached] : textures_) SDL_DestroyTexture(cached.texture);
}

void SdlPainter::BeginFrame(const CanvasMapping& mapping) {
    mapping_ = mapping;
    ++frame_;
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlPainter::EndFrame() {
    std::erase_if(textures_, [this](auto& entry) {
        if (frame_ - entry.second.lastFrame <= kIdleFramesBeforeRelease) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

SDL_Texture* SdlPainter::TextureFor(const TextureRef& ref) {
    auto it = textures_.find(ref.key);
    if (it == textures_.end()) {
        if (ref.surface == nullptr) return nullptr;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, ref.surface);
        if (texture == nullptr) {
            Platform::Log::Tagged("SdlPainter", std::string("cannot make a texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        ++texturesCreated_;
        it = textures_.emplace(ref.key, Cached{texture, frame_}).first;
    }
    it->second.lastFrame = frame_;
    return it->second.texture;
}

void SdlPainter::DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                               const TextureRef* texture) {
    if (vertices.empty() || indices.empty()) return;
    SDL_Texture* sdlTexture = texture != nullptr ? TextureFor(*texture) : nullptr;
    if (texture != nullptr && sdlTexture == nullptr) return;
    scratch_.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        // Whole pixels: quads that share an edge then meet exactly, with no seam between them.
        const Vec2 pixel = mapping_.ToPixels(v.position);
        scratch_[i] = SDL_Vertex{{std::round(pixel.x), std::round(pixel.y)},
                                 {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)},
                                 {v.uv.x, v.uv.y}};
    }
    SDL_RenderGeometry(renderer_, sdlTexture, scratch_.data(), static_cast<int>(scratch_.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlPainter::PushClip(CanvasRect rect) {
    const Vec2 topLeft = mapping_.ToPixels({rect.min.x, rect.max.y});
    const Vec2 bottomRight = mapping_.ToPixels({rect.max.x, rect.min.y});
    SDL_Rect pixels{static_cast<int>(std::floor(topLeft.x)), static_cast<int>(std::floor(topLeft.y)), 0, 0};
    pixels.w = static_cast<int>(std::ceil(bottomRight.x)) - pixels.x;
    pixels.h = static_cast<int>(std::ceil(bottomRight.y)) - pixels.y;
    clips_.push_back(clips_.empty() ? pixels : Intersect(clips_.back(), pixels));
    ApplyClip();
}

void SdlPainter::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void SdlPainter::ApplyClip() {
    if (clips_.empty()) SDL_RenderSetClipRect(renderer_, nullptr);
    else SDL_RenderSetClipRect(renderer_, &clips_.back());
}

} // namespace Engine
