#pragma once
// The players of an online match, built from what the game server says about them: a user of the
// match room (its user variables) or a player object of a reconnect. Both start the avatar's
// download and return at once; `avatar` stays null until the picture arrives, and the views show
// the default figure in the player's colour meanwhile.

#include <memory>

#include "match/records/Player.h"
#include "net/wire/Entities.h"
#include "net/wire/Object.h"

namespace Tavo::Ludara::OnlinePlayer {

// A room user when the match starts: points 0, connected.
std::shared_ptr<Player> FromUser(const Wire::User& user);
// A player object of "selfReconnect": keeps the server's points and disconnected flag.
std::shared_ptr<Player> FromObject(const Wire::Object& playerObject);

// The colour of a colour number; a number outside the table draws in the table's first colour.
MatchColor ColorOf(int colorNumber);

} // namespace Tavo::Ludara::OnlinePlayer
