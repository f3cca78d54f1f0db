/*
 * Converts users and rooms to and from wire tables and edits them in memory. Reading is all or
 * nothing: a missing or mistyped field yields nullopt, never a half-filled record. Room builds on
 * User for its member list.
 */
#include "net/wire/Entities.h"

#include <algorithm>

#include "net/wire/Value.h"

namespace Tavo::Wire {

Object User::ToObject() const { return Object{{"id", id}, {"name", name}, {"vars", vars}}; }

std::optional<User> User::FromObject(const Object& object) {
    const auto id = object.GetInt("id");
    auto name = object.GetString("name");
    auto vars = object.GetObject("vars");
    // Tested after all the getters have run, so one pass logs every mistyped field.
    if (!id || !name || !vars) return std::nullopt;
    return User{*id, std::move(*name), std::move(*vars)};
}

Object Room::ToObject() const {
    Array list;
    for (const User& user : users) list.Add(user.ToObject());
    return Object{{"id", id}, {"name", name}, {"vars", vars}, {"users", std::move(list)}};
}

std::optional<Room> Room::FromObject(const Object& object) {
    const auto id = object.GetInt("id");
    auto name = object.GetString("name");
    auto vars = object.GetObject("vars");
    const auto list = object.GetObjectArray("users");
    if (!id || !name || !vars || !list) return std::nullopt;
    Room room{*id, std::move(*name), std::move(*vars), {}};
    for (const Object& entry : *list) {
        auto user = User::FromObject(entry);
        // One bad user rejects the whole room.
        if (!user) return std::nullopt;
        room.users.push_back(std::move(*user));
    }
    return room;
}

// The pointer refers into users, so adding or removing users can invalidate it.
const User* Room::FindUser(int userId) const {
    const auto found = std::find_if(users.begin(), users.end(), [userId](const User& user) { return user.id == userId; });
    return found == users.end() ? nullptr : &*found;
}

void Room::RemoveUser(int userId) {
    std::erase_if(users, [userId](const User& user) { return user.id == userId; });
}

Array NameList(const std::vector<std::string>& names) {
    Array list;
    for (const auto& name : names) list.Add(name);
    return list;
}

// A name is reported even if its removal found nothing. The changes table must not be vars itself,
// which is modified during the loop.
std::vector<std::string> ApplyVariables(Object& vars, const Object& changes) {
    std::vector<std::string> changed;
    for (const auto& [name, value] : changes) {
        if (value.IsNull()) vars.Remove(name);
        else vars.Put(name, value);
        changed.push_back(name);
    }
    return changed;
}

} // namespace Tavo::Wire
