#pragma once
// The match screen's own pictures (assets/icons/*.svg), decoded once and shared by every panel
// that shows them. A missing or broken file gives null (logged by the sprite loader), and an image
// with no sprite draws as a plain tinted square instead of stopping the match.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Engine {
class View;
}

namespace Tavo::Ludara {

class MatchIcons {
public:
    // The picture "icons/<name>.svg" of the asset folder, e.g. Get("category_year").
    static std::shared_ptr<Engine::Sprite> Get(std::string_view name);
    // The rank pictures in rank order: rank r at position r - 1.
    static std::vector<std::shared_ptr<Engine::Sprite>> Patents();
    // Adds an image that shows `sprite` whole (aspect kept) and lets taps through to the views
    // below, the way every icon of the match screen is drawn.
    static Engine::Image& AddPicture(Engine::View& view, std::shared_ptr<Engine::Sprite> sprite);

    static constexpr int kPatentCount = 9;
};

} // namespace Tavo::Ludara
