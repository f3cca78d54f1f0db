#pragma once
// The pictures that come with the client: "Avatars/Photo00" to "Avatars/Photo19" and
// "Avatars/Clan00" to "Avatars/Clan29", SVG files of the asset folder drawn at kSide pixels.
// Each is decoded once per process and shared. A reference that is not one of the fifty names
// (the index is a file on the device) loads nothing.

#include <memory>
#include <string_view>

#include "engine/ui/Sprite.h"

namespace Tavo::Ludara {

class BuiltInPictures {
public:
    static constexpr int kSide = 256;

    static bool IsBuiltIn(std::string_view reference);
    // The picture, or null for an unknown reference or a file that does not decode (logged).
    static std::shared_ptr<Engine::Sprite> Load(std::string_view reference);
};

} // namespace Tavo::Ludara
