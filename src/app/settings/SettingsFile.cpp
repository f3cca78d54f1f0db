#include "app/settings/SettingsFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/json/JsonMapping.h"
#include "platform/storage/AtomicFile.h"

namespace Tavo::Ludara {
namespace {

bool IsKeyIgnoringCase(std::string_view key) {
    // Reading matches names ignoring case, so only a name that matches no setting at all is unknown.
    Platform::Json::Node probe = Platform::Json::Node::Object();
    probe.Add(std::string(key), Platform::Json::Node::Null());
    bool known = false;
    std::apply([&](const auto&... member) { ((known = known || probe.FindIgnoringCase(member.name) != nullptr), ...); },
               ClientSettings::JsonMembers());
    return known;
}

std::vector<std::string> UnknownKeys(std::string_view text) {
    std::vector<std::string> unknown;
    const Platform::Json::ParsedDocument parsed = Platform::Json::ParseDocument(text);
    const auto* root = std::get_if<Platform::Json::Node>(&parsed);
    if (root == nullptr) return unknown;
    for (std::size_t i = 0; i < root->MemberCount(); ++i) {
        if (!IsKeyIgnoringCase(root->KeyAt(i))) unknown.emplace_back(root->KeyAt(i));
    }
    return unknown;
}

SettingsFile::Result CreateWithDefaults(const std::filesystem::path& file) {
    SettingsFile::Result result;
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    // Atomic and flushed, so a kill or a full disk never leaves half a settings file behind.
    try {
        Platform::AtomicFile::Write(file, Platform::Json::ToIndentedJson(result.settings));
    } catch (const std::system_error& failure) {
        result.outcome = SettingsFile::Outcome::NotCreated;
        result.problem = failure.what();
        return result;
    }
    result.outcome = SettingsFile::Outcome::Created;
    return result;
}

} // namespace

SettingsFile::Result SettingsFile::Load(const std::filesystem::path& file) {
    std::error_code error;
    const bool exists = std::filesystem::exists(file, error);
    if (!exists && !error) return CreateWithDefaults(file);

    Result result;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (error || !in || std::filesystem::is_directory(file, error)) {
        result.outcome = Outcome::Malformed;
        result.problem = "cannot read " + file.string();
        return result;
    }
    auto read = Platform::Json::FromJson<ClientSettings>(text.str());
    if (!read) {
        result.outcome = Outcome::Malformed;
        result.problem = file.string() + ": " + read.Error();
        return result;
    }
    result.settings = std::move(read).Value();
    result.unknownKeys = UnknownKeys(text.str());
    return result;
}

} // namespace Tavo::Ludara
