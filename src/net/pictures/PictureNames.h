#pragma once
// How a picture's address is read: its origin (AvatarType), the address a short picture name
// stands for, and the name of the file that caches it. Every cached picture lives in one folder
// of the data folder, and a name taken from an address that could leave that folder or clash
// with anything (empty, ".", "..", separators, escapes, control bytes, over-long) is replaced by
// a hash of the whole address, so the cache stays inside its folder and still finds the file.

#include <optional>
#include <string>
#include <string_view>

#include "account/records/PictureHosts.h"

namespace Tavo::Ludara {

enum class AvatarType { Facebook = 0, Tavo = 1, Others = 2 };

// The folder of the data folder that holds every downloaded picture.
inline constexpr std::string_view kPictureFolder = "pictures";
// Longer names taken from an address are replaced by the address's hash.
inline constexpr std::size_t kMaxPictureNameBytes = 128;

struct ClassifiedPicture {
    AvatarType type = AvatarType::Others;
    std::string address;
};

class PictureNames {
public:
    // GetAvatarSprite's first step: the Graph API host marks Facebook pictures, the storage host
    // storage pictures, and a bare name holding "Photo" or "Clan" becomes a storage address.
    static ClassifiedPicture Classify(std::string_view avatarName, const PictureHosts& hosts);

    // The file name of an address of type Others: the text after the last "/" (or backslash);
    // without either, the text cleared of ":" and "/" from position round(length / 3) on.
    static std::string AdjustPictureName(std::string_view url);

    // The name the address itself gives its picture (the user id of a Facebook address, the
    // part after "/avatar/" of a storage address), none when it has too few parts.
    static std::optional<std::string> NameFromAddress(AvatarType type, std::string_view address);

    // The cached file of the address, "pictures/<name>": the address's own name when it is a
    // safe file name, else the hash of the address. None when the address has too few parts.
    static std::optional<std::string> LocalFileName(AvatarType type, std::string_view address);

    // Whether `name` can be a file of the picture folder as it stands.
    static bool IsSafeFileName(std::string_view name);
    // "h" and the first 128 bits of the address's SHA-256 in hexadecimal.
    static std::string HashedName(std::string_view address);
};

} // namespace Tavo::Ludara
