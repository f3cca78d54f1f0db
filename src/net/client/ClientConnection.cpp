/*
 * Carries one connection from name lookup to close as a chain of asynchronous steps, all run on
 * one strand so that the fields need no lock. Public calls only post work there, and each handler
 * holds a shared pointer to the object, which therefore outlives its owner's reference while work
 * is pending. Results leave through the inbox: an outcome first, then messages, then at most one
 * loss. Once closed_ is set, handlers that still arrive do nothing.
 */
#include "net/client/ClientConnection.h"

namespace Tavo::Net {
namespace net = boost::asio;

ClientConnection::ClientConnection(net::io_context& io, std::shared_ptr<ClientInbox> inbox, std::uint64_t number,
                                   const GameClientOptions& options)
    : strand_(net::make_strand(io)), resolver_(strand_), socket_(strand_), silence_(strand_), inbox_(std::move(inbox)),
      number_(number), options_(options) {}

void ClientConnection::Start(std::string host, std::uint16_t port) {
    net::post(strand_, [self = shared_from_this(), host = std::move(host), port] {
        self->Log(Platform::LogLevel::Debug, "connecting to " + host + ":" + std::to_string(port));
        self->resolver_.async_resolve(
            host, std::to_string(port),
            [self](const boost::system::error_code& error, const net::ip::tcp::resolver::results_type& endpoints) {
                // A close can come while the lookup's result is already queued; going on would
                // make async_connect open the closed socket again.
                if (self->closed_) return;
                if (error) {
                    self->OnConnected(error);
                    return;
                }
                net::async_connect(self->socket_, endpoints,
                                   [self](const boost::system::error_code& connectError, const net::ip::tcp::endpoint&) {
                                       self->OnConnected(connectError);
                                   });
            });
    });
}

void ClientConnection::OnConnected(const boost::system::error_code& error) {
    if (closed_) return;
    if (error) {
        Log(Platform::LogLevel::Warning, "connection failed: " + error.message());
        // A failed attempt is reported as an outcome, not as a loss, so the main thread gets one
        // or the other.
        inbox_->PushFinal({number_, ConnectOutcome{false}});
        Shut();
        return;
    }
    connected_ = true;
    boost::system::error_code ignored;
    socket_.set_option(net::ip::tcp::no_delay(true), ignored);
    // The outcome is queued before the first read starts, so no message can stand ahead of it in
    // the inbox.
    inbox_->PushFinal({number_, ConnectOutcome{true}});
    Read();
    if (!queue_.empty()) Write();
}

void ClientConnection::Send(std::shared_ptr<const std::string> frame, bool watchSilence) {
    net::post(strand_, [self = shared_from_this(), frame = std::move(frame), watchSilence]() mutable {
        if (self->closed_) return;
        self->queuedBytes_ += frame->size();
        // The frame being written still counts here. With a cap of 100 bytes and 60 queued, a
        // frame of 40 is taken, while one of 41 makes 101 and ends the connection.
        if (self->queuedBytes_ > self->options_.sendCap) {
            self->Lose("send buffer full");
            return;
        }
        self->queue_.push_back(std::move(frame));
        if (watchSilence) self->WatchSilence();
        // A size of 1 means that no write is running. Otherwise the running write's handler goes
        // on to this frame, and before the connection stands OnConnected starts the queue.
        if (self->connected_ && self->queue_.size() == 1) self->Write();
    });
}

void ClientConnection::Close() {
    net::post(strand_, [self = shared_from_this()] { self->Shut(); });
}

void ClientConnection::Read() {
    socket_.async_read_some(net::buffer(readBuffer_),
                            [self = shared_from_this()](const boost::system::error_code& error, std::size_t size) {
                                self->OnRead(error, size);
                            });
}

void ClientConnection::OnRead(const boost::system::error_code& error, std::size_t size) {
    if (closed_) return;
    if (error) {
        Lose(error == net::error::eof ? "closed by the server" : error.message());
        return;
    }
    // Any byte from the server answers the silence watch.
    watching_ = false;
    silence_.cancel();
    decoder_.Feed(std::string_view(readBuffer_.data(), size));
    // One read may bring several frames or just a piece of one. Complete frames are drained here;
    // on NeedMore the next read supplies the rest.
    for (;;) {
        auto next = decoder_.Next();
        if (std::holds_alternative<Wire::FrameDecoder::NeedMore>(next)) break;
        if (const auto* bad = std::get_if<Wire::DecodeError>(&next)) {
            Log(Platform::LogLevel::Error, "protocol error: " + bad->reason);
            Lose("protocol error");
            return;
        }
        if (!inbox_->Push({number_, std::get<Wire::Object>(std::move(next))})) {
            Lose("event queue full");
            return;
        }
    }
    Read();
}

// Only one write runs at a time, or frames could interleave on the stream. The frame stays at the
// front meanwhile, because the buffer merely refers to its bytes.
void ClientConnection::Write() {
    net::async_write(socket_, net::buffer(*queue_.front()),
                     [self = shared_from_this()](const boost::system::error_code& error, std::size_t) {
                         if (self->closed_) return;
                         if (error) {
                             self->Lose(error.message());
                             return;
                         }
                         self->queuedBytes_ -= self->queue_.front()->size();
                         self->queue_.pop_front();
                         if (!self->queue_.empty()) self->Write();
                     });
}

void ClientConnection::WatchSilence() {
    // A second ping does not move a running deadline: with a timeout of 5000 ms, pings at 0 and
    // 3000 still end at 5000 if nothing arrives.
    if (watching_) return;
    watching_ = true;
    silence_.expires_after(options_.silenceTimeout);
    silence_.async_wait([self = shared_from_this()](const boost::system::error_code& error) {
        // Cancelling cannot recall a handler that is already queued; it arrives without an error,
        // so the flags are tested as well.
        if (error || self->closed_ || !self->watching_) return;
        self->Log(Platform::LogLevel::Warning, "no answer from the server for " +
                                                   std::to_string(self->options_.silenceTimeout.count()) +
                                                   " ms after a ping");
        self->Lose("timeout");
    });
}

// The first reason wins, since Shut sets closed_ and later calls return.
void ClientConnection::Lose(const std::string& reason) {
    if (closed_) return;
    inbox_->PushFinal({number_, ConnectionLoss{reason}});
    Shut();
}

void ClientConnection::Log(Platform::LogLevel level, std::string text) {
    inbox_->PushFinal({number_, ClientLogLine{level, std::move(text)}});
}

void ClientConnection::Shut() {
    if (closed_) return;
    // Set before the cancellations, whose handlers run later and must find it true. Shut itself
    // reports nothing, which lets Close end the connection silently.
    closed_ = true;
    boost::system::error_code ignored;
    resolver_.cancel();
    silence_.cancel();
    socket_.shutdown(net::ip::tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
    queue_.clear();
}

} // namespace Tavo::Net
