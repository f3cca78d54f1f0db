#include "net/pictures/PictureLoader.h"

#include <exception>
#include <span>

#include "app/globals/Globals.h"
#include "app/persistence/LocalStorage.h"
#include "app/persistence/Storage.h"
#include "net/pictures/BuiltInPictures.h"
#include "net/pictures/PictureBytes.h"
#include "platform/core/Log.h"
#include "platform/http/HttpClient.h"

namespace Tavo::Ludara {
namespace {

// Only PNG and JPEG of a sane size count: the sprite decoder also reads SVG and other formats
// that a picture host has no business sending.
std::shared_ptr<Engine::Sprite> DecodePicture(std::span<const std::uint8_t> bytes) {
    if (!PictureBytes::IsAcceptable(bytes)) return nullptr;
    return Engine::Sprite::FromBytes(bytes);
}

void LogError(std::string_view text) { Platform::Log::ThrownError("PictureLoader", text); }

PictureDownload Finish(std::string url, Platform::Http::HttpResponse response) {
    PictureDownload download{std::move(url), std::move(response.body), nullptr, std::move(response.error)};
    if (!response.Ok()) return download;
    download.picture = DecodePicture(download.bytes);
    if (!download.picture) download.error = "not a PNG or JPEG picture of at most 4096 x 4096";
    return download;
}

} // namespace

PictureLoader::PictureLoader(Platform::MainThreadQueue& queue)
    : http_(std::make_unique<Platform::Http::HttpClient>(queue)), index_(PictureIndex::Load()) {
    index_.RegisterBuiltIns(PictureHosts::Current().avatarStorageUrl);
    index_.Save();
}

PictureLoader::~PictureLoader() = default;

void PictureLoader::GetAvatarSprite(std::string_view avatarName, PictureCallback callback) {
    ClassifiedPicture picture;
    try {
        picture = PictureNames::Classify(avatarName, PictureHosts::Current());
    } catch (const std::exception& error) {
        return Refuse(error, callback);
    }
    GuardedGetPicture(picture.type, picture.address, [this, callback](std::shared_ptr<Engine::Sprite> sprite) {
        if (sprite) return callback(std::move(sprite));
        const std::string fallback = PictureHosts::Current().avatarStorageUrl + std::string(kDefaultAvatar);
        GuardedGetPicture(AvatarType::Tavo, fallback, callback);
    });
}

void PictureLoader::GuardedGetPicture(AvatarType avatarType, const std::string& address,
                                      const PictureCallback& callback) {
    try {
        GetPicture(avatarType, address, callback);
    } catch (const std::exception& error) {
        Refuse(error, callback);
    }
}

void PictureLoader::Refuse(const std::exception& error, const PictureCallback& callback) {
    const std::string line =
        Platform::Log::ThrownErrorLine("ServerManager", std::string("GetAvatarSprite: ") + error.what());
    Platform::Log::Info(line);
    Platform::Log::Error(line);
    callback(nullptr);
}

void PictureLoader::GetPicture(AvatarType avatarType, std::string_view address, PictureCallback callback) {
    const std::string key(address);
    if (index_.Find(key) == nullptr) return Download(avatarType, key, std::move(callback));
    callback(FromCache(avatarType, key));
}

std::shared_ptr<Engine::Sprite> PictureLoader::FromCache(AvatarType avatarType, const std::string& address) {
    if (auto builtIn = BuiltInPictures::Load(*index_.Find(address))) return builtIn;
    const std::optional<std::string> file = PictureNames::LocalFileName(avatarType, address);
    if (!file) throw std::runtime_error("the address " + address + " names no picture file");
    std::shared_ptr<Engine::Sprite> picture;
    try {
        picture = DecodePicture(Kelto::Storage::ReadAllBytes(*file));
    } catch (const Kelto::StorageError& error) {
        LogError(error.what());
    }
    // A file that has gone or no longer decodes is forgotten, so the next request downloads it.
    if (!picture) index_.Erase(address);
    return picture;
}

void PictureLoader::Download(AvatarType avatarType, std::string address, PictureCallback callback) {
    GetPictureFromUrl(address, [this, avatarType, address, callback](PictureDownload download) {
        if (!download.Ok()) {
            LogError("GET " + download.url + ": " + download.error);
            return callback(nullptr);
        }
        const std::optional<std::string> file = PictureNames::LocalFileName(avatarType, address);
        if (!file) {
            LogError("the address " + address + " names no picture file");
            return callback(nullptr);
        }
        Keep(address, *file, download.bytes);
        callback(std::move(download.picture));
    });
}

// A picture that cannot be written is still shown; it is only not mapped.
void PictureLoader::Keep(const std::string& address, const std::string& file, std::span<const std::uint8_t> bytes) {
    try {
        Kelto::LocalStorage::CreateDirectory(kPictureFolder);
        Kelto::Storage::SaveBytes(file, bytes);
    } catch (const Kelto::StorageError& error) {
        return LogError(error.what());
    }
    index_.Set(address, file);
    index_.Save();
}

void PictureLoader::GetPictureFromUrl(std::string_view url, DownloadCallback callback) {
    std::string full(url);
    if (full.find("http:") == std::string::npos) full = Globals::gameAvatarURL + full;
    Platform::Http::HttpOptions options;
    options.maxBodyBytes = kMaxPictureBytes;
    http_->Send({Platform::Http::HttpMethod::Get, full, {}, {}, options},
                [full, callback = std::move(callback)](Platform::Http::HttpResponse response) {
                    callback(Finish(full, std::move(response)));
                });
}

} // namespace Tavo::Ludara
