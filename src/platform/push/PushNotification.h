#pragma once
// A notification as the push service hands it over: how it was shown and what it carries.

#include <map>
#include <string>
#include <vector>

#include "platform/push/PushDisplayKind.h"

namespace Platform {

struct PushNotification {
    struct ActionButton {
        std::string id;
        std::string text;
        std::string icon;
    };

    struct Payload {
        std::string title;
        std::string body;
        // The address the notification opens, empty when none.
        std::string launchUrl;
        std::map<std::string, std::string> additionalData;
        std::vector<ActionButton> actionButtons;
    };

    bool inForeground = false;
    bool shown = true;
    bool silent = false;
    int androidNotificationId = 0;
    PushDisplayKind displayKind = PushDisplayKind::SystemNotification;
    Payload payload;
};

} // namespace Platform
