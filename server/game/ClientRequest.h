#pragma once
// A client's frame read into the request it stands for, with every key checked for kind. A frame
// that breaks the format (a known kind with a missing or mistyped key, a map without "k") is an
// error that closes the connection; a kind the server does not know is reported so that it can be
// ignored, as are keys it does not know.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "net/wire/Object.h"

namespace Tavo::Ludara::Server {

struct LoginFrame {
    std::string zone;
    std::string user;
    std::string pass;
    Wire::Object params;
};
struct ExtFrame {
    std::string cmd;
    std::optional<int> room;
    Wire::Object params;
};
struct PubFrame {
    int room = 0;
    std::string text;
};
struct UvarsFrame {
    Wire::Object vars;
};
struct ByeFrame {};
struct UnknownKind {
    std::string kind;
};
struct BadFrame {
    std::string reason;
};

using ClientRequest = std::variant<LoginFrame, ExtFrame, PubFrame, UvarsFrame, ByeFrame, UnknownKind, BadFrame>;

struct ParsedRequest {
    ClientRequest request;
    // "kind.key" for every key the kind does not have.
    std::vector<std::string> unknownKeys;
};

ParsedRequest ParseClientRequest(const Wire::Object& frame);

} // namespace Tavo::Ludara::Server
