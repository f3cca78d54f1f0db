#pragma once
// Where the client's shipped files live (icons, sounds, the client properties): the project's
// assets/ folder unless LUDARA_ASSETS names another one.

#include <filesystem>

namespace Platform {

class AssetFolder {
public:
    static const std::filesystem::path& Get();
    static void Set(std::filesystem::path folder);
    // A file inside the asset folder, e.g. Path("sounds/Click.wav").
    static std::filesystem::path Path(const std::filesystem::path& relative) { return Get() / relative; }
};

} // namespace Platform
