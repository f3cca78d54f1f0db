#include "platform/core/AssetFolder.h"

#include <cstdlib>
#include <optional>

namespace Platform {
namespace {

std::optional<std::filesystem::path>& Current() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

} // namespace

const std::filesystem::path& AssetFolder::Get() {
    if (!Current()) {
        const char* chosen = std::getenv("LUDARA_ASSETS");
        Current() = chosen != nullptr && *chosen != '\0' ? std::filesystem::path(chosen)
                                                         : std::filesystem::path(LUDARA_DEFAULT_ASSETS_DIR);
    }
    return *Current();
}

void AssetFolder::Set(std::filesystem::path folder) { Current() = std::move(folder); }

} // namespace Platform
