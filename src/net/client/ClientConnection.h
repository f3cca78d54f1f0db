#pragma once
// One TCP connection of the game-server client, living on the client's network thread: it
// resolves and connects, reads frames into the inbox, writes what the main thread sends, and
// watches for a server that stays silent after a ping. It never calls game code; everything it
// learns goes to the inbox stamped with its number.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include <boost/asio.hpp>

#include "net/client/ClientInbox.h"
#include "net/client/GameClientOptions.h"
#include "net/wire/FrameCodec.h"

namespace Tavo::Net {

class ClientConnection : public std::enable_shared_from_this<ClientConnection> {
public:
    ClientConnection(boost::asio::io_context& io, std::shared_ptr<ClientInbox> inbox, std::uint64_t number,
                     const GameClientOptions& options);

    // Each posts its work to the network thread and returns at once.
    void Start(std::string host, std::uint16_t port);
    // With watchSilence, a silence of the server from now on counts (a ping or a login).
    void Send(std::shared_ptr<const std::string> frame, bool watchSilence);
    // Closes without a loss: the main thread asked for it.
    void Close();

private:
    void OnConnected(const boost::system::error_code& error);
    void Read();
    void OnRead(const boost::system::error_code& error, std::size_t size);
    void Write();
    void WatchSilence();
    void Lose(const std::string& reason);
    void Log(Platform::LogLevel level, std::string text);
    void Shut();

    boost::asio::strand<boost::asio::io_context::executor_type> strand_;
    boost::asio::ip::tcp::resolver resolver_;
    boost::asio::ip::tcp::socket socket_;
    boost::asio::steady_timer silence_;
    std::shared_ptr<ClientInbox> inbox_;
    std::uint64_t number_;
    GameClientOptions options_;
    std::array<char, 16384> readBuffer_{};
    Wire::FrameDecoder decoder_;
    std::deque<std::shared_ptr<const std::string>> queue_;
    std::size_t queuedBytes_ = 0;
    bool connected_ = false;
    bool watching_ = false;
    bool closed_ = false;
};

} // namespace Tavo::Net
