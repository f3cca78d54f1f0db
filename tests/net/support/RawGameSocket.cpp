#include "tests/net/support/RawGameSocket.h"

#include <array>

#include "net/wire/Value.h"
#include "tests/net/support/TestGameServer.h"

namespace NetTest {
namespace net = boost::asio;

RawGameSocket::RawGameSocket(std::uint16_t port) : socket_(io_) {
    socket_.connect({net::ip::address_v4::loopback(), port});
}

void RawGameSocket::SendBytes(std::string_view bytes) {
    boost::system::error_code ignored;  // the server may have closed already: that is what tests check
    net::write(socket_, net::buffer(bytes.data(), bytes.size()), ignored);
}

void RawGameSocket::SendFrame(const Tavo::Wire::Object& message) { SendBytes(Tavo::Wire::EncodeFrame(message)); }

std::optional<Tavo::Wire::Object> RawGameSocket::Login(const std::string& zone, const std::string& user) {
    SendFrame({{"k", "login"}, {"zone", zone}, {"user", user}, {"pass", kPassword}, {"params", Tavo::Wire::Object{}}});
    return ReadFrame();
}

bool RawGameSocket::ReadSome(std::chrono::milliseconds deadline) {
    std::array<char, 4096> buffer{};
    std::size_t received = 0;
    bool done = false;
    boost::system::error_code result;
    socket_.async_read_some(net::buffer(buffer), [&](const boost::system::error_code& error, std::size_t size) {
        result = error;
        received = size;
        done = true;
    });
    io_.restart();
    io_.run_for(deadline);
    if (!done) {
        socket_.cancel();
        io_.restart();
        io_.run();
        return false;
    }
    if (result) {
        closed_ = true;
        return true;
    }
    decoder_.Feed(std::string_view(buffer.data(), received));
    return true;
}

std::optional<Tavo::Wire::Object> RawGameSocket::ReadFrame(std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        auto next = decoder_.Next();
        if (auto* message = std::get_if<Tavo::Wire::Object>(&next)) return std::move(*message);
        if (std::holds_alternative<Tavo::Wire::DecodeError>(next) || closed_) return std::nullopt;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !ReadSome(left)) return std::nullopt;
    }
}

std::optional<Tavo::Wire::Object> RawGameSocket::ReadKind(std::string_view kind, std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        auto message = ReadFrame(left);
        if (!message || message->GetString("k") == kind) return message;
    }
}

bool RawGameSocket::ClosedByServer(std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!closed_) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !ReadSome(left)) return false;
        decoder_ = Tavo::Wire::FrameDecoder{};  // only the close matters here
    }
    return true;
}

void RawGameSocket::ShrinkReceiveBuffer() { socket_.set_option(net::socket_base::receive_buffer_size(4096)); }

} // namespace NetTest
