#include "match/players/MatchIcons.h"

#include <map>

#include "engine/core/View.h"
#include "platform/core/AssetFolder.h"

namespace Tavo::Ludara {

std::shared_ptr<Engine::Sprite> MatchIcons::Get(std::string_view name) {
    // Keyed by the asset folder too, so a test that points it elsewhere never sees stale pictures.
    static std::map<std::string, std::shared_ptr<Engine::Sprite>, std::less<>> cache;
    const std::filesystem::path path = Platform::AssetFolder::Path("icons") / (std::string(name) + ".svg");
    const std::string key = path.string();
    if (auto found = cache.find(key); found != cache.end()) return found->second;
    auto sprite = Engine::Sprite::FromFile(path);
    if (sprite != nullptr) cache.emplace(key, sprite);
    return sprite;
}

std::vector<std::shared_ptr<Engine::Sprite>> MatchIcons::Patents() {
    std::vector<std::shared_ptr<Engine::Sprite>> patents;
    for (int rank = 1; rank <= kPatentCount; ++rank) patents.push_back(Get("patente_" + std::to_string(rank)));
    return patents;
}

Engine::Image& MatchIcons::AddPicture(Engine::View& view, std::shared_ptr<Engine::Sprite> sprite) {
    auto& image = view.AddComponent<Engine::Image>();
    image.sprite = std::move(sprite);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

} // namespace Tavo::Ludara
