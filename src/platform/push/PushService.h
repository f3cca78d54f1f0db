#pragma once
// The push-notification service as the client sees it: the calls that register the device and
// the handler that receives the notifications the user opens. The client talks to whichever
// service is installed for the process; with none installed that is a LocalPushService, the
// stand-in for a machine that reaches no push service. Main thread.

#include <functional>
#include <memory>
#include <string_view>

#include "platform/push/PushDisplayKind.h"
#include "platform/push/PushLogLevel.h"
#include "platform/push/PushOpenedResult.h"

namespace Platform {

class PushService {
public:
    using NotificationOpenedHandler = std::function<void(const PushOpenedResult&)>;

    virtual ~PushService() = default;

    // The service's own log level and the level of the alerts it would put on screen.
    virtual void SetLogLevels(PushLogLevel logLevel, PushLogLevel visualLogLevel) = 0;
    // Registration is the calls between BeginInit and EndInit; the service acts at EndInit.
    virtual void BeginInit(std::string_view appId) = 0;
    virtual void SetNotificationOpenedHandler(NotificationOpenedHandler handler) = 0;
    virtual void EndInit() = 0;
    // How a notification that arrives while the application is in the foreground is shown.
    virtual void SetForegroundDisplay(PushDisplayKind kind) = 0;

    // The service of this process (made on first use when none was installed).
    static std::shared_ptr<PushService> Current();
    // Replaces the service of the process; none puts a fresh LocalPushService in its place.
    static void Install(std::shared_ptr<PushService> service);
};

} // namespace Platform
