#include "tools/avatars/PictureSet.h"

#include <cstdio>

#include "tools/avatars/Figures.h"
#include "tools/avatars/Shields.h"

namespace Tavo::Ludara::AvatarTool {
namespace {

std::string Numbered(const char* prefix, int n) {
    char name[16];
    std::snprintf(name, sizeof name, "%s%02d", prefix, n);
    return name;
}

} // namespace

std::vector<Picture> AllPictures() {
    std::vector<Picture> pictures;
    for (int n = 0; n < kFigureCount; ++n) {
        const std::string name = Numbered("Photo", n);
        pictures.push_back({name, FigureSvg(n), name + ".jpg"});
    }
    for (int n = 0; n < kShieldCount; ++n) {
        const std::string name = Numbered("Clan", n);
        pictures.push_back({name, ShieldSvg(n), name + ".png"});
    }
    return pictures;
}

} // namespace Tavo::Ludara::AvatarTool
