#include "account/records/Partida.h"

#include "account/records/PictureHosts.h"
#include "platform/json/JsonMapping.h"

namespace Tavo::Ludara {
namespace {

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

std::string WithoutTrailingSlash(std::string address) {
    while (!address.empty() && address.back() == '/') address.pop_back();
    return address;
}

// The storage's first built-in avatar, the fallback of every participant without a picture.
std::string FirstBuiltInAvatar(const PictureHosts& hosts) { return hosts.avatarStorageUrl + "Photo00.jpg"; }

} // namespace

Partida::Jogador::Jogador(int idAvatar, const std::string& avatar, const std::string& sFacebook)
    : IdAvatar(idAvatar), Avatar(AvatarAddress(idAvatar, avatar, sFacebook, PictureHosts::Current())) {}

std::string Partida::Jogador::AvatarAddress(int idAvatar, const std::string& avatar, const std::string& sFacebook,
                                            const PictureHosts& hosts) {
    if (idAvatar == 2) {
        if (Contains(avatar, "http")) return avatar;
        return WithoutTrailingSlash(hosts.partnerImageHost) + "/avatars/default/alienigena_big.png";
    }
    if (idAvatar == 1) {
        if (Contains(avatar, "http")) return avatar;
        if (sFacebook.empty()) return FirstBuiltInAvatar(hosts);
        return WithoutTrailingSlash(hosts.facebookGraphHost) + "/" + sFacebook + "/picture?width=128&height=128";
    }
    if (idAvatar < 100) return FirstBuiltInAvatar(hosts);
    const std::string storageHost = hosts.AvatarStorageHostName();
    if (!storageHost.empty() && Contains(avatar, storageHost)) return avatar;
    return hosts.avatarStorageUrl + avatar;
}

Partida::Jogador Partida::Jogador::JsonConstruct(Platform::Json::ObjectReader& reader) {
    int idAvatar = 0;
    std::string avatar;
    std::string sFacebook;
    reader.Read("idAvatar", idAvatar);
    reader.Read("avatar", avatar);
    reader.Read("sFacebook", sFacebook);
    return Jogador(idAvatar, avatar, sFacebook);
}

} // namespace Tavo::Ludara
