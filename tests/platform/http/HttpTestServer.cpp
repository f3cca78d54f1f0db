#include "platform/http/HttpTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace Platform::Http::Testing {

namespace {

// Even the gate lets a request go after this long, so a broken test cannot hang the server.
constexpr std::chrono::seconds kGateLimit{40};
constexpr std::size_t kChunkBytes = 64 * 1024;

} // namespace

std::vector<std::uint8_t> PatternBytes(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    std::uint32_t state = 0x12345678u;
    for (auto& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return bytes;
}

HttpTestServer::HttpTestServer(std::unique_ptr<httplib::Server> server, std::string scheme)
    : server_(std::move(server)), scheme_(std::move(scheme)) {
    AddRoutes();
    AddGateRoutes();
    AddStreamRoutes();
    server_->set_logger([this](const httplib::Request&, const httplib::Response&) {
        std::lock_guard lock(mutex_);
        ++requestsSeen_;
    });
    // One request per connection: an idle kept-alive connection would hold one of the server's
    // few worker threads and make the parallel test queue behind it.
    server_->set_keep_alive_max_count(1);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
        throw std::runtime_error("the test server could not bind a loopback port");
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

HttpTestServer::~HttpTestServer() {
    OpenGate();
    server_->stop();
    thread_.join();
}

std::string HttpTestServer::Url(std::string_view path) const {
    return scheme_ + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void HttpTestServer::AddRoutes() {
    server_->Get("/text", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("olá, mundo", "text/plain; charset=utf-8");
    });
    server_->Get("/missing", [](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
        response.set_content("não encontrado", "text/plain; charset=utf-8");
    });
    server_->Get("/html-error", [](const httplib::Request&, httplib::Response& response) {
        response.status = 503;
        response.set_content("<!DOCTYPE html><html><body>Service Unavailable</body></html>",
                             "text/html");
    });
    server_->Get("/large", [](const httplib::Request&, httplib::Response& response) {
        const std::vector<std::uint8_t> bytes = PatternBytes(kLargeBodyBytes);
        response.set_content(std::string(bytes.begin(), bytes.end()), "application/octet-stream");
    });
    // The same bytes without a Content-Length, so only the running count can enforce a limit.
    server_->Get("/large-chunked", [](const httplib::Request&, httplib::Response& response) {
        auto bytes = std::make_shared<std::vector<std::uint8_t>>(PatternBytes(kLargeBodyBytes));
        response.set_chunked_content_provider(
            "application/octet-stream", [bytes](std::size_t offset, httplib::DataSink& sink) {
                const std::size_t length = std::min(kChunkBytes, bytes->size() - offset);
                sink.write(reinterpret_cast<const char*>(bytes->data() + offset), length);
                if (offset + length == bytes->size()) {
                    sink.done();
                }
                return true;
            });
    });
    server_->Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
        {
            std::lock_guard lock(mutex_);
            lastPost_ = SeenPost{request.body, request.headers};
        }
        response.status = 201;
        response.set_content("recebido: " + request.body, "text/plain");
    });
    server_->Get(R"(/redirect/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
        const int left = std::stoi(request.matches[1]);
        if (left == 0) {
            response.set_content("chegou", "text/plain");
        } else {
            response.set_redirect("/redirect/" + std::to_string(left - 1));
        }
    });
    server_->Get("/loop", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("/loop");
    });
    server_->Get("/to-file", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("file:///etc/hostname");
    });
    server_->Get("/elsewhere", [](const httplib::Request& request, httplib::Response& response) {
        response.set_redirect(request.get_param_value("to"));
    });
}

void HttpTestServer::AddGateRoutes() {
    server_->Get("/gate", [this](const httplib::Request&, httplib::Response& response) {
        std::unique_lock lock(mutex_);
        ++gateWaiters_;
        gateChanged_.wait_for(lock, kGateLimit, [this] { return gateOpen_; });
        --gateWaiters_;
        response.set_content("portão aberto", "text/plain");
    });
    server_->Get(R"(/item/(\d+))", [this](const httplib::Request& request, httplib::Response& response) {
        {
            std::lock_guard lock(mutex_);
            maxConcurrentItems_ = std::max(maxConcurrentItems_, ++activeItems_);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        {
            std::lock_guard lock(mutex_);
            --activeItems_;
        }
        response.set_content("item " + std::string(request.matches[1]), "text/plain");
    });
}

void HttpTestServer::AddStreamRoutes() {
    // Writes until the client goes away (or the gate limit passes), then records that it left.
    server_->Get("/endless", [this](const httplib::Request&, httplib::Response& response) {
        const auto started = std::chrono::steady_clock::now();
        {
            std::lock_guard lock(mutex_);
            ++streamsStarted_;
        }
        response.set_chunked_content_provider(
            "application/octet-stream", [this, started](std::size_t, httplib::DataSink& sink) {
                const std::string chunk(16 * 1024, 'x');
                const bool tooLong = std::chrono::steady_clock::now() - started > kGateLimit;
                if (tooLong || !sink.is_writable() || !sink.write(chunk.data(), chunk.size())) {
                    std::lock_guard lock(mutex_);
                    ++streamsLeft_;
                    return false;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return true;
            });
    });
}

void HttpTestServer::OpenGate() {
    {
        std::lock_guard lock(mutex_);
        gateOpen_ = true;
    }
    gateChanged_.notify_all();
}

int HttpTestServer::GateWaiters() const {
    std::lock_guard lock(mutex_);
    return gateWaiters_;
}

HttpTestServer::SeenPost HttpTestServer::LastPost() const {
    std::lock_guard lock(mutex_);
    return lastPost_;
}

int HttpTestServer::MaxConcurrentItems() const {
    std::lock_guard lock(mutex_);
    return maxConcurrentItems_;
}

int HttpTestServer::StreamsStarted() const {
    std::lock_guard lock(mutex_);
    return streamsStarted_;
}

int HttpTestServer::StreamsLeft() const {
    std::lock_guard lock(mutex_);
    return streamsLeft_;
}

int HttpTestServer::RequestsSeen() const {
    std::lock_guard lock(mutex_);
    return requestsSeen_;
}

// Binds a new TCP socket to a loopback port chosen by the system; returns the port.
int BindLoopback(int socket) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (socket < 0 || ::bind(socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("could not bind a loopback port");
    }
    return ntohs(address.sin_port);
}

RefusingPort::RefusingPort()
    : socket_(::socket(AF_INET, SOCK_STREAM, 0)), port_(BindLoopback(socket_)) {}

RefusingPort::~RefusingPort() { ::close(socket_); }

RawRecordingServer::RawRecordingServer()
    : listener_(::socket(AF_INET, SOCK_STREAM, 0)), port_(BindLoopback(listener_)) {
    if (::listen(listener_, 1) != 0) {
        throw std::runtime_error("could not listen on a loopback port");
    }
    thread_ = std::thread([this] { Serve(); });
}

RawRecordingServer::~RawRecordingServer() {
    // Wakes a thread still blocked in accept.
    ::shutdown(listener_, SHUT_RDWR);
    thread_.join();
    ::close(listener_);
}

std::string RawRecordingServer::RecordedHead() const {
    std::lock_guard lock(mutex_);
    return head_;
}

void RawRecordingServer::Serve() {
    const int connection = ::accept(listener_, nullptr, nullptr);
    if (connection < 0) {
        return;
    }
    std::string received;
    char buffer[4096];
    std::size_t headEnd = std::string::npos;
    while (headEnd == std::string::npos) {
        const ssize_t count = ::recv(connection, buffer, sizeof buffer, 0);
        if (count <= 0) {
            break;
        }
        received.append(buffer, static_cast<std::size_t>(count));
        headEnd = received.find("\r\n\r\n");
    }
    // Recorded before answering: the test reads the head as soon as the answer has arrived.
    {
        std::lock_guard lock(mutex_);
        head_ = received.substr(0, headEnd);
    }
    static constexpr std::string_view kAnswer =
        "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
    ::send(connection, kAnswer.data(), kAnswer.size(), MSG_NOSIGNAL);
    ::close(connection);
}

} // namespace Platform::Http::Testing
