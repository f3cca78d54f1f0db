#pragma once
// Text that came from the network, made safe for a one-line log: control bytes, spaces and DEL
// are written as %XX (the form a request target already uses), so a request can neither break a
// log line nor pass for several fields of it.

#include <string>
#include <string_view>

namespace Tavo::Ludara::Server {

std::string LogSafeText(std::string_view text);

// A request target for the log: LogSafeText of it with every query value replaced by "*", since
// links carry single-use codes in their queries ("/conta/ativar?c=*").
std::string LogSafeTarget(std::string_view target);

} // namespace Tavo::Ludara::Server
