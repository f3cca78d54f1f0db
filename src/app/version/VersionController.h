#pragma once
// The client's version check and the developer mode that it reports. Developer mode lives in the
// preferences store under "IS_DEV" as the int 1 (on) or -1 (off); anything else there reads as
// off. Main thread.

#include <string_view>

#include "app/records/Version.h"

namespace Tavo::Ludara {

class VersionController {
public:
    static constexpr std::string_view kIsDevKey = "IS_DEV";

    // Developer mode, a property: IS_DEV() reads it, IS_DEV(value) writes it. Reading a missing
    // key stores off first. A store that cannot be written keeps the value for this run and logs.
    static bool IS_DEV();
    static void IS_DEV(bool value);

    // The connection settings of the last version check (web API, game-server address, ports
    // and zones); the game-server sessions connect with them.
    static inline Version versionConfig;
};

} // namespace Tavo::Ludara
