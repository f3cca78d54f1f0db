#pragma once
// The deck host: serves one folder as a plain file host, so the client finds the catalogue at
// "decks/info" and deck n at "decks/n" below the host's base address. Every file below the folder
// is served (GET and HEAD) from memory (FileCache); a target that could leave the folder is
// refused with 404 and a warning in the log, exactly like a file that is not there, so a probe
// learns nothing.

#include <memory>

#include "server/decks/FileCache.h"
#include "server/http/HttpRouter.h"

namespace Tavo::Ludara::Server {

class DeckHost {
public:
    explicit DeckHost(ServedFolder folder, FileCacheLimits limits = {})
        : cache_(std::make_shared<FileCache>(std::move(folder), limits)) {}

    // Adds the host's route (every GET path) to the router; the route shares the cache.
    void Mount(HttpRouter& router) const;

private:
    std::shared_ptr<FileCache> cache_;
};

} // namespace Tavo::Ludara::Server
