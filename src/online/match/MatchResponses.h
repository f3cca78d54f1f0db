#pragma once
// The match responses that go straight to the controller, by command name: each row reads its
// keys (a missing key takes the protocol's default) and makes one controller call. The rows
// about power-up cards and special hints sit in CardResponses.cpp.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "match/records/Hint.h"
#include "net/wire/Object.h"

namespace Tavo::Ludara {

class GameController;

namespace MatchResponses {

using Handler = std::function<void(GameController&, const Wire::Object&)>;
using Table = std::map<std::string, Handler, std::less<>>;

// The row of that command, or null when it is not one of these.
const Handler* Find(std::string_view cmd);
// A hint object ("id", "txt", "type"), as "h" and "selfReconnect" carry it.
Hint HintOf(const Wire::Object& obj);
// Adds the card and special-hint rows (CardResponses.cpp).
void AddCardResponses(Table& table);

} // namespace MatchResponses
} // namespace Tavo::Ludara
