#include "server/avatars/AvatarStorage.h"

#include <string_view>
#include <system_error>

#include "platform/core/Log.h"
#include "server/decks/ContentType.h"
#include "server/decks/FileAnswer.h"

namespace Tavo::Ludara::Server {
namespace {

constexpr const char* kLogTag = "AvatarStorage";

bool IsPicture(std::string_view relative) {
    const std::string_view type = ContentTypeFor(relative);
    return type == "image/png" || type == "image/jpeg";
}

// Copies the seed's pictures into a new folder, built beside it and renamed into place, so a
// start that fails halfway leaves no half-seeded storage that would never be seeded again.
bool Seed(const std::filesystem::path& folder, const std::filesystem::path& seedFolder, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code code;
    const fs::path building = folder.string() + ".seeding";
    fs::remove_all(building, code);
    fs::create_directories(building, code);
    if (code) {
        error = "cannot create " + building.string() + ": " + code.message();
        return false;
    }
    int copied = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(seedFolder, code)) {
        if (!entry.is_regular_file() || !IsPicture(entry.path().filename().string())) continue;
        fs::copy_file(entry.path(), building / entry.path().filename(), code);
        if (code) break;
        ++copied;
    }
    if (!code) fs::rename(building, folder, code);
    if (code) {
        error = "cannot seed the avatar storage " + folder.string() + " from " + seedFolder.string() + ": " +
                code.message();
        return false;
    }
    Platform::Log::Info(Platform::Log::TaggedLine(kLogTag, "seeded " + folder.string() + " with " +
                                                               std::to_string(copied) + " pictures"));
    return true;
}

} // namespace

std::filesystem::path AvatarStorage::DefaultSeedFolder() { return LUDARA_AVATAR_SEED_DIR; }

std::optional<AvatarStorage> AvatarStorage::Open(const std::filesystem::path& dataFolder,
                                                 const std::filesystem::path& seedFolder, std::string& error) {
    const std::filesystem::path folder = dataFolder / kFolderName;
    std::error_code code;
    if (!std::filesystem::exists(folder, code) && !Seed(folder, seedFolder, error)) return std::nullopt;
    std::optional<ServedFolder> served = ServedFolder::Open(folder, error);
    if (!served) return std::nullopt;
    std::filesystem::path root = served->Root();
    return AvatarStorage(std::move(root), std::make_shared<FileCache>(std::move(*served)));
}

void AvatarStorage::Mount(HttpRouter& router) const {
    router.Add(
        "GET", kRoutePrefix,
        [cache = cache_](const IncomingRequest& request) {
            // The folder's lookup sees the target below the route: "/avatar/Photo00.jpg" -> "/Photo00.jpg".
            const std::string_view below =
                std::string_view(request.target).substr(std::string_view(kRoutePrefix).size() - 1);
            return AnswerFromFolder(*cache, below, kLogTag, IsPicture);
        },
        RouteOptions{.prefix = true});
}

} // namespace Tavo::Ludara::Server
