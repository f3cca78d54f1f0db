#pragma once
// The session of one game-server zone: owns the zone's client object, connects it, turns its
// events into OnEventResponse / OnExtensionResponse calls, pings every pingInterval seconds of
// real time after login and, after a lost connection, reconnects at once and then every
// reconnectInterval seconds, without limit, to the address and zone of the first connect. Each
// handler (the game zone's, the friends zone's) derives from it and lives on a view of its own
// that survives scene changes. Main thread only; the client's events are delivered from Update.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/View.h"
#include "net/client/GameClient.h"
#include "net/session/ServerSettings.h"

namespace Tavo {

class SFSManager : public Engine::Component {
public:
    static constexpr const char* kViewPrefix = "SFSManager_";

    int pingInterval = 3;
    int reconnectInterval = 5;
    bool reconnectActivated = true;
    std::optional<ServerSettings> settings;
    // Shared only so that a handler dropping its client inside an event does not free the
    // client while it is delivering.
    std::shared_ptr<Net::GameClient> sfs;
    Engine::RoutineHandle pingRoutine;
    Engine::RoutineHandle reconnectRoutine;

    // The limits and timings of the client objects the sessions create (tests shrink them).
    static inline Net::GameClientOptions clientOptions;

    // Makes the handler's view (prefix + name, kept through scene changes), adds a T to it and
    // starts connecting; returns at once.
    template <typename T>
    static T& CreateAndConnect(const std::string& name, const std::string& serverIP, int serverPort,
                               int serverPortWebGL, const std::string& zoneName);

    // The extension envelope: null room for the zone's extension, an empty object for null obj.
    void Send(const std::string& cmd, const Wire::Room* room = nullptr, const Wire::Object* obj = nullptr);
    void Disconnect();
    void StopPing();

    static const Wire::Value* GetVar(const Wire::User& user, const std::string& varName);
    static const Wire::Value* GetVar(const Wire::Room& room, const std::string& varName);

    virtual void OnEventResponse(Net::EventType type, const Wire::Object& data);
    virtual void OnExtensionResponse(const std::string& cmd, const Wire::Object& obj);

protected:
    void Update() override;
    void OnApplicationQuit() override;
    // "[<view name>] ": the tag in front of the handler's event log lines.
    std::string EventLogTag() const;
    void LogEvent(const std::string& text) const;

private:
    // Runs to its end at once: nothing in it waits.
    void ConnectRoutine(const std::string& serverIP, int serverPort, int serverPortWebGL, const std::string& zoneName);
    void Listen(Net::GameClient& client);
    void OnEvent(const Net::GameClient* client, const Net::GameEvent& event);
    void OnClientLog(Platform::LogLevel level, const std::string& message) const;
    void LogRoomVariables(const Wire::Object& data) const;
    Engine::Routine Ping();
    void StartReconnect();
    Engine::Routine ReconnectRoutine();
};

template <typename T>
T& SFSManager::CreateAndConnect(const std::string& name, const std::string& serverIP, int serverPort,
                                int serverPortWebGL, const std::string& zoneName) {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    Engine::View& view = runtime.CreateView(kViewPrefix + name);
    runtime.DontDestroyOnLoad(view);
    T& handler = view.AddComponent<T>();
    handler.ConnectRoutine(serverIP, serverPort, serverPortWebGL, zoneName);
    return handler;
}

} // namespace Tavo
