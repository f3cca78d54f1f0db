#pragma once
// The servers a picture test talks to, on loopback ports of their own: the project's avatar
// storage (the server's own HttpService and AvatarStorage over a scratch data folder, seeded from
// the shipped pictures), and a stand-in for the Graph API of Facebook profile pictures, which we
// cannot reach: it answers "/<id>/picture" with a PNG, "/text/..." with text, "/svg/..." with an
// SVG, "/big/..." with a PNG-looking body past the picture cap, "/bomb/..." with a small real PNG
// of 36 megapixels, and counts requests per path.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "server/avatars/AvatarStorage.h"
#include "server/http/HttpService.h"
#include "support/ScratchFolder.h"

namespace PictureTesting {

// The whole file as bytes ("" when it cannot be read).
std::string ReadAll(const std::filesystem::path& file);

class PictureServers {
public:
    PictureServers();
    ~PictureServers();
    PictureServers(const PictureServers&) = delete;
    PictureServers& operator=(const PictureServers&) = delete;

    // "http://127.0.0.1:PORT/avatar/"
    std::string StorageUrl() const;
    // "http://localhost:PORT", the Graph stand-in's scheme and host.
    std::string GraphHost() const;
    // A file of the storage's folder, for the tests that add their own pictures.
    void WriteStorageFile(const std::string& name, const std::string& bytes) const;

    // Requests the Graph stand-in received for this path (without the query).
    int GraphRequestsFor(const std::string& path) const;
    int GraphRequests() const { return graphTotal_.load(); }

    // The PNG the stand-in serves as every profile picture.
    static const std::string& ProfilePng();
    static const std::string& BombPng();

private:
    TestSupport::ScratchFolder data_;
    std::optional<Tavo::Ludara::Server::AvatarStorage> storage_;
    Tavo::Ludara::Server::HttpService storageHttp_;
    Tavo::Ludara::Server::HttpService graphHttp_;
    mutable std::mutex mutex_;
    std::map<std::string, int> graphRequests_;
    std::atomic<int> graphTotal_{0};
};

} // namespace PictureTesting
