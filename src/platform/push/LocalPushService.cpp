#include "platform/push/LocalPushService.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/push/PushNames.h"

namespace Platform {
namespace {

constexpr std::string_view kTag = "LocalPushService";

LogLevel DebugLogLevel(PushLogLevel level) {
    switch (level) {
    case PushLogLevel::Off:
    case PushLogLevel::Fatal:
    case PushLogLevel::Error: return LogLevel::Error;
    case PushLogLevel::Warning: return LogLevel::Warning;
    case PushLogLevel::Info: return LogLevel::Info;
    case PushLogLevel::Debug:
    case PushLogLevel::Verbose: return LogLevel::Debug;
    }
    return LogLevel::Debug;
}

} // namespace

void LocalPushService::SetLogLevels(PushLogLevel logLevel, PushLogLevel visualLogLevel) {
    calls_.push_back(Call::SetLogLevels);
    logLevel_ = logLevel;
    visualLogLevel_ = visualLogLevel;
    Report(PushLogLevel::Debug, "log level " + std::string(PushName(logLevel)) + ", on screen " +
                                    std::string(PushName(visualLogLevel)));
}

void LocalPushService::BeginInit(std::string_view appId) {
    calls_.push_back(Call::BeginInit);
    appId_ = appId;
    beganInit_ = true;
}

void LocalPushService::SetNotificationOpenedHandler(NotificationOpenedHandler handler) {
    calls_.push_back(Call::SetNotificationOpenedHandler);
    handler_ = std::move(handler);
}

void LocalPushService::EndInit() {
    calls_.push_back(Call::EndInit);
    if (!beganInit_) {
        Report(PushLogLevel::Error, "initialisation ended without being begun; nothing registered");
        return;
    }
    registered_ = true;
    Report(PushLogLevel::Info, "no push service is reachable here; application " + appId_ + " registered locally");
    std::vector<PushOpenedResult> held = std::exchange(pending_, {});
    for (const PushOpenedResult& result : held) Deliver(result);
}

void LocalPushService::SetForegroundDisplay(PushDisplayKind kind) {
    calls_.push_back(Call::SetForegroundDisplay);
    foregroundDisplay_ = kind;
}

void LocalPushService::Open(const PushOpenedResult& result) {
    if (registered_) {
        Deliver(result);
    } else {
        pending_.push_back(result);
    }
}

void LocalPushService::Deliver(const PushOpenedResult& result) {
    if (!handler_) {
        Report(PushLogLevel::Warning, "a notification was opened with no handler registered; dropped");
        return;
    }
    // A copy: the handler may replace itself while it runs.
    const NotificationOpenedHandler handler = handler_;
    handler(result);
}

void LocalPushService::Report(PushLogLevel level, std::string_view text) const {
    if (level > logLevel_) return;
    Log::Write(DebugLogLevel(level), Log::TaggedLine(kTag, text));
}

} // namespace Platform
