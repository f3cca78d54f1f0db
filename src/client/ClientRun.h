#pragma once
// Runs the client the command line asked for: a window or a headless frame, the first scene,
// and, when asked, the automation driver fed by a script, standard input or the automation port.

#include "client/ClientOptions.h"

namespace Tavo::Ludara {

// The process exit code: 0 on a clean end, 1 when the client could not start or a script
// failed, 2 for a usage error found late (a script or a scene that does not exist).
int RunClient(const ClientOptions& options);

} // namespace Tavo::Ludara
