#include "app/globals/Tavo.h"

#include <fstream>
#include <sstream>

#include "app/settings/ClientSettings.h"
#include "platform/core/Log.h"
#include "platform/json/JsonMapping.h"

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
    const std::filesystem::path file = State().resourceFolder / kPropertiesPath;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Platform::Log::ThrownError("Tavo", "Init: cannot open " + file.string());
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto read = Platform::Json::FromJson<Ludara::TavoPropertiesData>(text.str());
    if (!read) {
        Platform::Log::ThrownError("Tavo", "Init: " + file.string() + " - " + read.Error());
        return false;
    }
    // The settings file may point the version check elsewhere without touching the shipped file.
    const std::string& overridden = Ludara::ClientSettings::Current().versionControllerUrl;
    if (!overridden.empty()) read->VERSION_CONTROLLER_URL = overridden;
    State().properties = std::move(read).Value();
    return true;
}

const std::filesystem::path& Tavo::ResourceFolder() { return State().resourceFolder; }

void Tavo::SetResourceFolder(std::filesystem::path folder) { State().resourceFolder = std::move(folder); }

} // namespace Tavo
