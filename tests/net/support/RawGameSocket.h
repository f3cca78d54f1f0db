#pragma once
// A blocking loopback socket that speaks the wire by hand: whole frames, or any bytes at all, and
// reads with a deadline. For tests that must send what the project's client never would.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <boost/asio.hpp>

#include "net/wire/FrameCodec.h"
#include "net/wire/Object.h"

namespace NetTest {

class RawGameSocket {
public:
    explicit RawGameSocket(std::uint16_t port);

    void SendBytes(std::string_view bytes);
    void SendFrame(const Tavo::Wire::Object& message);
    // Logs in to the zone with the test password and returns the "loginOk" (or what came instead).
    std::optional<Tavo::Wire::Object> Login(const std::string& zone, const std::string& user);
    // The next message, or none when the deadline passes or the server closed the connection.
    std::optional<Tavo::Wire::Object> ReadFrame(std::chrono::milliseconds deadline = std::chrono::seconds(5));
    // The next message of this kind, skipping the others.
    std::optional<Tavo::Wire::Object> ReadKind(std::string_view kind,
                                               std::chrono::milliseconds deadline = std::chrono::seconds(5));
    // True once the server has closed the connection (what it sent before is skipped).
    bool ClosedByServer(std::chrono::milliseconds deadline = std::chrono::seconds(5));
    // Stops reading for good: the kernel's receive buffer fills and the server's sends back up.
    void ShrinkReceiveBuffer();

private:
    // Reads once with the deadline: false on timeout; sets closed_ on EOF or error.
    bool ReadSome(std::chrono::milliseconds deadline);

    boost::asio::io_context io_;
    boost::asio::ip::tcp::socket socket_;
    Tavo::Wire::FrameDecoder decoder_;
    bool closed_ = false;
};

} // namespace NetTest
