#pragma once
// Renders a built-in picture to the file the avatar storage serves: JPEG for figures, PNG (with
// its transparency) for shields. It uses the same SVG decoder as the client (SDL2_image), so a
// built-in picture and its download show the same pixels.

#include <filesystem>
#include <string>

namespace Tavo::Ludara::AvatarTool {

// Writes `svg` rendered at its own size to `file`, in the format its extension names (".jpg" or
// ".png"). Returns "" or why it failed.
std::string RenderTo(const std::string& svg, const std::filesystem::path& file);

} // namespace Tavo::Ludara::AvatarTool
