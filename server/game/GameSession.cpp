/*
 * Carries frames between one socket and one zone. Bytes read go through the decoder to Handle,
 * which checks their order and forwards requests to the zone's strand; answers come back through
 * Send into a queue that is written one frame at a time. The session's state is touched on its own
 * strand, so it needs no lock, and the public calls dispatch there. Pending reads and writes hold
 * a shared_ptr that keeps the session alive. CloseNow ends both chains by setting closed_.
 */
#include "server/game/GameSession.h"

#include "platform/core/Log.h"
#include "server/game/ServerMessages.h"
#include "server/game/Zone.h"

namespace Tavo::Ludara::Server {
namespace net = boost::asio;
namespace {

// A client cannot make one session log without end: unknown kinds and keys are logged once each,
// up to this many.
constexpr std::size_t kMaxLoggedUnknown = 16;

// Read once at construction, because a closed socket can no longer name its peer and later log
// lines still need it.
std::string PeerName(const net::ip::tcp::socket& socket) {
    boost::system::error_code error;
    const auto endpoint = socket.remote_endpoint(error);
    if (error) return "?";
    return endpoint.address().to_string() + ":" + std::to_string(endpoint.port());
}

} // namespace

SharedFrame MakeFrame(const Wire::Object& message) { return std::make_shared<const std::string>(Wire::EncodeFrame(message)); }

// The count rises here and falls in the destructor, so a closed session still counts until the
// last handler or user entry holding it lets go.
GameSession::GameSession(net::ip::tcp::socket socket, Strand strand, SessionContext& context)
    : socket_(std::move(socket)), strand_(std::move(strand)), context_(context), peer_(PeerName(socket_)), idle_(strand_) {
    ++context_.openSessions;
}

GameSession::~GameSession() { --context_.openSessions; }

// Kept apart from the constructor because shared_from_this needs a shared_ptr that already owns
// the session.
void GameSession::Start() {
    net::dispatch(strand_, [self = shared_from_this()] {
        self->ArmIdle();
        self->Read();
    });
}

void GameSession::Send(SharedFrame frame, bool closeAfter) {
    net::dispatch(strand_, [self = shared_from_this(), frame = std::move(frame), closeAfter]() mutable {
        self->Enqueue(std::move(frame), closeAfter);
    });
}

void GameSession::Close(std::string reason) {
    net::dispatch(strand_, [self = shared_from_this(), reason = std::move(reason)] { self->CloseNow(reason); });
}

// One read is outstanding at a time, since they share readBuffer_; OnRead starts the next after
// the decoder has taken the bytes.
void GameSession::Read() {
    socket_.async_read_some(net::buffer(readBuffer_),
                            [self = shared_from_this()](const boost::system::error_code& error, std::size_t size) {
                                self->OnRead(error, size);
                            });
}

void GameSession::OnRead(const boost::system::error_code& error, std::size_t size) {
    if (closed_) return;
    if (error) {
        CloseNow("");  // the client went away: not worth a line per disconnection
        return;
    }
    // Any bytes count as activity, even part of a frame.
    ArmIdle();
    decoder_.Feed(std::string_view(readBuffer_.data(), size));
    // One read may bring several frames or a piece of one, so frames are taken until the decoder
    // asks for more.
    for (;;) {
        auto next = decoder_.Next();
        if (std::holds_alternative<Wire::FrameDecoder::NeedMore>(next)) break;
        if (const auto* bad = std::get_if<Wire::DecodeError>(&next)) {
            CloseNow("protocol error: " + bad->reason);
            return;
        }
        // Returning without a new Read is what stops the session from taking further input.
        if (!Handle(std::get<Wire::Object>(next))) return;
    }
    Read();
}

bool GameSession::Handle(const Wire::Object& frame) {
    ParsedRequest parsed = ParseClientRequest(frame);
    for (const auto& key : parsed.unknownKeys) LogUnknownOnce("key \"" + key + "\"");
    if (const auto* bad = std::get_if<BadFrame>(&parsed.request)) {
        CloseNow("protocol error: " + bad->reason);
        return false;
    }
    if (const auto* unknown = std::get_if<UnknownKind>(&parsed.request)) {
        // An unknown kind is tolerated only after the login, as the first frame has to choose the
        // zone.
        if (zone_ == nullptr) {
            CloseNow("protocol error: the first frame is \"" + unknown->kind + "\", not \"login\"");
            return false;
        }
        LogUnknownOnce("kind \"" + unknown->kind + "\"");
        return true;
    }
    auto* login = std::get_if<LoginFrame>(&parsed.request);
    // The two sides must agree: no zone yet needs a login, and a known zone forbids one. A first
    // "pub" gives true != false and a second login gives false != true, so both close the session.
    if ((zone_ == nullptr) != (login != nullptr)) {
        CloseNow(zone_ == nullptr ? "protocol error: the first frame is not \"login\"" : "protocol error: a second \"login\"");
        return false;
    }
    if (login != nullptr) {
        // Set before the zone has accepted the login. Frames arriving meanwhile are forwarded
        // behind it, and Zone::Handle discards them if the login was refused.
        zone_ = context_.findZone(login->zone);
        if (zone_ == nullptr) {
            Platform::Log::Info("[GameSession " + peer_ + "] login to the unknown zone \"" + login->zone + "\"");
            // zone_ is still null here, so the close that follows this frame posts no drop.
            Enqueue(MakeFrame(ServerMessages::LoginError(1, "unknown zone")), true);
            return false;
        }
    }
    if (std::holds_alternative<ByeFrame>(parsed.request)) {
        CloseNow("");  // the zone drops the user like after any close
        return false;
    }
    Forward(std::move(parsed.request));
    return true;
}

// The zone's strand runs posted work in order, so the login is handled before later requests and
// the drop from CloseNow after them. The pointer is copied so that the lambda does not read zone_
// from another strand.
void GameSession::Forward(ClientRequest request) {
    Zone* zone = zone_;
    net::post(zone->strand(), [zone, self = shared_from_this(), request = std::move(request)]() mutable {
        zone->Handle(self, std::move(request));
    });
}

void GameSession::LogUnknownOnce(const std::string& what) {
    // The size limit also bounds the memory that invented names can take; a repeated name fails
    // the insert and is not logged again.
    if (loggedUnknown_.size() >= kMaxLoggedUnknown || !loggedUnknown_.insert(what).second) return;
    Platform::Log::Info("[GameSession " + peer_ + "] ignoring the unknown " + what);
}

void GameSession::Enqueue(SharedFrame frame, bool closeAfter) {
    // Nothing may follow a closeAfter frame, so later frames are discarded.
    if (closed_ || closeAfterWrite_) return;
    queuedBytes_ += frame->size();
    // The total includes the frame being written. With a cap of 1000, 1000 queued bytes pass and
    // 1001 close the session.
    if (queuedBytes_ > context_.options.sendCap) {
        CloseNow("the client is not reading: over " + std::to_string(context_.options.sendCap) + " bytes queued");
        return;
    }
    queue_.push_back(std::move(frame));
    closeAfterWrite_ = closeAfter;
    // A write in progress picks up the new frame from its own handler; starting a second one could
    // interleave the bytes of two frames.
    if (!writing_) Write();
}

void GameSession::Write() {
    writing_ = true;
    // The buffer points into the front frame, so the handler pops it only after the write.
    net::async_write(socket_, net::buffer(*queue_.front()),
                     [self = shared_from_this()](const boost::system::error_code& error, std::size_t) {
                         self->writing_ = false;
                         // This check must precede front(), because CloseNow has emptied the
                         // queue.
                         if (self->closed_) return;
                         if (error) {
                             self->CloseNow("");
                             return;
                         }
                         self->queuedBytes_ -= self->queue_.front()->size();
                         self->queue_.pop_front();
                         if (!self->queue_.empty()) self->Write();
                         else if (self->closeAfterWrite_) self->CloseNow("");
                     });
}

void GameSession::ArmIdle() {
    // Setting a new expiry cancels the previous wait, whose handler then sees an error and
    // returns. The weak pointer keeps a pending timer from prolonging the session's life.
    idle_.expires_after(context_.options.idleTimeout);
    idle_.async_wait([weak = weak_from_this()](const boost::system::error_code& error) {
        auto self = weak.lock();
        if (error || !self) return;  // re-armed or closed
        self->CloseNow("idle for " + std::to_string(self->context_.options.idleTimeout.count()) + " ms");
    });
}

void GameSession::CloseNow(const std::string& reason) {
    if (closed_) return;
    // Later calls return above, so only the first reason is logged and only one drop is posted.
    closed_ = true;
    if (!reason.empty()) Platform::Log::Info("[GameSession " + peer_ + "] closed: " + reason);
    // The drop is queued before the socket closes, so whoever sees the close and then asks the
    // zone finds the user gone.
    if (zone_ != nullptr) {
        Zone* zone = zone_;
        // The captured self keeps the address valid until Drop has looked it up, so no new session
        // can take the same address in between.
        net::post(zone->strand(), [zone, self = shared_from_this()] { zone->Drop(*self); });
    }
    idle_.cancel();
    boost::system::error_code ignored;
    socket_.shutdown(net::ip::tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
    queue_.clear();
    queuedBytes_ = 0;
}

} // namespace Tavo::Ludara::Server
