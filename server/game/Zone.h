#pragma once
// One zone of the game server: its users, its rooms with their variables, and its extension.
// Everything here runs on the zone's strand (sessions post their requests to it), so the state
// needs no locks; extension handlers receive the zone and use the operations below.

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <boost/asio.hpp>

#include "net/wire/Entities.h"
#include "server/game/ClientRequest.h"
#include "server/game/GameSession.h"
#include "server/game/ZoneConfig.h"

namespace Tavo::Ludara::Server {

class Zone {
public:
    using Strand = boost::asio::strand<boost::asio::any_io_executor>;

    Zone(boost::asio::any_io_executor executor, ZoneConfig config);

    const std::string& name() const { return config_.name; }
    Strand& strand() { return strand_; }

    // From sessions, on the strand: a parsed request of a session that sent its login here.
    void Handle(const std::shared_ptr<GameSession>& session, ClientRequest request);
    // The session closed: its user leaves every room and the zone.
    void Drop(GameSession& session);
    // Closes every user's session (the server is stopping).
    void CloseAll();

    // For extension handlers.
    void SendExtension(int userId, const std::string& cmd, std::optional<int> room, const Wire::Object& params);
    int CreateRoom(std::string name, Wire::Object vars = {}, Extension extension = {});
    // False when the user or the room does not exist; joining a room twice is a no-op.
    bool JoinRoom(int userId, int roomId);
    bool LeaveRoom(int userId, int roomId);
    // Its users leave it first.
    void RemoveRoom(int roomId);
    void SetRoomVariables(int roomId, const Wire::Object& changes);
    // Any names: the server's own writes are not limited to what a client may write.
    void SetUserVariables(int userId, const Wire::Object& changes);
    // A user the server plays itself (a bot): no session, so nothing is sent to it (its match
    // room shows it the match); it leaves the zone with its room. None when the name is taken.
    std::optional<int> AddBotUser(std::string userName, Wire::Object vars);
    const Wire::User* FindUser(int userId) const;
    std::optional<Wire::Room> FindRoom(int roomId) const;
    std::size_t UserCount() const { return users_.size(); }

private:
    struct UserState {
        Wire::User user;
        std::shared_ptr<GameSession> session;  // null for a bot
        std::vector<int> rooms;
    };
    struct RoomState {
        std::string name;
        Wire::Object vars;
        std::vector<int> users;
        Extension extension;
    };

    void Login(const std::shared_ptr<GameSession>& session, const LoginFrame& login);
    void RunExtension(UserState& user, const ExtFrame& request);
    void Public(UserState& user, const PubFrame& request);
    void ClientUserVariables(UserState& user, const UvarsFrame& request);
    void RemoveUser(int userId);
    // Everyone who shares a room with the user, the user included, each once.
    std::vector<int> Audience(const UserState& user) const;
    void SendTo(const std::vector<int>& userIds, const Wire::Object& message);
    void SendTo(int userId, const Wire::Object& message);
    void BroadcastCount(int roomId, const RoomState& room);
    Wire::Room Describe(int roomId, const RoomState& room) const;
    UserState* UserOf(const GameSession& session);

    ZoneConfig config_;
    Strand strand_;
    int nextUserId_ = 1;
    int nextRoomId_ = 1;
    std::unordered_map<int, UserState> users_;
    std::unordered_map<std::string, int> userByName_;
    std::unordered_map<const GameSession*, int> userBySession_;
    std::map<int, RoomState> rooms_;
};

} // namespace Tavo::Ludara::Server
