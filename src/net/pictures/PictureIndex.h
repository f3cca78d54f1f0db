#pragma once
// The picture cache's index, `avatarsDictionary`: picture address -> local picture reference (a
// built-in resource path "Avatars/PhotoNN" / "Avatars/ClanNN", or a cached file of the picture
// folder). It is kept in the data folder as the file "Avatars", a stored string dictionary.

#include <string>
#include <string_view>

#include "platform/nrbf/TableCodecs.h"

namespace Tavo::Ludara {

class PictureIndex {
public:
    static constexpr std::string_view FILE_NAME = "Avatars";
    static constexpr int kPhotoCount = 20;
    static constexpr int kClanCount = 30;

    // The stored index, or an empty one when there is none or it does not read (logged).
    static PictureIndex Load();

    // Maps the storage addresses of the fifty built-in pictures to their resources
    // (storage + "Photo07.jpg" -> "Avatars/Photo07", storage + "Clan03.png" -> "Avatars/Clan03").
    void RegisterBuiltIns(std::string_view avatarStorageUrl);

    const std::string* Find(std::string_view address) const { return avatarsDictionary.Find(address); }
    void Set(std::string address, std::string reference) {
        avatarsDictionary.Set(std::move(address), std::move(reference));
    }
    void Erase(std::string_view address) { avatarsDictionary.Erase(address); }

    // Writes the index to "Avatars"; a failure is logged and the index stays in memory.
    void Save() const;

    Platform::Nrbf::StringTable avatarsDictionary;
};

} // namespace Tavo::Ludara
