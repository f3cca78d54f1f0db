#pragma once
// The users and rooms of the wire, as both sides hold them: user {"id", "name", "vars"} and room
// {"id", "name", "vars", "users"}. Variable tables map a name to a value; in a change, nil
// removes the variable.

#include <optional>
#include <string>
#include <vector>

#include "net/wire/Object.h"

namespace Tavo::Wire {

struct User {
    int id = 0;
    std::string name;
    Object vars;

    Object ToObject() const;
    // Null (with the reason logged by the getters) when a field is missing or of the wrong kind.
    static std::optional<User> FromObject(const Object& object);
};

struct Room {
    int id = 0;
    std::string name;
    Object vars;
    std::vector<User> users;

    Object ToObject() const;
    static std::optional<Room> FromObject(const Object& object);

    const User* FindUser(int userId) const;
    void RemoveUser(int userId);
};

// The "changed" list of a variables message.
Array NameList(const std::vector<std::string>& names);

// Applies a change table to vars (nil removes) and returns the names it touched, in key order.
std::vector<std::string> ApplyVariables(Object& vars, const Object& changes);

} // namespace Tavo::Wire
