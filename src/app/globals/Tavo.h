#pragma once
// The client properties: loaded by Init from the file "Tavo/TavoPropertiesData.json" in the
// resource folder (the assets shipped with the client). Main thread.

#include <filesystem>
#include <optional>

#include "app/records/TavoPropertiesData.h"
#include "platform/json/JsonMapping.h"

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

    // A JSON resource below ResourceFolder() (such as Cities::kResourcePath) read into T; the
    // error names the file.
    template <class T>
    static Platform::Json::ReadResult<T> LoadResource(const std::filesystem::path& relativePath) {
        Platform::Json::ReadResult<std::string> text = ReadResourceText(relativePath);
        if (!text) return Platform::Json::ReadResult<T>::Failure(text.Error());
        auto read = Platform::Json::FromJson<T>(*text);
        if (!read) return Platform::Json::ReadResult<T>::Failure((ResourceFolder() / relativePath).string() + ": " + read.Error());
        return read;
    }
    static Platform::Json::ReadResult<std::string> ReadResourceText(const std::filesystem::path& relativePath);
};

} // namespace Tavo
