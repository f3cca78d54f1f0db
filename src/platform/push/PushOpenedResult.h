#pragma once
// What the push service reports when the user opens a notification: what the user did with it
// (the notification itself, or one of its buttons) and the notification.

#include <string>

#include "platform/push/PushNotification.h"

namespace Platform {

enum class PushActionKind { Opened = 0, ButtonPressed = 1 };

struct PushOpenedResult {
    struct Action {
        // The pressed button's id; empty when the notification itself was opened.
        std::string id;
        PushActionKind kind = PushActionKind::Opened;
    };

    Action action;
    PushNotification notification;
};

} // namespace Platform
