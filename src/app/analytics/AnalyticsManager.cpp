#include "app/analytics/AnalyticsManager.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "app/globals/Globals.h"
#include "app/scenes/PersistentManager.h"
#include "app/settings/ClientSettings.h"
#include "app/version/PendingPost.h"
#include "app/version/VersionController.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/View.h"
#include "platform/core/Log.h"
#include "platform/http/HttpClient.h"
#include "platform/json/JsonMapping.h"

namespace Tavo::Ludara {
namespace {

std::int64_t NowMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

AnalyticsManager::AnalyticsManager() = default;
AnalyticsManager::~AnalyticsManager() = default;

AnalyticsManager& AnalyticsManager::Instance() { return PersistentManager<AnalyticsManager>(kManagerName); }

void AnalyticsManager::Awake() {
    devApelidos = ClientSettings::Current().devNicknames;
    queue_.Load();
}

void AnalyticsManager::Start() { StartRoutine(SendLoop()); }

void AnalyticsManager::SendDesignEvent(std::string_view eventName, double eventValue) {
    AnalyticsEvent event;
    event.kind = AnalyticsEvent::kDesign;
    event.name = std::string(eventName);
    event.value = eventValue == kNoValue ? 1 : eventValue;
    event.time = NowMilliseconds();
    queue_.Push(std::move(event));
}

void AnalyticsManager::SendProgressionEvent(std::string_view status, std::string_view progression01,
                                            std::string_view progression02, std::optional<int> score) {
    AnalyticsEvent event;
    event.kind = AnalyticsEvent::kProgression;
    event.name = std::string(status);
    event.progression01 = std::string(progression01);
    event.progression02 = std::string(progression02);
    event.score = score;
    event.time = NowMilliseconds();
    queue_.Push(std::move(event));
}

void AnalyticsManager::CheckUserDev(std::string_view nickname) {
    const std::string lower = Lower(nickname);
    if (std::ranges::any_of(devApelidos, [&lower](const std::string& dev) { return Lower(dev) == lower; })) {
        isDeveloper = true;
    }
}

void AnalyticsManager::Login(int idTavo) {
    SendDesignEvent("TavoLogin", idTavo);
    SendProgressionEvent("Complete", "version", VersionController::VERSION);
}

void AnalyticsManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) SendSceneEvent("Foco:");
}

void AnalyticsManager::OnApplicationPause(bool paused) {
    if (paused) SendSceneEvent("Pause:");
}

void AnalyticsManager::OnApplicationQuit() { SendSceneEvent("Saiu:"); }

void AnalyticsManager::SendSceneEvent(std::string_view prefix) {
    SendDesignEvent(std::string(prefix) + runtime().scenes().activeScene());
}

Engine::Routine AnalyticsManager::SendLoop() {
    while (true) {
        co_await Engine::WaitForSecondsRealtime(kSendSeconds);
        if (queue_.Size() > 0 && VersionController::versionConfig) co_await SendBatch();
    }
}

Engine::Routine AnalyticsManager::SendBatch() {
    if (!http_) http_ = std::make_unique<Platform::Http::HttpClient>(runtime().mainThread());
    const std::vector<AnalyticsEvent> batch = queue_.Front(kBatchSize);
    const PendingPost post(*http_, VersionController::versionConfig->webapiUrl + "analytics/", Platform::Json::ToJson(batch),
                           {{"viravuz", Globals::playerToken}}, VersionController::requestTimeout);
    co_await Engine::WaitUntil([&post] { return post.Done(); });
    if (!post.Response().Ok()) {
        Platform::Log::Tagged("AnalyticsManager", "a batch stays queued: " + post.Response().error);
        co_return;
    }
    queue_.Drop(batch.size());
}

} // namespace Tavo::Ludara
