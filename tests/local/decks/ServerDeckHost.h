#pragma once
// The project's own server (ludara-server) as the deck host, on a loopback port, serving a
// DeckFolder. The server keeps what it served in memory and looks at a file again only a second
// later, so a test that changes the host's files restarts it instead of waiting.

#include <optional>
#include <string>

#include "local/decks/DeckFolder.h"
#include "server/support/ServerProcess.h"
#include "support/ScratchFolder.h"

namespace DeckTesting {

class ServerDeckHost {
public:
    explicit ServerDeckHost(const DeckFolder& files);

    // The base address, ending in "/"; it changes with every restart.
    std::string BaseUrl() const { return process_->BaseUrl(); }
    // A fresh server over the same folder, serving the files as they are now.
    void Restart();

private:
    const DeckFolder& files_;
    TestSupport::ScratchFolder scratch_;  // the server's own data and log
    std::optional<ServerTest::ServerProcess> process_;
};

} // namespace DeckTesting
