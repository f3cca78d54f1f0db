#pragma once
// How a notification is put before the user: the system's own notification, an alert drawn by
// the application, or not at all.

namespace Platform {

enum class PushDisplayKind { SystemNotification = 0, InAppAlert = 1, Silent = 2 };

} // namespace Platform
