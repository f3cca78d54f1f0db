#include "server/support/RawHttp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>
#include <cctype>
#include <stdexcept>

namespace ServerTest {
namespace {

constexpr std::string_view kHeadEnd = "\r\n\r\n";

// A connected loopback socket, or -1.
int Connect(std::uint16_t port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    // A server that never answers fails the test instead of hanging it.
    const timeval limit{30, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Trim(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    const std::size_t last = text.find_last_not_of(" \t");
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// The bytes one response takes at the start of received, or 0 while it is incomplete. A response
// without a Content-Length runs to the end of the connection, so it is never complete here.
std::size_t CompleteResponseSize(const std::string& received) {
    const std::size_t headEnd = received.find(kHeadEnd);
    if (headEnd == std::string::npos) return 0;
    const RawResponse head = ParseResponse(received.substr(0, headEnd + kHeadEnd.size()));
    const auto length = head.headers.find("content-length");
    if (length == head.headers.end()) return 0;
    const std::size_t size = headEnd + kHeadEnd.size() + std::stoul(length->second);
    return received.size() >= size ? size : 0;
}

} // namespace

std::string RequestText(const std::string& method, const std::string& target) {
    return method + " " + target +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

RawResponse ParseResponse(const std::string& received) {
    const std::size_t headEnd = received.find(kHeadEnd);
    if (received.rfind("HTTP/1.", 0) != 0 || headEnd == std::string::npos) {
        throw std::runtime_error("not an HTTP response: " + received.substr(0, 80));
    }
    RawResponse response;
    const std::string head = received.substr(0, headEnd);
    response.status = std::stoi(head.substr(head.find(' ') + 1, 3));
    std::size_t lineStart = head.find("\r\n");
    while (lineStart != std::string::npos) {
        lineStart += 2;
        const std::size_t lineEnd = head.find("\r\n", lineStart);
        const std::string line = head.substr(lineStart, lineEnd - lineStart);
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos) response.headers[Lower(line.substr(0, colon))] = Trim(line.substr(colon + 1));
        lineStart = lineEnd;
    }
    const std::string rest = received.substr(headEnd + kHeadEnd.size());
    const auto length = response.headers.find("content-length");
    const std::size_t bodySize =
        length == response.headers.end() ? rest.size() : std::min(rest.size(), std::stoul(length->second));
    response.body = rest.substr(0, bodySize);
    response.trailing = rest.substr(bodySize);
    return response;
}

RawConnection::RawConnection(std::uint16_t port) : socket_(Connect(port)) {
    if (socket_ < 0) throw std::runtime_error("cannot connect to port " + std::to_string(port));
}

RawConnection::~RawConnection() { ::close(socket_); }

void RawConnection::Send(const std::string& bytes) const {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t count = ::send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count <= 0) throw std::runtime_error("the request could not be sent");
        sent += static_cast<std::size_t>(count);
    }
}

void RawConnection::CloseSending() const { ::shutdown(socket_, SHUT_WR); }

bool RawConnection::ReceiveMore() {
    char buffer[16 * 1024];
    const ssize_t count = ::recv(socket_, buffer, sizeof buffer, 0);
    if (count < 0) throw std::runtime_error("the server neither answered nor closed the connection");
    received_.append(buffer, static_cast<std::size_t>(count));
    return count > 0;
}

RawResponse RawConnection::ReceiveResponse() {
    std::size_t size = 0;
    while ((size = CompleteResponseSize(received_)) == 0) {
        if (!ReceiveMore()) throw std::runtime_error("the connection closed before a whole response");
    }
    RawResponse response = ParseResponse(received_.substr(0, size));
    received_.erase(0, size);
    return response;
}

RawResponse RawConnection::ReceiveHead() {
    std::size_t end = 0;
    while ((end = received_.find(kHeadEnd)) == std::string::npos) {
        if (!ReceiveMore()) throw std::runtime_error("the connection closed before a whole head");
    }
    RawResponse response = ParseResponse(received_.substr(0, end + kHeadEnd.size()));
    received_.erase(0, end + kHeadEnd.size());
    return response;
}

RawResponse RawConnection::ReceiveUntilClosed() {
    while (ReceiveMore()) {
    }
    return ParseResponse(received_);
}

std::string RawConnection::WaitUntilClosed() {
    while (ReceiveMore()) {
    }
    return std::exchange(received_, {});
}

RawResponse SendRaw(std::uint16_t port, const std::string& bytes) {
    RawConnection connection(port);
    connection.Send(bytes);
    return connection.ReceiveUntilClosed();
}

bool WaitFor(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

bool ConnectionRefused(std::uint16_t port) {
    const int socket = Connect(port);
    if (socket >= 0) ::close(socket);
    return socket < 0;
}

} // namespace ServerTest
