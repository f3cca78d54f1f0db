#include "server/http/HttpService.h"

#include <sys/socket.h>

#include <fstream>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>

#include "platform/core/Log.h"
#include "server/http/HttpConnection.h"

namespace Tavo::Ludara::Server {
namespace {

namespace net = boost::asio;
using tcp = net::ip::tcp;

// When accept fails for want of descriptors, trying again at once would spin.
constexpr std::chrono::milliseconds kAcceptRetry{50};

// The longest queue of pending connections the system grants (it cuts any larger request down to
// this), so a burst of connections waits for accept instead of being dropped.
int SystemMaxBacklog() {
    int most = 0;
    std::ifstream("/proc/sys/net/core/somaxconn") >> most;
    return most > 0 ? most : SOMAXCONN;
}

} // namespace

class HttpService::Engine {
public:
    Engine(const HttpRouter& router, HttpLimits limits, HttpThreads threads)
        : limits_(limits), threadCounts_(threads), blocking_(static_cast<std::size_t>(std::max(1, threads.blocking))),
          log_(limits_), shared_{router, limits_, blocking_, log_, {}}, acceptor_(io_), retry_(io_) {}

    ~Engine() { Stop(); }

    bool Bind(const std::string& host, std::uint16_t port, std::uint16_t& bound, std::string& error) {
        boost::system::error_code code;
        const net::ip::address address = net::ip::make_address(host, code);
        if (!code) {
            const tcp::endpoint endpoint(address, port);
            acceptor_.open(endpoint.protocol(), code);
            // SO_REUSEADDR lets a restarted server take its port at once; no SO_REUSEPORT, which
            // would let a second server share the port and take half the requests.
            if (!code) acceptor_.set_option(tcp::acceptor::reuse_address(true), code);
            if (!code) acceptor_.bind(endpoint, code);
            if (!code) acceptor_.listen(SystemMaxBacklog(), code);
        }
        if (code) {
            boost::system::error_code ignored;
            acceptor_.close(ignored);
            error = "cannot listen on " + host + ":" + std::to_string(port) + " (" + code.message() + ")";
            return false;
        }
        bound = acceptor_.local_endpoint().port();
        return true;
    }

    void Start() {
        running_ = true;
        Accept();
        for (int i = 0; i < std::max(1, threadCounts_.io); ++i) threads_.emplace_back([this] { io_.run(); });
    }

    void Stop() {
        if (threads_.empty()) return;
        // Only socket handlers hand work to the blocking pool, so once they stop the pool's work
        // is bounded; what it posts back afterwards is dropped with io_.
        io_.stop();
        for (std::thread& thread : threads_) thread.join();
        threads_.clear();
        blocking_.join();
        // No thread runs io_ any more, so the acceptor can be closed from here.
        boost::system::error_code ignored;
        acceptor_.close(ignored);
        retry_.cancel();
        running_ = false;
    }

    bool Running() const { return running_; }
    std::size_t Open() const { return shared_.open; }

private:
    void Accept() {
        acceptor_.async_accept(net::make_strand(io_), [this](boost::system::error_code error, tcp::socket socket) {
            if (error == net::error::operation_aborted || !acceptor_.is_open()) return;
            if (error) return RetryAccept(error);
            Admit(std::move(socket));
            Accept();
        });
    }

    void RetryAccept(const boost::system::error_code& error) {
        Platform::Log::Warning("HTTP accept failed (" + error.message() + "); trying again shortly");
        retry_.expires_after(kAcceptRetry);
        retry_.async_wait([this](boost::system::error_code waitError) {
            if (!waitError) Accept();
        });
    }

    void Admit(tcp::socket socket) {
        if (shared_.open >= limits_.maxConnections) {
            if (!atCap_) Platform::Log::Warning("HTTP connection cap reached; new connections are closed");
            atCap_ = true;
            boost::system::error_code ignored;
            socket.close(ignored);
            return;
        }
        atCap_ = false;
        boost::system::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        std::make_shared<HttpConnection>(std::move(socket), shared_)->Start();
    }

    HttpLimits limits_;
    HttpThreads threadCounts_;
    net::thread_pool blocking_;
    RequestLog log_;
    HttpConnection::Shared shared_;
    // After shared_: connections still pending when it goes are destroyed with it and count
    // themselves out of shared_.
    net::io_context io_;
    tcp::acceptor acceptor_;
    net::steady_timer retry_;
    std::vector<std::thread> threads_;
    std::atomic<bool> running_{false};
    bool atCap_ = false;
};

HttpService::HttpService(HttpLimits limits, HttpThreads threads)
    : engine_(std::make_unique<Engine>(router_, limits, threads)) {}

HttpService::~HttpService() { Stop(); }

bool HttpService::Bind(const std::string& host, std::uint16_t port, std::string& error) {
    return engine_->Bind(host, port, port_, error);
}

void HttpService::Start() { engine_->Start(); }

void HttpService::Stop() { engine_->Stop(); }

bool HttpService::Running() const { return engine_->Running(); }

std::size_t HttpService::OpenConnections() const { return engine_->Open(); }

} // namespace Tavo::Ludara::Server
