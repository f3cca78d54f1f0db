#pragma once
// Text that came from the network, made safe for a one-line log: control bytes, spaces and DEL
// are written as %XX (the form a request target already uses), so a request can neither break a
// log line nor pass for several fields of it; and cut short, so a huge target cannot grow the log
// by its own size.

#include <cstddef>
#include <string>
#include <string_view>

namespace Tavo::Ludara::Server {

// The most characters a logged target (or method) takes; a longer one ends in "...(N bytes)".
inline constexpr std::size_t kMaxLoggedTarget = 200;

std::string LogSafeText(std::string_view text);

// A request target for the log: LogSafeText of it with every query value replaced by "*", since
// links carry single-use codes in their queries ("/conta/ativar?c=*"), cut to kMaxLoggedTarget
// characters without splitting an escape.
std::string LogSafeTarget(std::string_view target);

// A note of the server's own that may quote what the client sent: control bytes become '?'.
std::string LogSafeNote(std::string note);

} // namespace Tavo::Ludara::Server
