#pragma once
// HTTP exchanges over loopback connections, with requests sent exactly as written: an HTTP client
// library would tidy the targets that the server's refusals are tested with.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace ServerTest {

struct RawResponse {
    int status = 0;
    // Header names in lower case.
    std::map<std::string, std::string> headers;
    std::string body;
    // Anything received after the first response.
    std::string trailing;
};

// "METHOD TARGET HTTP/1.1" with a Host header, an empty body and "Connection: close".
std::string RequestText(const std::string& method, const std::string& target);

// Parses the first response in the bytes; throws when they do not start with one.
RawResponse ParseResponse(const std::string& received);

// One connection, for exchanges that need several requests on it. Receiving waits at most 30 s.
class RawConnection {
public:
    // Throws when nothing accepts the connection.
    explicit RawConnection(std::uint16_t port);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    void Send(const std::string& bytes) const;
    // Half-closes: the server sees the end of the request stream, the answers can still arrive.
    void CloseSending() const;
    // Reads one whole response (its body as long as its Content-Length says).
    RawResponse ReceiveResponse();
    // Reads one response head only (an interim answer such as 100 Continue).
    RawResponse ReceiveHead();
    // Reads until the server closes the connection, then parses the first response.
    RawResponse ReceiveUntilClosed();
    // Reads until the server closes the connection; returns what arrived that was not read yet.
    std::string WaitUntilClosed();

private:
    // Appends what arrives next to received_; false once the server has closed.
    bool ReceiveMore();

    int socket_ = -1;
    std::string received_;
};

// Sends the bytes on a fresh connection and reads until the server closes it.
RawResponse SendRaw(std::uint16_t port, const std::string& bytes);

inline RawResponse Send(std::uint16_t port, const std::string& method, const std::string& target) {
    return SendRaw(port, RequestText(method, target));
}

// Polls the condition until it holds (true) or 30 s have passed (false): a guard against a hang,
// not a timing assertion.
bool WaitFor(const std::function<bool()>& condition);

// True when a connection to the port is refused (nothing listens there).
bool ConnectionRefused(std::uint16_t port);

} // namespace ServerTest
