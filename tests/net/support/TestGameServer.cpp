/*
 * Runs a real game server for tests. The constructor takes the game's zones, replaces the commands
 * of each with the test set, adds the caller's own, then binds a loopback port and starts the
 * server; the destructor stops it. Logins go through CheckPassword, which is handed to
 * LudaraZones, and the room commands find their room by name through RoomNamed, so a test need not
 * know room ids.
 */
#include "tests/net/support/TestGameServer.h"

#include <stdexcept>

#include "net/wire/Value.h"
#include "server/game/LudaraZones.h"

namespace NetTest {

using namespace Tavo::Ludara::Server;
using Tavo::Wire::Object;

namespace {

std::variant<LoginAccepted, LoginRefused> CheckPassword(const LoginRequest& request) {
    if (request.user == "faulty") throw std::runtime_error("the account store is gone");
    // Either place may carry the password: the login is refused only when both differ. A missing
    // "Token" is an empty optional, which is unequal to any string.
    if (request.pass != kPassword && request.params.GetString("Token") != kPassword) return LoginRefused{7, "wrong password"};
    Object vars{{"avatar", 1}};
    if (const auto level = request.params.GetInt("level")) vars.Put("level", *level);
    return LoginAccepted{request.user, vars};
}

// The room of that name, made on first use.
int RoomNamed(Zone& zone, const std::string& name) {
    // Ids are tried upwards from 1 and the first one without a room ends the search, so this
    // counts on ids without gaps. With "lobby" as 1 and "a" as 2, asking for "b" passes both,
    // finds no room 3 and creates one.
    for (int id = 1;; ++id) {
        const auto room = zone.FindRoom(id);
        if (!room) return zone.CreateRoom(name);
        if (room->name == name) return id;
    }
}

Extension TestCommands() {
    Extension commands;
    commands["join"] = [](Zone& zone, const ExtensionRequest& request) {
        zone.JoinRoom(request.userId, RoomNamed(zone, request.params.GetString("name").value_or("lobby")));
    };
    commands["leave"] = [](Zone& zone, const ExtensionRequest& request) {
        // The lookup creates a missing room here too, so leaving a name not used before makes that
        // room first.
        zone.LeaveRoom(request.userId, RoomNamed(zone, request.params.GetString("name").value_or("lobby")));
    };
    commands["roomVar"] = [](Zone& zone, const ExtensionRequest& request) {
        const int room = RoomNamed(zone, request.params.GetString("name").value_or("lobby"));
        const Tavo::Wire::Value* value = request.params.Find("value");
        // Without a "value" parameter the variable is still set, to a default-made Value.
        zone.SetRoomVariables(room, Object{{"state", value != nullptr ? *value : Tavo::Wire::Value()}});
    };
    commands["echo"] = [](Zone& zone, const ExtensionRequest& request) {
        zone.SendExtension(request.userId, "echo", request.room, request.params);
    };
    commands["fail"] = [](Zone&, const ExtensionRequest&) { throw std::runtime_error("a handler's fault"); };
    return commands;
}

} // namespace

std::uint16_t UnusedPort() {
    boost::asio::io_context io;
    const boost::asio::ip::tcp::acceptor probe(io, {boost::asio::ip::address_v4::loopback(), 0});
    // Port 0 let the system choose; the probe closes on return, which frees the port again.
    return probe.local_endpoint().port();
}

TestGameServer::TestGameServer(GameServerOptions options, const Extension& extra) {
    auto zones = LudaraZones(CheckPassword);
    for (auto& zone : zones) {
        zone.extension = TestCommands();
        // Added after the test commands, so a command of the same name in `extra` replaces the
        // built-in one.
        for (const auto& [cmd, handler] : extra) zone.extension[cmd] = handler;
    }
    server_ = std::make_unique<GameServer>(std::move(zones), options);
    std::string error;
    // Port 0 lets several test servers run side by side; port() tells which one was given. A
    // failed bind throws before Start.
    if (!server_->Bind("127.0.0.1", 0, error)) throw std::runtime_error(error);
    server_->Start();
}

TestGameServer::~TestGameServer() { server_->Stop(); }

std::size_t TestGameServer::UsersIn(const std::string& zone) {
    std::size_t count = 0;
    // The count is taken inside the callback, while the zone is at hand, and only the number
    // leaves it.
    server_->WithZone(zone, [&count](Zone& z) { count = z.UserCount(); });
    return count;
}

} // namespace NetTest
