#pragma once
// One run of the server: opens the deck folder, listens (HTTP, and the game server beside it),
// announces both addresses on out, serves until SIGINT or SIGTERM, then stops cleanly. Returns
// the process's exit code: 0 after a requested stop, 1 when the folder, the log file or an
// address cannot be used.

#include <ostream>

#include "server/app/ServerOptions.h"

namespace Tavo::Ludara::Server {

int RunServer(const ServerOptions& options, std::ostream& out, std::ostream& err);

} // namespace Tavo::Ludara::Server
