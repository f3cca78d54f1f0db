#include "platform/push/PushNames.h"

namespace Platform {

std::string_view PushName(PushLogLevel level) {
    switch (level) {
    case PushLogLevel::Off: return "Off";
    case PushLogLevel::Fatal: return "Fatal";
    case PushLogLevel::Error: return "Error";
    case PushLogLevel::Warning: return "Warning";
    case PushLogLevel::Info: return "Info";
    case PushLogLevel::Debug: return "Debug";
    case PushLogLevel::Verbose: return "Verbose";
    }
    return "Unknown";
}

std::string_view PushName(PushDisplayKind kind) {
    switch (kind) {
    case PushDisplayKind::SystemNotification: return "SystemNotification";
    case PushDisplayKind::InAppAlert: return "InAppAlert";
    case PushDisplayKind::Silent: return "Silent";
    }
    return "Unknown";
}

std::string_view PushName(PushActionKind kind) {
    switch (kind) {
    case PushActionKind::Opened: return "Opened";
    case PushActionKind::ButtonPressed: return "ButtonPressed";
    }
    return "Unknown";
}

} // namespace Platform
