/*
 * Serves the inherited folder over HTTP from a background thread, which the constructor waits for,
 * so requests can follow at once. Handlers run on the server's threads while a test calls in from
 * its own, so mutex_ guards the counts, stalls, redirects and closing flag. NoHost needs no
 * server, only a reserved port.
 */
#include "local/decks/DeckHost.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include <httplib.h>

namespace DeckTesting {

DeckHost::DeckHost() : server_(std::make_unique<httplib::Server>()) {
    server_->set_mount_point("/", Root().string());
    server_->set_keep_alive_max_count(1);
    // Runs once a response is written, so a stalled request is not counted while it waits.
    server_->set_logger([this](const httplib::Request& request, const httplib::Response&) {
        std::lock_guard lock(mutex_);
        ++requests_[request.path];
    });
    server_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex_);
        // Redirects are looked up first, so a path that is both redirected and stalled is
        // redirected.
        if (const auto found = redirects_.find(request.path); found != redirects_.end()) {
            response.set_redirect(found->second);
            return httplib::Server::HandlerResponse::Handled;
        }
        if (!stalled_.contains(request.path)) return httplib::Server::HandlerResponse::Unhandled;
        // Waiting gives up the mutex, so other requests and the test's own calls go on meanwhile.
        released_.wait(lock, [this] { return closing_; });
        return httplib::Server::HandlerResponse::Handled;
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the deck host could not bind a loopback port");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Stalled handlers must be released before the join, since the listening thread ends only after
// its handlers have returned.
DeckHost::~DeckHost() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    released_.notify_all();
    server_->stop();
    thread_.join();
}

std::string DeckHost::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

int DeckHost::RequestsFor(const std::string& path) const {
    std::lock_guard lock(mutex_);
    // Callers pass "decks/1", while the server sees "/decks/1".
    const auto found = requests_.find("/" + path);
    return found != requests_.end() ? found->second : 0;
}

void DeckHost::Stall(const std::string& path) {
    std::lock_guard lock(mutex_);
    stalled_.insert("/" + path);
}

void DeckHost::Redirect(const std::string& path, const std::string& url) {
    std::lock_guard lock(mutex_);
    redirects_["/" + path] = url;
}

// Port 0 lets the system pick a free port, and getsockname reads it back. The socket is bound but
// never listens, which refuses connections while keeping the port from others.
NoHost::NoHost() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("could not bind a loopback port");
    }
    port_ = ntohs(address.sin_port);
}

NoHost::~NoHost() { ::close(socket_); }

std::string NoHost::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

} // namespace DeckTesting
