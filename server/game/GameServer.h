#pragma once
// The game server's listener: accepts connections, refuses those past the session cap, and runs
// the sockets on an io_context with one or more threads. Every session gets a strand of its own;
// every zone's state changes on the zone's strand (see Zone.h). Stop closes every session.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <boost/asio.hpp>

#include "server/game/GameServerOptions.h"
#include "server/game/GameSession.h"
#include "server/game/Zone.h"
#include "server/game/ZoneConfig.h"

namespace Tavo::Ludara::Server {

class GameServer {
public:
    GameServer(std::vector<ZoneConfig> zones, GameServerOptions options = {});
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Opens the listening socket (port 0: a free port). False, with the reason, on failure.
    bool Bind(const std::string& host, std::uint16_t port, std::string& error);
    void Start();
    // Closes the listener and every session and joins the threads.
    void Stop();
    std::uint16_t Port() const { return port_; }
    std::size_t SessionCount() const { return context_.openSessions.load(); }

    // Runs `work` on the zone's strand and waits for it: for tests and operator tools, which
    // must not touch zone state from their own thread.
    void WithZone(std::string_view zone, const std::function<void(Zone&)>& work);

private:
    void Accept();
    void Refuse(boost::asio::ip::tcp::socket socket);
    Zone* FindZone(std::string_view name);

    // The context outlives the io_context, whose queued handlers may hold the last sessions; the
    // io_context outlives every socket and strand below.
    SessionContext context_;
    boost::asio::io_context io_;
    // Keeps the threads running between connections, so that WithZone and Stop can post.
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> keepRunning_;
    std::vector<std::unique_ptr<Zone>> zones_;
    boost::asio::ip::tcp::acceptor acceptor_;
    boost::asio::steady_timer acceptRetry_;
    std::vector<std::thread> threads_;
    std::uint16_t port_ = 0;
};

} // namespace Tavo::Ludara::Server
