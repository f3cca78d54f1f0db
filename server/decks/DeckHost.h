#pragma once
// The deck host: serves one folder as a plain file host, so the client finds the catalogue at
// "decks/info" and deck n at "decks/n" below the host's base address. Every file below the folder
// is served (GET and HEAD); a target that could leave the folder is refused with 404 and a
// warning in the log, exactly like a file that is not there, so a probe learns nothing.

#include "server/decks/ServedFolder.h"
#include "server/http/HttpService.h"

namespace Tavo::Ludara::Server {

class DeckHost {
public:
    explicit DeckHost(ServedFolder folder) : folder_(std::move(folder)) {}

    // Adds the host's route to the service; the route keeps its own copy of the folder.
    void Mount(HttpService& service) const;

private:
    ServedFolder folder_;
};

} // namespace Tavo::Ludara::Server
