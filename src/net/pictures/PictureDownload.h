#pragma once
// One finished picture download as GetPictureFromUrl hands it over: the bytes as received, the
// decoded picture (null unless the bytes are a PNG or JPEG picture that decodes) and why it
// failed ("" when the picture is there).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace Tavo::Ludara {

struct PictureDownload {
    std::string url;
    std::vector<std::uint8_t> bytes;
    std::shared_ptr<Engine::Sprite> picture;
    std::string error;

    bool Ok() const { return picture != nullptr; }
};

} // namespace Tavo::Ludara
