/*
 * Runs the server program over the deck folder. The constructor and later restarts share one path,
 * and both listeners ask for port 0, so the system picks free ports.
 */
#include "local/decks/ServerDeckHost.h"

namespace DeckTesting {

ServerDeckHost::ServerDeckHost(const DeckFolder& files) : files_(files) { Restart(); }

void ServerDeckHost::Restart() {
    // The old process object goes first, as its successor uses the same data folder and log.
    process_.reset();
    process_.emplace(LUDARA_SERVER_PROGRAM,
                     std::vector<std::string>{"--http", "127.0.0.1:0", "--game", "127.0.0.1:0", "--decks",
                                              files_.Root().string(), "--data", (scratch_.Path() / "data").string(),
                                              "--log", (scratch_.Path() / "server.log").string()},
                     scratch_.Path() / "server.err");
}

} // namespace DeckTesting
