#include "app/version/VersionController.h"

#include <string>
#include <system_error>

#include "app/globals/Globals.h"
#include "app/version/PendingPost.h"
#include "app/version/WebAnswer.h"
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "platform/core/Log.h"
#include "platform/json/JsonMapping.h"
#include "platform/storage/Preferences.h"

namespace Tavo::Ludara {
namespace {

constexpr int kOn = 1;
constexpr int kOff = -1;

void StoreIsDev(int value) {
    Platform::Preferences::SetInt(VersionController::kIsDevKey, value);
    try {
        Platform::Preferences::Save();
    } catch (const std::system_error& error) {
        Platform::Log::Error(Platform::Log::TaggedLine(
            "VersionController.IS_DEV", std::string("developer mode kept for this run only: ") + error.what()));
    }
}

void Warn(std::string_view text) {
    Platform::Log::Warning(Platform::Log::ScreenErrorLine("VersionController", text));
}

Version RequestRecord() {
    Version request;
    request.isDev = VersionController::IS_DEV();
    request.platform = static_cast<int>(Globals::GetBuildPlatform());
    request.versionNumber = VersionController::VERSION;
    return request;
}

// The settings in a successful answer, or none with the reason logged.
std::optional<Version> ReadSettings(const Platform::Http::HttpResponse& response) {
    if (!response.Ok()) {
        Warn(response.error);
        return std::nullopt;
    }
    if (WebAnswer::IsHtmlPage(response.Text())) {
        Warn("Não foi possível pegar as configurações do jogo");
        return std::nullopt;
    }
    Platform::Json::ReadResult<Version> read = Platform::Json::FromJson<Version>(WebAnswer::Unwrap(response.Text()));
    if (!read) {
        Warn("Não foi possível pegar as configurações do jogo: " + read.Error());
        return std::nullopt;
    }
    return std::move(read).Value();
}

} // namespace

Engine::Routine VersionController::DownloadConnectionStrings(Callback callback) {
    Platform::Http::HttpClient http(Engine::Runtime::Current().mainThread());
    const PendingPost post(http, URL_START_WEB_API + "version/", Platform::Json::ToJson(RequestRecord()), {},
                           requestTimeout);
    co_await Engine::WaitUntil([&post] { return post.Done(); });
    std::optional<Version> settings = ReadSettings(post.Response());
    const bool loaded = settings.has_value();
    if (loaded) versionConfig = std::move(settings);
    if (callback) callback(loaded);
}

Engine::RoutineHandle VersionController::DownloadConnectionStrings(Engine::Component& host, Callback callback) {
    return host.StartRoutine(DownloadConnectionStrings(std::move(callback)));
}

void VersionController::RestoreInitialState() {
    URL_START_WEB_API.clear();
    versionConfig.reset();
    requestTimeout = std::chrono::seconds(TIMEOUT_SECONDS);
}

bool VersionController::IS_DEV() {
    if (!Platform::Preferences::HasKey(kIsDevKey)) {
        StoreIsDev(kOff);
        return false;
    }
    // The int probe's default is off, so a float or string stored under the key reads as off.
    return Platform::Preferences::GetInt(kIsDevKey, kOff) == kOn;
}

void VersionController::IS_DEV(bool value) { StoreIsDev(value ? kOn : kOff); }

} // namespace Tavo::Ludara
