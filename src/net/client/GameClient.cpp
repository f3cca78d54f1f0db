/*
 * Links the main thread's calls and listeners to a connection that works on the network thread.
 * Requests are encoded here and handed to the connection; what comes back waits in the inbox until
 * ProcessEvents delivers it, through the session state for messages, to the listeners.
 * connectionNumber_ ties the two sides together: it changes on each connect and drop, so items
 * stamped with an older number are skipped. Ending a connection always goes through Drop, and a
 * loss is raised only after it.
 */
#include "net/client/GameClient.h"

#include <stdexcept>

#include "net/client/ClientConnection.h"
#include "net/client/ClientInbox.h"
#include "net/wire/FrameCodec.h"
#include "net/wire/Value.h"

namespace Tavo::Net {

// The thread starts last, as thread_ is the last member declared, so the io_context and inbox
// exist before it runs. The work guard keeps run() from returning while no connection has work.
GameClient::GameClient(GameClientOptions options)
    : options_(options), keepRunning_(boost::asio::make_work_guard(io_)),
      inbox_(std::make_shared<ClientInbox>(options.maxQueuedEvents)), thread_([this] { io_.run(); }) {}

GameClient::~GameClient() {
    Drop();
    keepRunning_.reset();
    io_.stop();
    // The thread must have ended before the members it uses are destroyed.
    thread_.join();
}

void GameClient::AddEventListener(EventType type, EventListener listener) {
    eventListeners_[type].push_back(std::move(listener));
}

void GameClient::AddLogListener(Platform::LogLevel level, LogListener listener) {
    logListeners_[level].push_back(std::move(listener));
}

void GameClient::Connect(const std::string& host, int port) {
    if (host.empty()) throw std::invalid_argument("no host to connect to");
    if (port < 1 || port > 65535) throw std::invalid_argument("port " + std::to_string(port) + " is not in 1..65535");
    // connection_ is set while connecting too, so a second call during an attempt also throws.
    if (connection_) throw std::logic_error("the client is connected or connecting already");
    // The first Connect uses number 1, dropping it moves on to 2, and the next Connect uses 3, so
    // no two connections share a number.
    ++connectionNumber_;
    connection_ = std::make_shared<ClientConnection>(io_, inbox_, connectionNumber_, options_);
    connection_->Start(host, static_cast<std::uint16_t>(port));
}

void GameClient::Disconnect() { Drop(); }

void GameClient::Drop() {
    if (connection_) connection_->Close();
    connection_.reset();
    ++connectionNumber_;  // whatever is still queued or in flight is stale from here on
    connected_ = false;
    state_.Reset();
}

void GameClient::ProcessEvents() {
    // The batch is taken once; what arrives while listeners run waits for the next call.
    for (Incoming& incoming : inbox_->TakeAll()) {
        // A listener may disconnect: the rest of this batch belongs to that connection.
        if (incoming.connection != connectionNumber_) continue;
        Deliver(std::move(incoming));
    }
}

void GameClient::Deliver(Incoming incoming) {
    if (const auto* outcome = std::get_if<ConnectOutcome>(&incoming.item)) {
        connected_ = outcome->success;
        // Released before the event is raised, so that a listener may call Connect again at once.
        if (!outcome->success) connection_.reset();
        Raise({EventType::Connection, {{"success", outcome->success}}});
    } else if (const auto* loss = std::get_if<ConnectionLoss>(&incoming.item)) {
        Log(Platform::LogLevel::Info, "connection lost: " + loss->reason);
        const std::string reason = loss->reason;
        // Dropped before the event, so listeners find the client disconnected and the session
        // empty, and may reconnect from within the call.
        Drop();
        Raise({EventType::ConnectionLost, {{"reason", reason}}});
    } else if (const auto* line = std::get_if<ClientLogLine>(&incoming.item)) {
        Log(line->level, line->text);
    } else {
        // The state is updated before the event goes out, so a listener that looks up a room or
        // user sees the change.
        auto applied = state_.Apply(std::get<Wire::Object>(incoming.item));
        if (auto* event = std::get_if<GameEvent>(&applied)) {
            Raise(*event);
        } else if (const auto* error = std::get_if<ClientState::ProtocolError>(&applied)) {
            Log(Platform::LogLevel::Error, "protocol error: " + error->reason);
            Lose("protocol error");
        } else if (const auto& kind = std::get<ClientState::Ignored>(applied).unknownKind) {
            Log(Platform::LogLevel::Info, "ignoring messages of the unknown kind \"" + *kind + "\"");
        }
    }
}

void GameClient::Raise(const GameEvent& event) {
    const auto listeners = eventListeners_.find(event.type);
    if (listeners == eventListeners_.end()) return;
    const std::uint64_t number = connectionNumber_;
    for (const auto& listener : listeners->second) {
        listener(event);
        // When a listener drops the connection, the remaining ones hear no more of it. A loss is
        // different: its connection is already gone, and if one listener reconnects, the others
        // must still learn of it.
        if (number != connectionNumber_ && event.type != EventType::ConnectionLost) return;
    }
}

void GameClient::Log(Platform::LogLevel level, const std::string& text) {
    if (level < logLevel_) return;
    // Listeners are looked up by the exact level: one added for Info does not receive warnings.
    const auto listeners = logListeners_.find(level);
    if (listeners == logListeners_.end()) return;
    for (const auto& listener : listeners->second) listener(level, text);
}

void GameClient::Lose(const std::string& reason) {
    Drop();
    Raise({EventType::ConnectionLost, {{"reason", reason}}});
}

void GameClient::Send(const Wire::Object& message, bool watchSilence) {
    // connected_ turns true only when the outcome is delivered in ProcessEvents, so requests made
    // before that are dropped even if the socket is already open.
    if (!connected_ || !connection_) return;
    connection_->Send(std::make_shared<const std::string>(Wire::EncodeFrame(message)), watchSilence);
}

void GameClient::Login(const std::string& userName, const std::string& password, const std::string& zoneName,
                       const Wire::Object& params) {
    // Watched like a ping: a link that accepted the connection but stays silent would otherwise
    // hold a session that is connected, never logged in, and so never pinging.
    Send({{"k", "login"}, {"zone", zoneName}, {"user", userName}, {"pass", password}, {"params", params}}, true);
}

void GameClient::SendExtension(const std::string& cmd, std::optional<int> room, const Wire::Object& params) {
    // Only a "ping" without a room starts the silence watch; the same command sent to a room does
    // not.
    const bool ping = cmd == "ping" && !room;
    Send({{"k", "ext"}, {"cmd", cmd}, {"room", room ? Wire::Value(*room) : Wire::Value()}, {"params", params}}, ping);
}

void GameClient::SendPublicMessage(int room, const std::string& text) {
    Send({{"k", "pub"}, {"room", room}, {"text", text}});
}

void GameClient::SetUserVariables(const Wire::Object& vars) { Send({{"k", "uvars"}, {"vars", vars}}); }

// False for any user before login and after a drop, when there is no local user to compare with.
bool GameClient::IsItMe(const Wire::User& user) const {
    const Wire::User* me = state_.mySelf();
    return me != nullptr && me->id == user.id;
}

} // namespace Tavo::Net
