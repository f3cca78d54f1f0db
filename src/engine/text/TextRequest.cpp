#include "engine/text/TextRequest.h"

#include <functional>
#include <string_view>

namespace Engine {
namespace {

void Mix(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

void MixFloat(std::size_t& seed, float value) { Mix(seed, std::hash<float>{}(value)); }

} // namespace

std::size_t TextRequestHash::operator()(const TextRequest& request) const {
    std::size_t seed = std::hash<std::string_view>{}(request.text);
    for (float value : {request.fontSize, request.pixelScale, request.color.r, request.color.g,
                        request.color.b, request.color.a, request.lineSpacing, request.boxSize.x,
                        request.boxSize.y})
        MixFloat(seed, value);
    for (int value : {static_cast<int>(request.alignH), static_cast<int>(request.alignV),
                      static_cast<int>(request.overflow), int{request.bold}, int{request.wrap},
                      int{request.richText}, int{request.passwordMask}})
        Mix(seed, static_cast<std::size_t>(value));
    return seed;
}

} // namespace Engine
