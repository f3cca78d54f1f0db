/*
 * Serves the client's own pictures by name. Load lets through only names that IsBuiltIn accepts,
 * then returns the sprite already held in a process-wide map, or decodes the SVG file and stores
 * it there. The name is checked before a path is built from it, so no other reference reaches the
 * file system.
 */
#include "net/pictures/BuiltInPictures.h"

#include <map>
#include <string>

#include "app/persistence/PersistentPath.h"
#include "app/persistence/StorageError.h"
#include "net/pictures/PictureIndex.h"
#include "platform/core/AssetFolder.h"
#include "platform/core/Log.h"

namespace Tavo::Ludara {
namespace {

// Whether `reference` is `prefix` and two digits naming a number below `count`.
bool IsNumbered(std::string_view reference, std::string_view prefix, int count) {
    // The exact length makes the two digit reads below stay in bounds.
    if (!reference.starts_with(prefix) || reference.size() != prefix.size() + 2) return false;
    const char tens = reference[prefix.size()];
    const char units = reference[prefix.size() + 1];
    if (tens < '0' || tens > '9' || units < '0' || units > '9') return false;
    // With a count of 20, "07" gives 7 and passes, while "20" is refused.
    return (tens - '0') * 10 + (units - '0') < count;
}

} // namespace

bool BuiltInPictures::IsBuiltIn(std::string_view reference) {
    return IsNumbered(reference, "Avatars/Photo", PictureIndex::kPhotoCount) ||
           IsNumbered(reference, "Avatars/Clan", PictureIndex::kClanCount);
}

std::shared_ptr<Engine::Sprite> BuiltInPictures::Load(std::string_view reference) {
    if (!IsBuiltIn(reference)) return nullptr;
    static std::map<std::string, std::shared_ptr<Engine::Sprite>, std::less<>> decoded;
    if (const auto found = decoded.find(reference); found != decoded.end()) return found->second;
    const std::string file = std::string(reference) + ".svg";
    std::shared_ptr<Engine::Sprite> sprite;
    try {
        const auto bytes = Kelto::PersistentPath::ReadFile(Platform::AssetFolder::Path(file));
        if (bytes) sprite = Engine::Sprite::FromSvg(*bytes, kSide, kSide);
    } catch (const Kelto::StorageError&) {
        // Logged below like a missing file.
    }
    // A failure is not stored in the map, so the next request for this picture reads the file
    // again and logs again.
    if (!sprite) {
        Platform::Log::ThrownError("BuiltInPictures", "the built-in picture " + file + " cannot be loaded");
        return nullptr;
    }
    decoded.emplace(std::string(reference), sprite);
    return sprite;
}

} // namespace Tavo::Ludara
