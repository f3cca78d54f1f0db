#include "app/version/VersionController.h"

#include <string>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/Preferences.h"

namespace Tavo::Ludara {
namespace {

constexpr int kOn = 1;
constexpr int kOff = -1;

void StoreIsDev(int value) {
    Platform::Preferences::SetInt(VersionController::kIsDevKey, value);
    try {
        Platform::Preferences::Save();
    } catch (const std::system_error& error) {
        Platform::Log::Error(Platform::Log::TaggedLine(
            "VersionController.IS_DEV", std::string("developer mode kept for this run only: ") + error.what()));
    }
}

} // namespace

bool VersionController::IS_DEV() {
    if (!Platform::Preferences::HasKey(kIsDevKey)) {
        StoreIsDev(kOff);
        return false;
    }
    // The int probe's default is off, so a float or string stored under the key reads as off.
    return Platform::Preferences::GetInt(kIsDevKey, kOff) == kOn;
}

void VersionController::IS_DEV(bool value) { StoreIsDev(value ? kOn : kOff); }

} // namespace Tavo::Ludara
