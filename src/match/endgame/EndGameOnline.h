#pragma once
// What the end-of-match scoreboard needs from an online match: the online match controller
// implements it (it holds the server connections). A scoreboard without one is the same-device
// scoreboard: no ranks, avatars or ratings, and both buttons lead back to the mode choice.

#include <string>
#include <vector>

#include "match/records/RatingModel.h"

namespace Tavo::Ludara {

class EndGameOnline {
public:
    virtual ~EndGameOnline() = default;

    // The logged-in player's idTavo in this match: their card is highlighted and has no stars.
    virtual int LocalPlayerId() const = 0;
    // The logged-in user's number at the web API, the author of the ratings.
    virtual int LocalUserId() const = 0;
    // The name of the match room, which every rating names.
    virtual std::string RoomName() const = 0;

    // Leaves the match room on the game server.
    virtual void ExitRoom() = 0;
    // Sends the ratings to the web API; called only with ratings from 1 to 5, never with none.
    virtual void SendPlayerRatings(const std::vector<RatingModel>& ratings) = 0;
    // Asks the lobby for a new ranked match.
    virtual void PlayRankedRequest() = 0;
    // Opens the profile popup of a player of the match, by idTavo.
    virtual void OpenProfile(int idTavo) = 0;
};

} // namespace Tavo::Ludara
