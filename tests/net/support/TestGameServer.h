#pragma once
// The project's game server on a loopback port with the two zones of the game and test handlers
// in place of the ones their features bring: a login hook that accepts the password "secret"
// (any other is refused with code 7; the user "faulty" makes it throw), and zone commands that
// put the sender in a room, take it out, set a room variable, echo their parameters and throw
// ("fail"). A login also passes with "secret" as its "Token" parameter, the way the game's own
// handlers log in; a test may add zone commands of its own (`extra`, for every zone).

#include <memory>
#include <string>

#include "server/game/GameServer.h"

namespace NetTest {

inline constexpr const char* kPassword = "secret";

// A loopback port that nothing listens on (it was free a moment ago): connections are refused.
std::uint16_t UnusedPort();

class TestGameServer {
public:
    explicit TestGameServer(Tavo::Ludara::Server::GameServerOptions options = {},
                            const Tavo::Ludara::Server::Extension& extra = {});
    ~TestGameServer();

    std::uint16_t port() const { return server_->Port(); }
    Tavo::Ludara::Server::GameServer& server() { return *server_; }
    // How many users are logged in to the zone now.
    std::size_t UsersIn(const std::string& zone);

private:
    std::unique_ptr<Tavo::Ludara::Server::GameServer> server_;
};

} // namespace NetTest
