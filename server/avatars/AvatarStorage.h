#pragma once
// The avatar storage: the pictures that "Config.avatarURL" and the offered avatars point at,
// served at "/avatar/" from the folder "avatar" of the data folder. Only PNG and JPEG files are
// served, with the deck host's refusals for targets that could leave the folder. On first start
// (no such folder yet) the folder is created and seeded with the fifty built-in pictures
// rendered as PhotoNN.jpg and ClanNN.png, the same pictures the client carries, so an address the
// client maps to a built-in picture and a download of it show the same thing.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "server/decks/FileCache.h"
#include "server/http/HttpRouter.h"

namespace Tavo::Ludara::Server {

class AvatarStorage {
public:
    static constexpr const char* kRoutePrefix = "/avatar/";
    static constexpr const char* kFolderName = "avatar";

    // The seed the project ships (server/avatars/seed), unless the caller names another.
    static std::filesystem::path DefaultSeedFolder();

    // The storage in dataFolder/avatar, seeded from `seedFolder` when the folder is new. Empty,
    // with the reason in `error`, when the folder cannot be made or seeded.
    static std::optional<AvatarStorage> Open(const std::filesystem::path& dataFolder,
                                             const std::filesystem::path& seedFolder, std::string& error);

    const std::filesystem::path& Folder() const { return folder_; }

    // Adds GET /avatar/... to the router; the route shares the storage's file cache.
    void Mount(HttpRouter& router) const;

private:
    AvatarStorage(std::filesystem::path folder, std::shared_ptr<FileCache> cache)
        : folder_(std::move(folder)), cache_(std::move(cache)) {}

    std::filesystem::path folder_;
    std::shared_ptr<FileCache> cache_;
};

} // namespace Tavo::Ludara::Server
