#pragma once
// The client properties: loaded by Init from the file "Tavo/TavoPropertiesData.json" in the
// resource folder (the assets shipped with the client). Main thread.

#include <filesystem>
#include <optional>

#include "app/records/TavoPropertiesData.h"

namespace Engine {
class View;
}

namespace Tavo {

class Tavo {
public:
    // None until Init has loaded the file.
    static const std::optional<Ludara::TavoPropertiesData>& Properties();

    // Loads the properties file; `host`, the calling view, is not used. The setting
    // versionControllerUrl, when not empty, replaces the file's VERSION_CONTROLLER_URL. False,
    // with an error in the log and Properties() left as it was, when the file is missing or
    // malformed.
    static bool Init(const Engine::View* host = nullptr);

    // The folder holding the shipped assets (by default the source tree's assets/).
    static const std::filesystem::path& ResourceFolder();
    static void SetResourceFolder(std::filesystem::path folder);

    static constexpr const char* kPropertiesPath = "Tavo/TavoPropertiesData.json";
};

} // namespace Tavo
