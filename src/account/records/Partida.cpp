#include "account/records/Partida.h"

#include "app/settings/ClientSettings.h"
#include "platform/json/JsonMapping.h"

namespace Tavo::Ludara {
namespace {

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

std::string WithoutTrailingSlash(std::string address) {
    while (!address.empty() && address.back() == '/') address.pop_back();
    return address;
}

// The storage's first built-in avatar, the fallback of every participant without a picture.
std::string FirstBuiltInAvatar(const ClientSettings& settings) { return settings.avatarStorageUrl + "Photo00.jpg"; }

} // namespace

Partida::Jogador::Jogador(int idAvatar, const std::string& avatar, const std::string& sFacebook)
    : IdAvatar(idAvatar), Avatar(AvatarAddress(idAvatar, avatar, sFacebook, ClientSettings::Current())) {}

std::string Partida::Jogador::AvatarAddress(int idAvatar, const std::string& avatar, const std::string& sFacebook,
                                            const ClientSettings& settings) {
    if (idAvatar == 2) {
        if (Contains(avatar, "http")) return avatar;
        return WithoutTrailingSlash(settings.partnerImageHost) + "/avatars/default/alienigena_big.png";
    }
    if (idAvatar == 1) {
        if (Contains(avatar, "http")) return avatar;
        if (sFacebook.empty()) return FirstBuiltInAvatar(settings);
        return WithoutTrailingSlash(settings.facebookGraphHost) + "/" + sFacebook + "/picture?width=128&height=128";
    }
    if (idAvatar < 100) return FirstBuiltInAvatar(settings);
    const std::string storageHost = settings.AvatarStorageHostName();
    if (!storageHost.empty() && Contains(avatar, storageHost)) return avatar;
    return settings.avatarStorageUrl + avatar;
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
