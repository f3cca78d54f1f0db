#include "app/settings/ClientSettings.h"

#include <variant>

#include "platform/json/JsonMapping.h"

namespace Tavo::Ludara {
namespace {

ClientSettings& CurrentSettings() {
    static ClientSettings settings;
    return settings;
}

template <class F>
void ForEachKey(F visit) {
    std::apply([&](const auto&... member) { (visit(member.name), ...); }, ClientSettings::JsonMembers());
}

// Reads one member over `settings`; false, with the error, when the value does not fit.
bool ReadOne(ClientSettings& settings, std::string_view key, Platform::Json::Node value, std::string& error) {
    Platform::Json::Node object = Platform::Json::Node::Object();
    object.Add(std::string(key), std::move(value));
    Platform::Json::ReadContext context;
    ClientSettings updated = settings;
    if (!Platform::Json::ReadInto(object, updated, context)) {
        error = context.Error();
        return false;
    }
    settings = std::move(updated);
    return true;
}

} // namespace

const ClientSettings& ClientSettings::Current() { return CurrentSettings(); }

void ClientSettings::SetCurrent(ClientSettings settings) {
    PictureHosts::SetCurrent(settings.Pictures());
    CurrentSettings() = std::move(settings);
}

PictureHosts ClientSettings::Pictures() const { return {avatarStorageUrl, facebookGraphHost, partnerImageHost}; }

bool ClientSettings::IsKey(std::string_view key) {
    bool found = false;
    ForEachKey([&](std::string_view name) { found = found || name == key; });
    return found;
}

std::string ClientSettings::KeyList() {
    std::string list;
    ForEachKey([&](std::string_view name) {
        if (!list.empty()) list += ", ";
        list += name;
    });
    return list;
}

std::string ClientSettings::ApplyOverride(std::string_view key, std::string_view value) {
    if (!IsKey(key)) return "unknown setting " + std::string(key) + " (settings: " + KeyList() + ")";
    std::string error;
    // The value is parsed on its own, so no text can reach a second setting.
    Platform::Json::ParsedDocument parsed = Platform::Json::ParseDocument(value);
    if (auto* node = std::get_if<Platform::Json::Node>(&parsed); node && !node->IsNull()) {
        if (ReadOne(*this, key, std::move(*node), error)) return "";
    }
    std::string textError;
    if (ReadOne(*this, key, Platform::Json::Node::String(std::string(value)), textError)) return "";
    return error.empty() ? textError : error;
}

} // namespace Tavo::Ludara
