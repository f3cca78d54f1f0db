#include "app/push/OneSignalManager.h"

#include <memory>
#include <string>

#include "app/push/PushAppId.h"
#include "platform/core/Log.h"
#include "platform/push/PushNames.h"
#include "platform/push/PushService.h"

namespace Kelto {
namespace {

constexpr std::string_view kTag = "OneSignalManager.Init";

void DumpLine(std::string_view name, std::string_view value) {
    Platform::Log::Info(std::string(name) + "=" + std::string(value));
}

std::string_view BoolText(bool value) { return value ? "true" : "false"; }

} // namespace

void OneSignalManager::Init(std::string_view appID, Platform::PushLogLevel logLevel) {
    if (Initialized) return;
    if (!IsPushAppId(appID)) {
        Platform::Log::Error(Platform::Log::TaggedLine(
            kTag, "the push application id \"" + std::string(appID) +
                      "\" is not a 36-character UUID; the device is not registered for push notifications"));
        return;
    }
    Initialized = true;
    const std::shared_ptr<Platform::PushService> service = Platform::PushService::Current();
    service->SetLogLevels(logLevel, logLevel);
    service->BeginInit(appID);
    service->SetNotificationOpenedHandler(&OneSignalManager::HandleNotificationOpened);
    service->EndInit();
    service->SetForegroundDisplay(Platform::PushDisplayKind::SystemNotification);
}

void OneSignalManager::HandleNotificationOpened(const Platform::PushOpenedResult& result) {
    const Platform::PushNotification& notification = result.notification;
    Platform::Log::Info("[OneSignalManager.Init] START - result dump...");
    DumpLine("actionId", result.action.id);
    DumpLine("actionKind", Platform::PushName(result.action.kind));
    DumpLine("androidNotificationId", std::to_string(notification.androidNotificationId));
    DumpLine("displayKind", Platform::PushName(notification.displayKind));
    DumpLine("inForeground", BoolText(notification.inForeground));
    DumpLine("title", notification.payload.title);
    DumpLine("body", notification.payload.body);
    DumpLine("shown", BoolText(notification.shown));
    DumpLine("silent", BoolText(notification.silent));
    Platform::Log::Info("[OneSignalManager.Init] END");
}

} // namespace Kelto
