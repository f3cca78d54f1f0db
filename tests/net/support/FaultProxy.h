#pragma once
// A loopback TCP proxy in front of a server that can break the connections passing through it:
// cut them (both sides closed), stall them (bytes held back while the sockets stay open, like a
// dead link), close half of them (the client's side stops receiving, its sends still pass), and
// deliver the server's bytes one at a time. New connections are accepted all along, so a client
// can reconnect through the proxy after a cut.

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

#include <boost/asio.hpp>

namespace NetTest {

struct ProxyState;

class FaultProxy {
public:
    explicit FaultProxy(std::uint16_t targetPort);
    ~FaultProxy();
    FaultProxy(const FaultProxy&) = delete;
    FaultProxy& operator=(const FaultProxy&) = delete;

    std::uint16_t port() const { return port_; }

    // Closes every connection open now, on both sides.
    void Cut();
    // While stalled nothing is forwarded either way (held bytes flow again once released).
    void SetStalled(bool stalled);
    // Shuts the client-facing side for sending: the client reads an end of stream.
    void HalfClose();
    void SetByteAtATime(bool oneByte);
    // Connections accepted so far.
    int accepted() const { return accepted_.load(); }

    struct Link;

private:
    void Accept();

    boost::asio::io_context io_;
    boost::asio::ip::tcp::acceptor acceptor_;
    std::uint16_t targetPort_;
    std::uint16_t port_ = 0;
    std::atomic<int> accepted_{0};
    std::shared_ptr<ProxyState> state_;
    std::thread thread_;
};

} // namespace NetTest
