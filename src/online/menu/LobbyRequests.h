#pragma once
// The lobby's two match requests that the home screen makes, sent on the game-zone session
// behind the waiting overlay, which the room join or the refusal hides again. Without a session
// nothing is sent and the overlay stays down, so the menu never locks behind it.

namespace Tavo::Ludara::LobbyRequests {

inline constexpr const char* kPlayRanked = "playRanked";
inline constexpr const char* kCreatePrivate = "createPrivate";

void PlayRankedRequest();
void CreatePrivateRequest();

} // namespace Tavo::Ludara::LobbyRequests
