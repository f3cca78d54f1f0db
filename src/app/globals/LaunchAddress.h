#pragma once
// The address the application was opened with (`--open-url`, or a ludara:// address handed
// over by the desktop); empty when there is none, as on phones. The login screen reads a token
// from it. Main thread.

#include <string>

namespace Tavo::Ludara {

struct LaunchAddress {
    static inline std::string url;
};

} // namespace Tavo::Ludara
