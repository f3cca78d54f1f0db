#pragma once
// Registers the device with the process's push service once per process. The mode-choice scene
// calls Init every time it starts, so only the first call with a valid id does anything. The
// client sends nothing to the service; a notification the user opens is only dumped to the
// debug log. Main thread.

#include <string_view>

#include "platform/push/PushLogLevel.h"
#include "platform/push/PushOpenedResult.h"

namespace Kelto {

class OneSignalManager {
public:
    static inline bool Initialized = false;

    // appID comes from the build's settings; one that is not a 36-character UUID is logged as an
    // error and nothing is registered (a later call may try again).
    static void Init(std::string_view appID, Platform::PushLogLevel logLevel);

private:
    static void HandleNotificationOpened(const Platform::PushOpenedResult& result);
};

} // namespace Kelto
