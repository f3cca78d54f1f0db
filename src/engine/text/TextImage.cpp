#include "engine/text/TextImage.h"

#include <SDL.h>

namespace Engine {
namespace {

std::uint64_t NextImageId() {
    static std::uint64_t next = 0;  // main thread only, like the rest of the text engine
    return ++next;
}

} // namespace

TextImage::TextImage(SDL_Surface* surface) : surface_(surface), id_(NextImageId()) {}

TextImage::~TextImage() { SDL_FreeSurface(surface_); }

int TextImage::Width() const { return surface_->w; }

int TextImage::Height() const { return surface_->h; }

} // namespace Engine
