#include "server/game/ClientRequest.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "net/wire/Value.h"

namespace Tavo::Ludara::Server {
namespace {

// A missing or mistyped required key; the getters have logged the kind they found.
BadFrame Missing(std::string_view kind, std::string_view key) {
    return BadFrame{"\"" + std::string(kind) + "\" without a valid \"" + std::string(key) + "\""};
}

ClientRequest ReadLogin(const Wire::Object& frame) {
    auto zone = frame.GetString("zone");
    auto user = frame.GetString("user");
    auto pass = frame.GetString("pass");
    auto params = frame.Contains("params") ? frame.GetObject("params") : Wire::Object{};
    if (!zone) return Missing("login", "zone");
    if (!user) return Missing("login", "user");
    if (!pass) return Missing("login", "pass");
    if (!params) return Missing("login", "params");
    return LoginFrame{std::move(*zone), std::move(*user), std::move(*pass), std::move(*params)};
}

// "room": an int, nil or absent (both meaning the zone's extension).
bool ReadOptionalRoom(const Wire::Object& frame, std::optional<int>& room) {
    const Wire::Value* value = frame.Find("room");
    if (value == nullptr || value->IsNull()) return true;
    room = frame.GetInt("room");
    return room.has_value();
}

ClientRequest ReadExt(const Wire::Object& frame) {
    auto cmd = frame.GetString("cmd");
    auto params = frame.Contains("params") ? frame.GetObject("params") : Wire::Object{};
    std::optional<int> room;
    if (!cmd) return Missing("ext", "cmd");
    if (!ReadOptionalRoom(frame, room)) return Missing("ext", "room");
    if (!params) return Missing("ext", "params");
    return ExtFrame{std::move(*cmd), room, std::move(*params)};
}

ClientRequest ReadPub(const Wire::Object& frame) {
    const auto room = frame.GetInt("room");
    auto text = frame.GetString("text");
    if (!room) return Missing("pub", "room");
    if (!text) return Missing("pub", "text");
    return PubFrame{*room, std::move(*text)};
}

ClientRequest ReadUvars(const Wire::Object& frame) {
    auto vars = frame.GetObject("vars");
    if (!vars) return Missing("uvars", "vars");
    return UvarsFrame{std::move(*vars)};
}

struct KindSpec {
    std::string_view kind;
    std::array<std::string_view, 4> keys;
    ClientRequest (*read)(const Wire::Object&);
};

constexpr KindSpec kKinds[] = {
    {"login", {"zone", "user", "pass", "params"}, ReadLogin},
    {"ext", {"cmd", "room", "params"}, ReadExt},
    {"pub", {"room", "text"}, ReadPub},
    {"uvars", {"vars"}, ReadUvars},
    {"bye", {}, [](const Wire::Object&) -> ClientRequest { return ByeFrame{}; }},
};

} // namespace

ParsedRequest ParseClientRequest(const Wire::Object& frame) {
    const auto kind = frame.GetString("k");
    if (!kind) return {BadFrame{"a map without a string \"k\""}, {}};
    const auto* spec = std::find_if(std::begin(kKinds), std::end(kKinds),
                                    [&kind](const KindSpec& entry) { return entry.kind == *kind; });
    if (spec == std::end(kKinds)) return {UnknownKind{*kind}, {}};
    ParsedRequest parsed{spec->read(frame), {}};
    for (const auto& [key, value] : frame) {
        if (key != "k" && std::find(spec->keys.begin(), spec->keys.end(), key) == spec->keys.end()) {
            parsed.unknownKeys.push_back(*kind + "." + key);
        }
    }
    return parsed;
}

} // namespace Tavo::Ludara::Server
