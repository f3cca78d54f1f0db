#pragma once
// The push service that runs when no outside push service can be reached (desktop builds, tests,
// automation). It keeps what the client registered (every call in order, the application id,
// the log levels, the foreground display) and stands in for the user's tap on a notification
// through Open, delivering it to the registered handler as a service would. It reports on
// itself through the debug log, filtered by the log level the client set; until then it says
// nothing. Main thread.

#include <string>
#include <vector>

#include "platform/push/PushService.h"

namespace Platform {

class LocalPushService final : public PushService {
public:
    enum class Call { SetLogLevels, BeginInit, SetNotificationOpenedHandler, EndInit, SetForegroundDisplay };

    void SetLogLevels(PushLogLevel logLevel, PushLogLevel visualLogLevel) override;
    void BeginInit(std::string_view appId) override;
    void SetNotificationOpenedHandler(NotificationOpenedHandler handler) override;
    void EndInit() override;
    void SetForegroundDisplay(PushDisplayKind kind) override;

    // The user opens a notification. Once registered it goes to the handler at once; opened
    // earlier (the tap that launched the application) it is held and delivered at EndInit, as a
    // service does. With no handler registered by then it is dropped.
    void Open(const PushOpenedResult& result);

    const std::vector<Call>& calls() const { return calls_; }
    const std::string& appId() const { return appId_; }
    PushLogLevel logLevel() const { return logLevel_; }
    PushLogLevel visualLogLevel() const { return visualLogLevel_; }
    PushDisplayKind foregroundDisplay() const { return foregroundDisplay_; }
    // EndInit came after a BeginInit.
    bool registered() const { return registered_; }

private:
    void Deliver(const PushOpenedResult& result);
    void Report(PushLogLevel level, std::string_view text) const;

    std::vector<Call> calls_;
    std::string appId_;
    PushLogLevel logLevel_ = PushLogLevel::Off;
    PushLogLevel visualLogLevel_ = PushLogLevel::Off;
    PushDisplayKind foregroundDisplay_ = PushDisplayKind::SystemNotification;
    NotificationOpenedHandler handler_;
    bool beganInit_ = false;
    bool registered_ = false;
    std::vector<PushOpenedResult> pending_;
};

} // namespace Platform
