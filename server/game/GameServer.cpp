/*
 * Owns the io_context on which the listener, the zone strands and the session strands run. Bind
 * prepares the acceptor, Start queues the first accept and launches the threads, and the accept
 * handler queues the next accept itself, so accepting is a chain that ends when the acceptor
 * closes. Bind must succeed before Start, because a closed acceptor ends that chain at its first
 * handler. Stop unwinds in the opposite order, while the threads still run.
 */
#include "server/game/GameServer.h"

#include <future>

#include "platform/core/Log.h"
#include "server/game/ServerMessages.h"

namespace Tavo::Ludara::Server {
namespace net = boost::asio;

GameServer::GameServer(std::vector<ZoneConfig> zones, GameServerOptions options)
    : keepRunning_(net::make_work_guard(io_)), acceptor_(io_), acceptRetry_(io_) {
    // FindZone is called from session strands without a lock, which works because zones_ is filled
    // here and not changed afterwards.
    context_.options = options;
    context_.findZone = [this](std::string_view name) { return FindZone(name); };
    // Sessions keep raw Zone pointers, so each zone has its own allocation that stays put when the
    // vector grows.
    for (auto& config : zones) zones_.push_back(std::make_unique<Zone>(io_.get_executor(), std::move(config)));
}

// The threads must be joined before the members they use are destroyed; destroying a joinable
// std::thread would also terminate the process.
GameServer::~GameServer() { Stop(); }

bool GameServer::Bind(const std::string& host, std::uint16_t port, std::string& error) {
    boost::system::error_code code;
    net::ip::tcp::resolver resolver(io_);
    const auto found = resolver.resolve(host, std::to_string(port), net::ip::tcp::resolver::passive, code);
    if (code || found.empty()) {
        error = "cannot listen for the game server on " + host + ": " + (code ? code.message() : "no address");
        return false;
    }
    const net::ip::tcp::endpoint endpoint = found.begin()->endpoint();
    // Each later step runs only while code is clear, so the message below reports the first
    // failure.
    acceptor_.open(endpoint.protocol(), code);
    if (!code) acceptor_.set_option(net::ip::tcp::acceptor::reuse_address(true), code);
    if (!code) acceptor_.bind(endpoint, code);
    if (!code) acceptor_.listen(net::socket_base::max_listen_connections, code);
    if (code) {
        error = "cannot listen for the game server on " + host + ":" + std::to_string(port) + ": " + code.message();
        return false;
    }
    // With port 0 the system picks the port, so it is read back from the socket.
    port_ = acceptor_.local_endpoint().port();
    return true;
}

void GameServer::Start() {
    Accept();
    // A setting of 0 still gives one thread, as max(1, 0) is 1.
    const std::size_t count = std::max<std::size_t>(1, context_.options.threads);
    for (std::size_t i = 0; i < count; ++i) threads_.emplace_back([this] { io_.run(); });
}

// No threads means not started or already stopped, and the waits below would then never end. It
// must not be called from one of the loop's own threads, which would wait for and join itself.
void GameServer::Stop() {
    if (threads_.empty()) return;
    std::promise<void> closed;
    net::post(io_, [this, &closed] {
        boost::system::error_code ignored;
        acceptor_.close(ignored);
        acceptRetry_.cancel();
        closed.set_value();
    });
    closed.get_future().wait();
    // WithZone waits for work that the loop threads run, so this has to precede io_.stop().
    for (auto& zone : zones_) WithZone(zone->name(), [](Zone& z) { z.CloseAll(); });
    // Sessions that never logged in hold only their pending reads; stopping the loop drops them,
    // and their sockets close when the io_context lets go of those handlers.
    keepRunning_.reset();
    io_.stop();
    for (auto& thread : threads_) thread.join();
    threads_.clear();
}

// An unknown name returns without running the work. The lambda can capture locals by reference
// because the caller blocks until it has run; calling this from the zone's own strand would
// deadlock.
void GameServer::WithZone(std::string_view name, const std::function<void(Zone&)>& work) {
    Zone* zone = FindZone(name);
    if (zone == nullptr) return;
    std::promise<void> done;
    net::post(zone->strand(), [&] {
        work(*zone);
        done.set_value();
    });
    done.get_future().wait();
}

void GameServer::Accept() {
    // The strand is made before the connection exists, since the accepted socket is opened on it
    // and the session must use the same one.
    auto strand = net::make_strand(io_);
    acceptor_.async_accept(strand, [this, strand](const boost::system::error_code& error, net::ip::tcp::socket socket) {
        if (error == net::error::operation_aborted || !acceptor_.is_open()) return;
        if (error) {
            // Out of descriptors, most likely: wait a little instead of spinning on the error.
            Platform::Log::Warning("[GameServer] accept failed: " + error.message());
            acceptRetry_.expires_after(std::chrono::milliseconds(100));
            acceptRetry_.async_wait([this](const boost::system::error_code& waitError) {
                // Stop cancels the timer, which arrives here as an error and leaves the accept
                // chain ended.
                if (!waitError) Accept();
            });
            return;
        }
        socket.set_option(net::ip::tcp::no_delay(true));
        // The GameSession constructor raises the count before the next accept is queued. With a
        // cap of 2, a third connection is refused while two sessions exist.
        if (context_.openSessions.load() >= context_.options.maxSessions) {
            Refuse(std::move(socket));
        } else {
            std::make_shared<GameSession>(std::move(socket), strand, context_)->Start();
        }
        Accept();
    });
}

void GameServer::Refuse(net::ip::tcp::socket socket) {
    Platform::Log::Warning("[GameServer] refusing a connection: " + std::to_string(context_.options.maxSessions) +
                           " sessions are open");
    // The short refusal fits the socket's send buffer, so a blocking write cannot stall here.
    boost::system::error_code ignored;
    // Errors are ignored because the socket is closed next whether or not the client got the
    // answer.
    net::write(socket, net::buffer(Wire::EncodeFrame(ServerMessages::LoginError(3, "the server is full"))), ignored);
    socket.shutdown(net::ip::tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
}

Zone* GameServer::FindZone(std::string_view name) {
    for (auto& zone : zones_) {
        if (zone->name() == name) return zone.get();
    }
    return nullptr;
}

} // namespace Tavo::Ludara::Server
