#include "tools/avatars/Raster.h"

#include <memory>

#include <SDL.h>
#include <SDL_image.h>

namespace Tavo::Ludara::AvatarTool {
namespace {

constexpr int kJpegQuality = 92;

// A JPEG has no alpha: the figures are opaque squares, so flattening changes nothing visible.
std::string Save(SDL_Surface* surface, const std::filesystem::path& file) {
    const std::string path = file.string();
    const std::string extension = file.extension().string();
    int result = -1;
    if (extension == ".png") {
        result = IMG_SavePNG(surface, path.c_str());
    } else if (extension == ".jpg") {
        result = IMG_SaveJPG(surface, path.c_str(), kJpegQuality);
    } else {
        return "unknown picture format " + extension;
    }
    return result == 0 ? "" : std::string(IMG_GetError());
}

} // namespace

std::string RenderTo(const std::string& svg, const std::filesystem::path& file) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSVG_RW(source), SDL_FreeSurface);
    SDL_RWclose(source);
    if (!surface) return std::string("cannot render: ") + IMG_GetError();
    return Save(surface.get(), file);
}

} // namespace Tavo::Ludara::AvatarTool
