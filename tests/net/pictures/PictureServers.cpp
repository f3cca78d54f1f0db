#include "net/pictures/PictureServers.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "net/pictures/GreyPng.h"

namespace PictureTesting {
namespace {

using Tavo::Ludara::Server::AvatarStorage;
using Tavo::Ludara::Server::HttpAnswer;
using Tavo::Ludara::Server::IncomingRequest;

void Listen(Tavo::Ludara::Server::HttpService& http) {
    std::string error;
    if (!http.Bind("127.0.0.1", 0, error)) throw std::runtime_error(error);
    http.Start();
}

HttpAnswer GraphAnswer(std::string_view path) {
    if (path.starts_with("/text/")) return HttpAnswer::Text(200, "hello, not a picture");
    if (path.starts_with("/svg/")) {
        return HttpAnswer::Text(200, "<svg xmlns=\"http://www.w3.org/2000/svg\"/>", "image/svg+xml");
    }
    if (path.starts_with("/missing/")) return HttpAnswer::Text(404, "not found\n");
    if (path.starts_with("/bomb/")) return HttpAnswer::Text(200, PictureServers::BombPng(), "image/png");
    if (path.starts_with("/big/")) {
        std::string body = PictureServers::ProfilePng();
        body.resize(3 * 1024 * 1024, '\0');
        return HttpAnswer::Text(200, std::move(body), "image/png");
    }
    return HttpAnswer::Text(200, PictureServers::ProfilePng(), "image/png");
}

} // namespace

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

PictureServers::PictureServers() {
    std::string error;
    storage_ = AvatarStorage::Open(data_.Path(), AvatarStorage::DefaultSeedFolder(), error);
    if (!storage_) throw std::runtime_error(error);
    storage_->Mount(storageHttp_.Routes());
    Listen(storageHttp_);
    graphHttp_.Routes().Add("GET", "/",
                            [this](const IncomingRequest& request) {
                                {
                                    const std::lock_guard lock(mutex_);
                                    ++graphRequests_[std::string(request.Path())];
                                }
                                ++graphTotal_;
                                return GraphAnswer(request.Path());
                            },
                            {.prefix = true});
    Listen(graphHttp_);
}

PictureServers::~PictureServers() {
    graphHttp_.Stop();
    storageHttp_.Stop();
}

std::string PictureServers::StorageUrl() const {
    return "http://127.0.0.1:" + std::to_string(storageHttp_.Port()) + AvatarStorage::kRoutePrefix;
}

std::string PictureServers::GraphHost() const { return "http://localhost:" + std::to_string(graphHttp_.Port()); }

void PictureServers::WriteStorageFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(storage_->Folder() / name, std::ios::binary) << bytes;
}

int PictureServers::GraphRequestsFor(const std::string& path) const {
    const std::lock_guard lock(mutex_);
    const auto found = graphRequests_.find(path);
    return found == graphRequests_.end() ? 0 : found->second;
}

const std::string& PictureServers::BombPng() {
    static const std::string png = GreyPng(6000, 6000);
    return png;
}

const std::string& PictureServers::ProfilePng() {
    static const std::string png = ReadAll(AvatarStorage::DefaultSeedFolder() / "Clan11.png");
    return png;
}

} // namespace PictureTesting
