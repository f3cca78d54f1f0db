#pragma once
// The client's picture loader: every avatar, clan shield and remote picture that a screen shows
// comes through it. A picture is found in three tiers: the fifty built-in pictures, files
// downloaded earlier (the index "Avatars" remembers both across runs), and a download. A
// download is used only when it is at most kMaxPictureBytes and decodes as PNG or JPEG; then it
// is written to the picture folder and mapped, and a mapped address is never fetched again
// unless its file has gone. Main thread; the process keeps one loader for its whole run.

#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/ui/Sprite.h"
#include "net/pictures/PictureDownload.h"
#include "net/pictures/PictureIndex.h"
#include "net/pictures/PictureNames.h"
#include "platform/core/MainThreadQueue.h"

namespace Platform::Http {
class HttpClient;
}

namespace Tavo::Ludara {

using PictureCallback = std::function<void(std::shared_ptr<Engine::Sprite>)>;
using DownloadCallback = std::function<void(PictureDownload)>;

class PictureLoader {
public:
    static constexpr std::size_t kMaxPictureBytes = 2u * 1024u * 1024u;
    // Shown when a picture cannot be had: the storage's "Photo01.jpg" (a built-in picture).
    static constexpr std::string_view kDefaultAvatar = "Photo01.jpg";

    // Loads the index and registers the built-in pictures under the storage address of the
    // current PictureHosts, then saves it.
    explicit PictureLoader(Platform::MainThreadQueue& queue);
    ~PictureLoader();
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    // A complete address or a short picture name; the requested picture, else the default
    // avatar, else null, exactly once: in this call for the first two tiers, later for a download.
    void GetAvatarSprite(std::string_view avatarName, PictureCallback callback);
    // One address of a known type through the three tiers; null when it cannot be had.
    void GetPicture(AvatarType avatarType, std::string_view address, PictureCallback callback);
    // Downloads one picture; a name without "http:" is put after Globals::gameAvatarURL. The
    // callback runs in a later frame with the finished download, failed or not.
    void GetPictureFromUrl(std::string_view url, DownloadCallback callback);

    static std::string AdjustPictureName(std::string_view url) { return PictureNames::AdjustPictureName(url); }

    const PictureIndex& Index() const { return index_; }

private:
    // GetPicture, with an error before its callback logged and answered with null.
    void GuardedGetPicture(AvatarType avatarType, const std::string& address, const PictureCallback& callback);
    static void Refuse(const std::exception& error, const PictureCallback& callback);
    // The mapped picture: built-in, else the cached file; a file that is unreadable loses its entry.
    std::shared_ptr<Engine::Sprite> FromCache(AvatarType avatarType, const std::string& address);
    void Download(AvatarType avatarType, std::string address, PictureCallback callback);
    void Keep(const std::string& address, const std::string& file, std::span<const std::uint8_t> bytes);

    std::unique_ptr<Platform::Http::HttpClient> http_;
    PictureIndex index_;
};

} // namespace Tavo::Ludara
