#pragma once
// One client connection of the game server. Its socket, decoder and send queue live on the
// session's own strand; what a frame asks of a zone is posted to that zone's strand. The first
// frame must be a "login"; a frame that breaks the format, a silence longer than the idle timeout
// or a client that lets more than the send cap pile up closes this session, with one log line,
// and nothing else.

#include <array>
#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <boost/asio.hpp>

#include "net/wire/FrameCodec.h"
#include "server/game/ClientRequest.h"
#include "server/game/GameServerOptions.h"

namespace Tavo::Ludara::Server {

class Zone;

// What every session of one server shares: its limits, its zones and the count of open sessions.
struct SessionContext {
    GameServerOptions options;
    std::function<Zone*(std::string_view)> findZone;
    std::atomic<std::size_t> openSessions{0};
};

using SharedFrame = std::shared_ptr<const std::string>;
SharedFrame MakeFrame(const Wire::Object& message);

class GameSession : public std::enable_shared_from_this<GameSession> {
public:
    using Strand = boost::asio::strand<boost::asio::any_io_executor>;

    // The socket must have been opened on `strand`. Counts itself in context.openSessions.
    GameSession(boost::asio::ip::tcp::socket socket, Strand strand, SessionContext& context);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    void Start();
    // From any thread. With closeAfter the session closes once this frame is written.
    void Send(SharedFrame frame, bool closeAfter = false);
    // From any thread; the reason is logged once ("" for a quiet close).
    void Close(std::string reason);

    const std::string& peer() const { return peer_; }

private:
    void Read();
    void OnRead(const boost::system::error_code& error, std::size_t size);
    // False once the session is closing.
    bool Handle(const Wire::Object& frame);
    void Forward(ClientRequest request);
    void LogUnknownOnce(const std::string& what);
    void Enqueue(SharedFrame frame, bool closeAfter);
    void Write();
    void ArmIdle();
    void CloseNow(const std::string& reason);

    boost::asio::ip::tcp::socket socket_;
    Strand strand_;
    SessionContext& context_;
    std::string peer_;
    boost::asio::steady_timer idle_;
    std::array<char, 4096> readBuffer_{};
    Wire::FrameDecoder decoder_;
    std::deque<SharedFrame> queue_;
    std::size_t queuedBytes_ = 0;
    bool writing_ = false;
    bool closeAfterWrite_ = false;
    bool closed_ = false;
    // The zone the login went to: every later request and the final drop go there, in order.
    Zone* zone_ = nullptr;
    std::set<std::string, std::less<>> loggedUnknown_;
};

} // namespace Tavo::Ludara::Server
