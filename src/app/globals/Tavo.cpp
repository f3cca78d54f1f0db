#include "app/globals/Tavo.h"

#include <fstream>
#include <sstream>

#include "app/settings/ClientSettings.h"
#include "platform/core/Log.h"

namespace Tavo {
namespace {

struct TavoState {
    std::optional<Ludara::TavoPropertiesData> properties;
    std::filesystem::path resourceFolder = LUDARA_ASSETS_DIR;
};

TavoState& State() {
    static TavoState state;
    return state;
}

} // namespace

const std::optional<Ludara::TavoPropertiesData>& Tavo::Properties() { return State().properties; }

bool Tavo::Init(const Engine::View*) {
    auto read = LoadResource<Ludara::TavoPropertiesData>(kPropertiesPath);
    if (!read) {
        Platform::Log::ThrownError("Tavo", "Init: " + read.Error());
        return false;
    }
    // The settings file may point the version check elsewhere without touching the shipped file.
    const std::string& overridden = Ludara::ClientSettings::Current().versionControllerUrl;
    if (!overridden.empty()) read->VERSION_CONTROLLER_URL = overridden;
    State().properties = std::move(read).Value();
    return true;
}

Platform::Json::ReadResult<std::string> Tavo::ReadResourceText(const std::filesystem::path& relativePath) {
    const std::filesystem::path file = State().resourceFolder / relativePath;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in) return Platform::Json::ReadResult<std::string>::Failure("cannot read " + file.string());
    return Platform::Json::ReadResult<std::string>::Success(text.str());
}

const std::filesystem::path& Tavo::ResourceFolder() { return State().resourceFolder; }

void Tavo::SetResourceFolder(std::filesystem::path folder) { State().resourceFolder = std::move(folder); }

} // namespace Tavo
