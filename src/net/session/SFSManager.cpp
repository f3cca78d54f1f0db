#include "net/session/SFSManager.h"

#include <exception>

#include "net/wire/Value.h"
#include "platform/core/Log.h"

namespace Tavo {
namespace {

// The 24 events every handler listens to, in the order they are registered.
constexpr Net::EventType kEvents[] = {
    Net::EventType::Connection,          Net::EventType::ConnectionLost,      Net::EventType::ConnectionResume,
    Net::EventType::ConnectionRetry,     Net::EventType::ConnectionAttemptHttp, Net::EventType::SocketError,
    Net::EventType::RoomVariablesUpdate, Net::EventType::RoomJoin,            Net::EventType::UserEnterRoom,
    Net::EventType::UserExitRoom,        Net::EventType::Login,               Net::EventType::LoginError,
    Net::EventType::ExtensionResponse,   Net::EventType::UserCountChange,     Net::EventType::UserVariablesUpdate,
    Net::EventType::PublicMessage,       Net::EventType::BuddyAdd,            Net::EventType::BuddyBlock,
    Net::EventType::BuddyError,          Net::EventType::BuddyListInit,       Net::EventType::BuddyMessage,
    Net::EventType::BuddyOnlineStateUpdate, Net::EventType::BuddyRemove,      Net::EventType::BuddyVariablesUpdate,
};

// A value as the diagnostic lines show it.
std::string Describe(const Wire::Value& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) return "null";
            else if constexpr (std::is_same_v<T, bool>) return v ? "true" : "false";
            else if constexpr (std::is_same_v<T, std::string>) return v;
            else if constexpr (std::is_arithmetic_v<T>) return std::to_string(v);
            else return "(" + std::to_string(v.size()) + " entries)";
        },
        value.storage());
}

} // namespace

void SFSManager::ConnectRoutine(const std::string& serverIP, int serverPort, int serverPortWebGL,
                                const std::string& zoneName) {
    if (sfs) return;
    if (!settings) settings = ServerSettings{serverIP, serverPort, serverPortWebGL, zoneName};
    sfs = std::make_shared<Net::GameClient>(clientOptions);
    // The client has no serialiser to point at our classes, and its events are always queued
    // for ProcessEvents: of the set-up steps only the log level is left to do.
    sfs->SetLogLevel(Platform::LogLevel::Info);
    Listen(*sfs);
    try {
        sfs->Connect(settings->serverIP, settings->ServerPort);
    } catch (const std::exception& error) {
        Platform::Log::Error(Platform::Log::TaggedLine("SFSManager.ConnectRoutine", error.what()));
    }
}

void SFSManager::Listen(Net::GameClient& client) {
    for (const auto level : {Platform::LogLevel::Debug, Platform::LogLevel::Info, Platform::LogLevel::Warning,
                             Platform::LogLevel::Error}) {
        client.AddLogListener(level, [this](Platform::LogLevel at, const std::string& message) { OnClientLog(at, message); });
    }
    for (const Net::EventType type : kEvents) {
        client.AddEventListener(type, [this, raw = &client](const Net::GameEvent& event) { OnEvent(raw, event); });
    }
}

void SFSManager::OnEvent(const Net::GameClient* client, const Net::GameEvent& event) {
    // A handler may drop its client while that client delivers a batch: the rest is not ours.
    if (client != sfs.get()) return;
    if (event.type == Net::EventType::Login && !pingRoutine) pingRoutine = StartRoutine(Ping());
    OnEventResponse(event.type, event.params);
}

void SFSManager::OnClientLog(Platform::LogLevel level, const std::string& message) const {
    static constexpr const char* kColours[] = {"grey", "blue", "yellow", "red"};
    static constexpr const char* kNames[] = {"DEBUG", "INFO", "WARN", "ERROR"};
    const auto index = static_cast<std::size_t>(level);
    Platform::Log::Write(level, EventLogTag() + "<color=" + kColours[index] + ">[SFS - " + kNames[index] + "] " +
                                    message + "</color>");
}

void SFSManager::OnEventResponse(Net::EventType type, const Wire::Object& data) {
    switch (type) {
    case Net::EventType::ConnectionAttemptHttp: return;
    case Net::EventType::Connection:
        LogEvent(data.GetBool("success").value_or(false) ? "Successfully Connected" : "Connection Failed");
        return;
    case Net::EventType::Login: {
        const auto user = data.GetObject("user");
        LogEvent("user=" + (user ? user->GetString("name").value_or("") : std::string()));
        return;
    }
    case Net::EventType::LoginError:
        LogEvent("Login Error (" + std::to_string(data.GetInt("errorCode").value_or(0)) +
                 "): " + data.GetString("errorMessage").value_or(""));
        return;
    case Net::EventType::RoomJoin: {
        const auto room = data.GetObject("room");
        const auto vars = room ? room->GetObject("vars") : std::nullopt;
        if (vars) {
            for (const auto& [name, value] : *vars) LogEvent(name + " -> " + Describe(value));
        }
        return;
    }
    case Net::EventType::RoomVariablesUpdate: LogRoomVariables(data); return;
    case Net::EventType::ConnectionLost:
        LogEvent("CONNECTION LOST! reason=" + data.GetString("reason").value_or(""));
        StartReconnect();
        return;
    case Net::EventType::ExtensionResponse:
        OnExtensionResponse(data.GetString("cmd").value_or(""), data.GetObject("params").value_or(Wire::Object{}));
        return;
    default: LogEvent("Unknown event type: " + std::string(Net::EventTypeName(type)));
    }
}

void SFSManager::LogRoomVariables(const Wire::Object& data) const {
    const Wire::Room* room = sfs ? sfs->LastJoinedRoom() : nullptr;
    const Wire::Value* names = data.Find("changedVars");
    const auto* list = names != nullptr ? names->As<Wire::Array>() : nullptr;
    if (room == nullptr || list == nullptr || room->id != data.GetInt("room")) return;
    for (const Wire::Value& name : *list) {
        const auto* text = name.As<std::string>();
        const Wire::Value* value = text != nullptr ? room->vars.Find(*text) : nullptr;
        if (value != nullptr) LogEvent(*text + " = " + Describe(*value) + " (" + std::string(value->KindName()) + ")");
    }
}

void SFSManager::OnExtensionResponse(const std::string& cmd, const Wire::Object&) {
    if (cmd == "ping") return;
    LogEvent("Unknown extension command: " + cmd);
}

void SFSManager::Send(const std::string& cmd, const Wire::Room* room, const Wire::Object* obj) {
    if (!sfs) return;
    sfs->SendExtension(cmd, room != nullptr ? std::optional<int>(room->id) : std::nullopt, obj != nullptr ? *obj : Wire::Object{});
}

void SFSManager::Disconnect() {
    StopPing();
    if (sfs && sfs->IsConnected()) sfs->Disconnect();
    sfs.reset();
}

void SFSManager::StopPing() {
    if (pingRoutine) StopRoutine(pingRoutine);
    pingRoutine = {};
}

const Wire::Value* SFSManager::GetVar(const Wire::User& user, const std::string& varName) {
    return user.vars.Find(varName);
}

const Wire::Value* SFSManager::GetVar(const Wire::Room& room, const std::string& varName) {
    return room.vars.Find(varName);
}

void SFSManager::Update() {
    if (!sfs) return;
    const std::shared_ptr<Net::GameClient> client = sfs;  // alive to the end of its delivery
    client->ProcessEvents();
}

void SFSManager::OnApplicationQuit() {
    if (sfs && sfs->IsConnected()) sfs->Disconnect();
}

std::string SFSManager::EventLogTag() const { return "[" + view().name + "] "; }

void SFSManager::LogEvent(const std::string& text) const { Platform::Log::Info(EventLogTag() + text); }

Engine::Routine SFSManager::Ping() {
    for (;;) {
        co_await Engine::WaitForSecondsRealtime(static_cast<float>(pingInterval));
        if (!sfs || !sfs->IsConnected()) break;
        Send("ping");
    }
    pingRoutine = {};
}

void SFSManager::StartReconnect() {
    if (!reconnectActivated) {
        Platform::Log::Info(Platform::Log::TaggedLine("SFSManager.StartReconnect", "Reconnect is not activated."));
        return;
    }
    if (reconnectRoutine) {
        Platform::Log::Info(Platform::Log::TaggedLine("SFSManager.StartReconnect", "Reconnect routine is already running!"));
        return;
    }
    Platform::Log::Info(Platform::Log::TaggedLine("SFSManager.StartReconnect", "Starting reconnect routine."));
    reconnectRoutine = StartRoutine(ReconnectRoutine());
}

Engine::Routine SFSManager::ReconnectRoutine() {
    const std::string tag = "SFSManager.ReconnectRoutine." + view().name;
    for (;;) {
        if (sfs && sfs->IsConnected()) {
            Platform::Log::Info(Platform::Log::TaggedLine(tag, "RECONNECT FINISHED SUCCESSFULLY"));
            reconnectRoutine = {};
            co_return;
        }
        sfs.reset();
        Platform::Log::Info(Platform::Log::TaggedLine(tag, "Trying to reconnect..."));
        // Ignored: settings exist, so the attempt goes to the first connect's address and zone.
        ConnectRoutine("", 9933, 8085, "");
        co_await Engine::WaitForSecondsRealtime(static_cast<float>(reconnectInterval));
    }
}

} // namespace Tavo
