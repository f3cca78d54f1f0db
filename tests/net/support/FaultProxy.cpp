#include "tests/net/support/FaultProxy.h"

#include <array>
#include <future>
#include <vector>

namespace NetTest {
namespace net = boost::asio;
using net::ip::tcp;

// What the links read on every pass; changed only on the proxy's thread.
struct ProxyState {
    bool stalled = false;
    bool oneByte = false;
    std::vector<std::weak_ptr<FaultProxy::Link>> links;
};

// One proxied connection: two sockets and a pump each way.
struct FaultProxy::Link : std::enable_shared_from_this<Link> {
    tcp::socket client;
    tcp::socket server;
    std::shared_ptr<ProxyState> state;
    net::steady_timer wait;

    Link(net::io_context& io, std::shared_ptr<ProxyState> shared)
        : client(io), server(io), state(std::move(shared)), wait(io) {}

    struct Pump {
        std::array<char, 8192> buffer{};
        std::size_t size = 0;
        std::size_t sent = 0;
    };

    void Start() {
        Read(client, server, std::make_shared<Pump>(), false);
        Read(server, client, std::make_shared<Pump>(), true);
    }

    void Read(tcp::socket& from, tcp::socket& to, std::shared_ptr<Pump> pump, bool towardClient) {
        from.async_read_some(net::buffer(pump->buffer),
                             [self = shared_from_this(), &from, &to, pump, towardClient](const boost::system::error_code& error,
                                                                                        std::size_t size) {
                                 if (error) {
                                     self->Close();
                                     return;
                                 }
                                 pump->size = size;
                                 pump->sent = 0;
                                 self->Forward(from, to, pump, towardClient);
                             });
    }

    // Writes the pump's bytes (one at a time when asked), waiting while the proxy is stalled.
    void Forward(tcp::socket& from, tcp::socket& to, std::shared_ptr<Pump> pump, bool towardClient) {
        if (pump->sent == pump->size) {
            Read(from, to, pump, towardClient);
            return;
        }
        if (state->stalled) {
            auto timer = std::make_shared<net::steady_timer>(client.get_executor(), std::chrono::milliseconds(5));
            timer->async_wait([self = shared_from_this(), timer, &from, &to, pump, towardClient](const boost::system::error_code&) {
                if (self->client.is_open()) self->Forward(from, to, pump, towardClient);
            });
            return;
        }
        const std::size_t chunk = towardClient && state->oneByte ? 1 : pump->size - pump->sent;
        net::async_write(to, net::buffer(pump->buffer.data() + pump->sent, chunk),
                         [self = shared_from_this(), &from, &to, pump, towardClient](const boost::system::error_code& error,
                                                                                    std::size_t written) {
                             if (error) {
                                 self->Close();
                                 return;
                             }
                             pump->sent += written;
                             self->Forward(from, to, pump, towardClient);
                         });
    }

    void Close() {
        boost::system::error_code ignored;
        client.close(ignored);
        server.close(ignored);
    }
};

FaultProxy::FaultProxy(std::uint16_t targetPort)
    : acceptor_(io_, tcp::endpoint(net::ip::address_v4::loopback(), 0)), targetPort_(targetPort),
      state_(std::make_shared<ProxyState>()) {
    port_ = acceptor_.local_endpoint().port();
    Accept();
    thread_ = std::thread([this] { io_.run(); });
}

FaultProxy::~FaultProxy() {
    net::post(io_, [this] {
        boost::system::error_code ignored;
        acceptor_.close(ignored);
        for (auto& weak : state_->links) {
            if (auto link = weak.lock()) link->Close();
        }
    });
    thread_.join();
}

void FaultProxy::Accept() {
    auto link = std::make_shared<Link>(io_, state_);
    acceptor_.async_accept(link->client, [this, link](const boost::system::error_code& error) {
        if (error) return;
        ++accepted_;
        link->server.async_connect({net::ip::address_v4::loopback(), targetPort_},
                                   [link](const boost::system::error_code& connectError) {
                                       if (connectError) link->Close();
                                       else link->Start();
                                   });
        std::erase_if(state_->links, [](const std::weak_ptr<Link>& weak) { return weak.expired(); });
        state_->links.push_back(link);
        Accept();
    });
}

namespace {

// Runs the change on the proxy's thread and waits for it, so a test's next step sees it.
void OnProxyThread(net::io_context& io, const std::function<void()>& change) {
    std::promise<void> done;
    net::post(io, [&] {
        change();
        done.set_value();
    });
    done.get_future().wait();
}

} // namespace

void FaultProxy::Cut() {
    OnProxyThread(io_, [this] {
        for (auto& weak : state_->links) {
            if (auto link = weak.lock()) link->Close();
        }
    });
}

void FaultProxy::SetStalled(bool stalled) {
    OnProxyThread(io_, [this, stalled] { state_->stalled = stalled; });
}

void FaultProxy::HalfClose() {
    OnProxyThread(io_, [this] {
        for (auto& weak : state_->links) {
            if (auto link = weak.lock()) {
                boost::system::error_code ignored;
                link->client.shutdown(tcp::socket::shutdown_send, ignored);
            }
        }
    });
}

void FaultProxy::SetByteAtATime(bool oneByte) {
    OnProxyThread(io_, [this, oneByte] { state_->oneByte = oneByte; });
}

} // namespace NetTest
