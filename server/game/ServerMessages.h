#pragma once
// The frames the server sends, one builder per kind, so that every kind's keys are written in
// one place (docs/protocol.md lists the same table).

#include <optional>
#include <string>
#include <vector>

#include "net/wire/Entities.h"
#include "net/wire/Object.h"

namespace Tavo::Ludara::Server::ServerMessages {

Wire::Object LoginOk(const std::string& zone, const Wire::User& user);
Wire::Object LoginError(int code, const std::string& message);
Wire::Object Ext(const std::string& cmd, std::optional<int> room, const Wire::Object& params);
Wire::Object Join(const Wire::Room& room);
Wire::Object Enter(int room, const Wire::User& user);
Wire::Object Exit(int room, int user);
Wire::Object UserVars(int user, const Wire::Object& vars, const std::vector<std::string>& changed);
Wire::Object RoomVars(int room, const Wire::Object& vars, const std::vector<std::string>& changed);
Wire::Object Pub(int room, int sender, const std::string& text);
Wire::Object Count(int room, int users);

} // namespace Tavo::Ludara::Server::ServerMessages
