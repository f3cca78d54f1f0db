#pragma once
// The fifty built-in pictures by name: "Photo00" to "Photo19" (figures) and "Clan00" to "Clan29"
// (shields). The client carries them as "Avatars/<name>.svg" in its assets; the server's avatar
// storage offers them rendered as "PhotoNN.jpg" and "ClanNN.png".

#include <string>
#include <vector>

namespace Tavo::Ludara::AvatarTool {

struct Picture {
    std::string name;   // "Photo07"
    std::string svg;    // the document
    std::string served; // the storage's file name, "Photo07.jpg"
};

std::vector<Picture> AllPictures();

} // namespace Tavo::Ludara::AvatarTool
