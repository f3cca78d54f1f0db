#pragma once
// What the client knows of its session, kept on the main thread: the local user, the rooms it is
// in and the last one it joined. Each server message is applied here and turned into the event
// that reports it; a known kind with missing or mistyped keys is a protocol error.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "net/client/GameEvent.h"
#include "net/wire/Entities.h"

namespace Tavo::Net {

class ClientState {
public:
    struct ProtocolError {
        std::string reason;
    };
    struct Ignored {
        // Set the first time a kind the client does not know arrives, for one log line.
        std::optional<std::string> unknownKind;
    };
    using Outcome = std::variant<GameEvent, Ignored, ProtocolError>;

    Outcome Apply(const Wire::Object& message);
    void Reset();

    const Wire::User* mySelf() const { return mySelf_ ? &*mySelf_ : nullptr; }
    const Wire::Room* lastJoinedRoom() const;
    const Wire::Room* FindRoom(int roomId) const;
    // The user as the client last saw it: itself, or a user of a room it is in.
    const Wire::User* FindUser(int userId) const;

private:
    Outcome LoginOk(const Wire::Object& message);
    Outcome Join(const Wire::Object& message);
    Outcome Enter(const Wire::Object& message);
    Outcome Exit(const Wire::Object& message);
    Outcome UserVars(const Wire::Object& message);
    Outcome RoomVars(const Wire::Object& message);
    Outcome Public(const Wire::Object& message);

    std::optional<Wire::User> mySelf_;
    std::map<int, Wire::Room> rooms_;
    std::optional<int> lastJoined_;
    std::set<std::string> loggedKinds_;
};

} // namespace Tavo::Net
