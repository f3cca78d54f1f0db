#include "engine/render/SdlPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SoftwareTriangleFill.h"
#include "platform/core/Log.h"

namespace Engine {
namespace {

std::uint8_t Channel(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out)) out = {a.x, a.y, 0, 0};
    return out;
}

bool OneColour(std::span<const SDL_Vertex> vertices) {
    const SDL_Color first = vertices.front().color;
    return std::all_of(vertices.begin(), vertices.end(), [first](const SDL_Vertex& v) {
        return v.color.r == first.r && v.color.g == first.g && v.color.b == first.b && v.color.a == first.a;
    });
}

} // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlPainter::~SdlPainter() {
    for (auto& [key, cached] : textures_) SDL_DestroyTexture(cached.texture);
}

void SdlPainter::SetRenderer(SDL_Renderer* renderer) {
    textures_.clear();
    renderer_ = renderer;
    drawBlend_ = SDL_BLENDMODE_BLEND;
    SDL_SetRenderDrawBlendMode(renderer_, drawBlend_);
}

void SdlPainter::BeginFrame(const CanvasMapping& mapping, SDL_Surface* frame) {
    mapping_ = mapping;
    softwareFrame_ = frame;
    ++frame_;
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlPainter::EndFrame() {
    std::erase_if(textures_, [this](auto& entry) {
        const Cached& cached = entry.second;
        const bool ownerGone = cached.owned && cached.owner.expired();
        if (!ownerGone && frame_ - cached.lastFrame <= kIdleFramesBeforeRelease) return false;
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
        // An owner alive now is one whose end the texture follows; no owner reads as expired.
        it = textures_.emplace(ref.key, Cached{texture, frame_, ref.owner, !ref.owner.expired()}).first;
    }
    it->second.lastFrame = frame_;
    return it->second.texture;
}

// Whether the mesh is made only of axis-aligned single-colour quads as Mesh::AddQuad lays them
// out (indices b, b+1, b+2, b, b+2, b+3 over top-left, top-right, bottom-right, bottom-left).
bool SdlPainter::AllRectangles(std::span<const int> indices) const {
    if (indices.size() % 6 != 0) return false;
    for (std::size_t i = 0; i < indices.size(); i += 6) {
        const int b = indices[i];
        if (b < 0 || static_cast<std::size_t>(b) + 3 >= scratch_.size()) return false;
        const int expected[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
        for (int k = 0; k < 6; ++k) {
            if (indices[i + static_cast<std::size_t>(k)] != expected[k]) return false;
        }
        const SDL_Vertex* v = &scratch_[static_cast<std::size_t>(b)];
        const bool aligned = v[0].position.y == v[1].position.y && v[1].position.x == v[2].position.x &&
                             v[2].position.y == v[3].position.y && v[3].position.x == v[0].position.x &&
                             v[0].position.x < v[1].position.x && v[0].position.y < v[3].position.y &&
                             v[0].tex_coord.y == v[1].tex_coord.y && v[1].tex_coord.x == v[2].tex_coord.x;
        const auto same = [](SDL_Color a, SDL_Color c) { return a.r == c.r && a.g == c.g && a.b == c.b && a.a == c.a; };
        if (!aligned || !same(v[0].color, v[1].color) || !same(v[0].color, v[2].color) || !same(v[0].color, v[3].color)) {
            return false;
        }
    }
    return true;
}

// Plain fills and copies: the software renderer's fastest paths (no per-pixel triangle tests).
void SdlPainter::DrawRectangles(std::span<const int> indices, SDL_Texture* texture) {
    int textureWidth = 0, textureHeight = 0;
    if (texture != nullptr) SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    for (std::size_t i = 0; i < indices.size(); i += 6) {
        const SDL_Vertex* v = &scratch_[static_cast<std::size_t>(indices[i])];
        const SDL_Rect target{static_cast<int>(v[0].position.x), static_cast<int>(v[0].position.y),
                              static_cast<int>(v[1].position.x - v[0].position.x),
                              static_cast<int>(v[3].position.y - v[0].position.y)};
        const SDL_Color c = v[0].color;
        if (texture == nullptr && c.a == 255 && softwareFrame_ != nullptr) {
            FillDirect(target, c);
            continue;
        }
        if (texture == nullptr) {
            SetDrawBlend(c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRect(renderer_, &target);
            continue;
        }
        const auto texel = [](float uv, int size) { return static_cast<int>(std::lround(uv * static_cast<float>(size))); };
        const SDL_Rect source{texel(v[0].tex_coord.x, textureWidth), texel(v[0].tex_coord.y, textureHeight),
                              texel(v[1].tex_coord.x, textureWidth) - texel(v[0].tex_coord.x, textureWidth),
                              texel(v[3].tex_coord.y, textureHeight) - texel(v[0].tex_coord.y, textureHeight)};
        if (source.w <= 0 || source.h <= 0) continue;
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_RenderCopy(renderer_, texture, &source, &target);
    }
}

SDL_Rect SdlPainter::SoftwareBounds() const {
    const SDL_Rect frame{0, 0, softwareFrame_->w, softwareFrame_->h};
    return clips_.empty() ? frame : Intersect(frame, clips_.back());
}

void SdlPainter::FillDirect(const SDL_Rect& rect, SDL_Color color) {
    SDL_RenderFlush(renderer_);  // whatever was queued before lands first
    const SDL_Rect bounds = SoftwareBounds();
    SDL_Rect area{};
    if (!SDL_IntersectRect(&rect, &bounds, &area)) return;
    const Uint32 pixel = SDL_MapRGBA(softwareFrame_->format, color.r, color.g, color.b, color.a);
    for (int y = area.y; y < area.y + area.h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(softwareFrame_->pixels) + y * softwareFrame_->pitch) +
                    area.x;
        std::fill_n(row, area.w, pixel);
    }
}

void SdlPainter::SetDrawBlend(SDL_BlendMode blend) {
    if (blend == drawBlend_) return;
    SDL_SetRenderDrawBlendMode(renderer_, blend);
    drawBlend_ = blend;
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
    if (AllRectangles(indices)) {
        DrawRectangles(indices, sdlTexture);
        return;
    }
    if (sdlTexture == nullptr && softwareFrame_ != nullptr && OneColour(scratch_)) {
        SDL_RenderFlush(renderer_);
        SoftwareTriangleFill::Fill(*softwareFrame_, SoftwareBounds(), scratch_, indices, scratch_.front().color);
        return;
    }
    if (sdlTexture != nullptr) {
        SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
        SDL_SetTextureAlphaMod(sdlTexture, 255);
    }
    SetDrawBlend(SDL_BLENDMODE_BLEND);
    // A pixel of margin keeps edges that lie on the frame's border exactly as they were.
    const SDL_FRect bounds{-1, -1, mapping_.pixelSize.x + 2, mapping_.pixelSize.y + 2};
    if (TriangleClipper::Inside(scratch_, bounds)) {
        SDL_RenderGeometry(renderer_, sdlTexture, scratch_.data(), static_cast<int>(scratch_.size()), indices.data(),
                           static_cast<int>(indices.size()));
        return;
    }
    clipper_.Clip(scratch_, indices, bounds);
    if (clipper_.indices().empty()) return;
    SDL_RenderGeometry(renderer_, sdlTexture, clipper_.vertices().data(), static_cast<int>(clipper_.vertices().size()),
                       clipper_.indices().data(), static_cast<int>(clipper_.indices().size()));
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
