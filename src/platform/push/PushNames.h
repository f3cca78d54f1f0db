#pragma once
// The names of the push layer's enumerations, as they appear in log lines.

#include <string_view>

#include "platform/push/PushDisplayKind.h"
#include "platform/push/PushLogLevel.h"
#include "platform/push/PushOpenedResult.h"

namespace Platform {

std::string_view PushName(PushLogLevel level);
std::string_view PushName(PushDisplayKind kind);
std::string_view PushName(PushActionKind kind);

} // namespace Platform
