#pragma once
// How much the push service itself reports, from nothing to everything; a level lets through
// its own messages and every more serious one.

namespace Platform {

enum class PushLogLevel { Off = 0, Fatal = 1, Error = 2, Warning = 3, Info = 4, Debug = 5, Verbose = 6 };

} // namespace Platform
