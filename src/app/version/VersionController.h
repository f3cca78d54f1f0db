#pragma once
// The client's version check and the developer mode that it reports. The check posts the
// client's Version record to URL_START_WEB_API + "version/" and keeps the connection settings
// it answers (the web API address, the game server's address and zones) in versionConfig, once
// per process: a failed check leaves it absent, so the next one tries again. Developer mode lives
// in the preferences store under "IS_DEV" as the int 1 (on) or -1 (off); anything else there
// reads as off. Main thread.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/records/Version.h"
#include "engine/routine/Routine.h"

namespace Engine {
class Component;
}

namespace Tavo::Ludara {

class VersionController {
public:
    static constexpr std::string_view kIsDevKey = "IS_DEV";
    static constexpr const char* VERSION = "4.0.0";
    static constexpr int TIMEOUT_SECONDS = 30;

    // The version endpoint's base address (ending in "/"); the login scene sets it from the
    // client properties before the first check.
    static inline std::string URL_START_WEB_API;
    // The settings of the last successful check; never cleared once loaded.
    static inline std::optional<Version> versionConfig;
    // The time-out of the check and of every web API call: TIMEOUT_SECONDS, shortened by tests.
    static inline std::chrono::milliseconds requestTimeout{TIMEOUT_SECONDS * 1000};

    using Callback = std::function<void(bool loaded)>;

    // The check, as a routine for the caller to start on one of its components and await. The
    // callback gets true once versionConfig is loaded, false (with a warning logged) when the
    // request failed, timed out or was answered with an HTML page or an unreadable record.
    static Engine::Routine DownloadConnectionStrings(Callback callback);
    // The same check started on `host`.
    static Engine::RoutineHandle DownloadConnectionStrings(Engine::Component& host, Callback callback);

    // Developer mode, a property: IS_DEV() reads it, IS_DEV(value) writes it. Reading a missing
    // key stores off first. A store that cannot be written keeps the value for this run and logs.
    static bool IS_DEV();
    static void IS_DEV(bool value);

    // The state of a fresh process (no settings loaded, the standard time-out); for tests and
    // the automation driver.
    static void RestoreInitialState();
};

} // namespace Tavo::Ludara
