#include "server/game/ClientRequest.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "net/wire/Value.h"

namespace Tavo::Ludara::Server {
namespace {

// Reads a frame's keys without logging: the one line a bad frame costs is the session's closing
// line, which names the first key that is missing or of the wrong kind.
class KeyReader {
public:
    KeyReader(const Wire::Object& frame, std::string_view kind) : frame_(frame), kind_(kind) {}

    std::string String(std::string_view key) {
        const auto* text = Typed<std::string>(key, "a string");
        return text != nullptr ? *text : std::string();
    }
    int Int(std::string_view key) {
        const auto* number = Typed<std::int64_t>(key, "an int");
        if (number != nullptr && (*number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())) {
            Fail(key, "an int", "a number out of its range");
        }
        return number != nullptr && ok() ? static_cast<int>(*number) : 0;
    }
    // Nil or absent: none.
    std::optional<int> OptionalInt(std::string_view key) {
        const Wire::Value* value = frame_.Find(key);
        if (value == nullptr || value->IsNull()) return std::nullopt;
        return Int(key);
    }
    Wire::Object Map(std::string_view key) {
        const auto* map = Typed<Wire::Object>(key, "a map");
        return map != nullptr ? *map : Wire::Object();
    }
    // Absent: an empty map.
    Wire::Object OptionalMap(std::string_view key) { return frame_.Contains(key) ? Map(key) : Wire::Object(); }

    bool ok() const { return error_.reason.empty(); }
    const BadFrame& error() const { return error_; }

private:
    template <typename T>
    const T* Typed(std::string_view key, std::string_view expected) {
        const Wire::Value* value = frame_.Find(key);
        const T* typed = value != nullptr ? value->As<T>() : nullptr;
        if (typed == nullptr) Fail(key, expected, value != nullptr ? value->KindName() : "nothing");
        return typed;
    }
    void Fail(std::string_view key, std::string_view expected, std::string_view found) {
        if (!ok()) return;
        error_.reason = "\"" + std::string(kind_) + "\" needs " + std::string(expected) + " in \"" + std::string(key) +
                        "\", not " + std::string(found);
    }

    const Wire::Object& frame_;
    std::string_view kind_;
    BadFrame error_;
};

// The request if every key read, else the first fault.
ClientRequest Checked(const KeyReader& keys, ClientRequest request) {
    if (!keys.ok()) return keys.error();
    return request;
}

ClientRequest ReadLogin(const Wire::Object& frame) {
    KeyReader keys(frame, "login");
    LoginFrame login{keys.String("zone"), keys.String("user"), keys.String("pass"), keys.OptionalMap("params")};
    return Checked(keys, std::move(login));
}

ClientRequest ReadExt(const Wire::Object& frame) {
    KeyReader keys(frame, "ext");
    ExtFrame ext{keys.String("cmd"), keys.OptionalInt("room"), keys.OptionalMap("params")};
    return Checked(keys, std::move(ext));
}

ClientRequest ReadPub(const Wire::Object& frame) {
    KeyReader keys(frame, "pub");
    PubFrame pub{keys.Int("room"), keys.String("text")};
    return Checked(keys, std::move(pub));
}

ClientRequest ReadUvars(const Wire::Object& frame) {
    KeyReader keys(frame, "uvars");
    UvarsFrame uvars{keys.Map("vars")};
    return Checked(keys, std::move(uvars));
}

struct KindRow {
    std::string_view kind;
    std::array<std::string_view, 4> keys;
    ClientRequest (*read)(const Wire::Object&);
};

constexpr KindRow kKinds[] = {
    {"login", {"zone", "user", "pass", "params"}, ReadLogin},
    {"ext", {"cmd", "room", "params"}, ReadExt},
    {"pub", {"room", "text"}, ReadPub},
    {"uvars", {"vars"}, ReadUvars},
    {"bye", {}, [](const Wire::Object&) -> ClientRequest { return ByeFrame{}; }},
};

} // namespace

ParsedRequest ParseClientRequest(const Wire::Object& frame) {
    const Wire::Value* kindValue = frame.Find("k");
    const auto* kind = kindValue != nullptr ? kindValue->As<std::string>() : nullptr;
    if (kind == nullptr) return {BadFrame{"a map without a string \"k\""}, {}};
    const auto* kindEntry =
        std::find_if(std::begin(kKinds), std::end(kKinds), [&kind](const KindRow& row) { return row.kind == *kind; });
    if (kindEntry == std::end(kKinds)) return {UnknownKind{*kind}, {}};
    ParsedRequest parsed{kindEntry->read(frame), {}};
    for (const auto& [key, value] : frame) {
        if (key != "k" && std::find(kindEntry->keys.begin(), kindEntry->keys.end(), key) == kindEntry->keys.end()) {
            parsed.unknownKeys.push_back(*kind + "." + key);
        }
    }
    return parsed;
}

} // namespace Tavo::Ludara::Server
