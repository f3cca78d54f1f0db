#include "net/pictures/PictureNames.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <openssl/sha.h>


namespace Tavo::Ludara {
namespace {

std::vector<std::string_view> SplitAtSlashes(std::string_view address) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t slash = address.find('/'); slash != std::string_view::npos; slash = address.find('/', start)) {
        parts.push_back(address.substr(start, slash - start));
        start = slash + 1;
    }
    parts.push_back(address.substr(start));
    return parts;
}

bool Contains(std::string_view text, std::string_view part) {
    return !part.empty() && text.find(part) != std::string_view::npos;
}

} // namespace

ClassifiedPicture PictureNames::Classify(std::string_view avatarName, const PictureHosts& hosts) {
    const std::string name(avatarName);
    if (Contains(name, hosts.FacebookGraphHostName())) return {AvatarType::Facebook, name};
    if (Contains(name, hosts.AvatarStorageHostName())) return {AvatarType::Tavo, name};
    if (Contains(name, "Photo") || Contains(name, "Clan")) return {AvatarType::Tavo, hosts.avatarStorageUrl + name};
    return {AvatarType::Others, name};
}

std::string PictureNames::AdjustPictureName(std::string_view url) {
    if (const std::size_t slash = url.rfind('/'); slash != std::string_view::npos) {
        return std::string(url.substr(slash + 1));
    }
    if (const std::size_t backslash = url.rfind('\\'); backslash != std::string_view::npos) {
        return std::string(url.substr(backslash + 1));
    }
    std::string cleaned(url);
    std::erase(cleaned, ':');
    const auto from = static_cast<std::size_t>(std::lround(static_cast<double>(cleaned.size()) / 3.0));
    return cleaned.substr(from);
}

std::optional<std::string> PictureNames::NameFromAddress(AvatarType type, std::string_view address) {
    const std::vector<std::string_view> parts = SplitAtSlashes(address);
    switch (type) {
    case AvatarType::Facebook:
        if (parts.size() > 3) return std::string(parts[3]);
        return std::nullopt;
    case AvatarType::Tavo:
        if (parts.size() > 4) return std::string(parts[4]);
        return std::nullopt;
    case AvatarType::Others: return AdjustPictureName(address);
    }
    return std::string(); // a value outside the three types names no file of its own
}

std::optional<std::string> PictureNames::LocalFileName(AvatarType type, std::string_view address) {
    const std::optional<std::string> own = NameFromAddress(type, address);
    if (!own) return std::nullopt;
    return std::string(kPictureFolder) + "/" + (IsSafeFileName(*own) ? *own : HashedName(address));
}

bool PictureNames::IsSafeFileName(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.size() > kMaxPictureNameBytes) return false;
    // A percent sign is refused too: a name that looks encoded is one step from a decoded path.
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f || c == '/' || c == '\\' || c == '%';
    });
}

std::string PictureNames::HashedName(std::string_view address) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(address.data()), address.size(), digest);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string name = "h";
    for (int i = 0; i < 16; ++i) {
        name += kHex[digest[i] >> 4];
        name += kHex[digest[i] & 0xf];
    }
    return name;
}

} // namespace Tavo::Ludara
