#pragma once
// The game-server client object: one connection to one zone. Its network work runs on an Asio
// io_context thread of its own; what arrives waits in a queue until the main thread calls
// ProcessEvents, which applies it in arrival order and calls the listeners. After Disconnect
// (or once the object is gone) nothing of that connection is delivered any more. Everything
// but the network thread runs on the main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio.hpp>

#include "net/client/ClientInbox.h"
#include "net/client/ClientState.h"
#include "net/client/GameClientOptions.h"
#include "net/client/GameEvent.h"
#include "net/wire/Entities.h"
#include "platform/core/Log.h"

namespace Tavo::Net {

class ClientConnection;

class GameClient {
public:
    using EventListener = std::function<void(const GameEvent&)>;
    using LogListener = std::function<void(Platform::LogLevel, const std::string&)>;

    explicit GameClient(GameClientOptions options = {});
    ~GameClient();
    GameClient(const GameClient&) = delete;
    GameClient& operator=(const GameClient&) = delete;

    // The client's own log lines below this level are not handed to the log listeners.
    void SetLogLevel(Platform::LogLevel level) { logLevel_ = level; }
    void AddEventListener(EventType type, EventListener listener);
    void AddLogListener(Platform::LogLevel level, LogListener listener);

    // Starts connecting; the outcome arrives as a Connection event. Throws std::invalid_argument
    // for an empty host or a port outside 1..65535, std::logic_error while a connection exists.
    void Connect(const std::string& host, int port);
    bool IsConnected() const { return connected_; }
    // Closes the connection; no event of it is delivered afterwards, not even ConnectionLost.
    void Disconnect();
    // Delivers everything that arrived since the last call, in arrival order.
    void ProcessEvents();

    // Requests; dropped quietly while not connected.
    void Login(const std::string& userName, const std::string& password, const std::string& zoneName,
               const Wire::Object& params);
    void SendExtension(const std::string& cmd, std::optional<int> room, const Wire::Object& params);
    void SendPublicMessage(int room, const std::string& text);
    void SetUserVariables(const Wire::Object& vars);

    const Wire::Room* LastJoinedRoom() const { return state_.lastJoinedRoom(); }
    const Wire::User* MySelf() const { return state_.mySelf(); }
    const Wire::User* FindUser(int userId) const { return state_.FindUser(userId); }
    bool IsItMe(const Wire::User& user) const;

    // The buddy list's operations; they are defined with the buddy list itself.
    void InitBuddyList();
    void SetBuddyVariables(const Wire::Object& vars);

private:
    void Deliver(Incoming incoming);
    void Raise(const GameEvent& event);
    void Log(Platform::LogLevel level, const std::string& text);
    void Send(const Wire::Object& message, bool watchSilence = false);
    // The connection ends on the main thread's own finding (a malformed message).
    void Lose(const std::string& reason);
    void Drop();

    GameClientOptions options_;
    Platform::LogLevel logLevel_ = Platform::LogLevel::Info;
    std::map<EventType, std::vector<EventListener>> eventListeners_;
    std::map<Platform::LogLevel, std::vector<LogListener>> logListeners_;
    boost::asio::io_context io_;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> keepRunning_;
    std::shared_ptr<ClientInbox> inbox_;
    std::shared_ptr<ClientConnection> connection_;
    // The number of the current connection; anything stamped otherwise is stale.
    std::uint64_t connectionNumber_ = 0;
    bool connected_ = false;
    ClientState state_;
    std::thread thread_;
};

} // namespace Tavo::Net
