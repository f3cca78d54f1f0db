#pragma once
// The strip of player cards across the top of the match screen, one card per player in turn
// order. It starts empty above the screen, fills on the first turn change (one card every
// 0.08 s) and from then on only restyles its cards when the controller reports a turn change,
// a point, a typing notice or a player dropping out or coming back.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/View.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "match/controller/ControllerLookup.h"
#include "match/players/PlayerSnippet.h"

namespace Tavo::Ludara {

class PlayerStrip : public Engine::Component {
public:
    static constexpr const char* kTemplateName = "PlayerStrip";
    static constexpr Engine::Vec3 kStartPosition{0, 589, 0};
    static constexpr float kCardInterval = 0.08f;

    // Set by the template: the card template's name and the cards' parent.
    std::string stripPrefab = PlayerSnippet::kTemplateName;
    Engine::Weak<Engine::View> container;
    // Set by the online match scene (opens a player's profile by idTavo); empty on one device.
    std::function<void(int)> openProfile;

    bool isInitialized = false;
    int currentPlayerIdIndex = 0;
    std::vector<Engine::Weak<PlayerSnippet>> playerSnippets;

    // Every turn change: the first call fills the strip; the argument is not used, the focus
    // follows the match state's current player.
    void StripAnim(int id);
    Engine::Routine Init();
    void FocusPlayer();
    void UpdatePoints(int playerId);
    void UpdatePointsDisconnect();
    void UpdateSnippetStatus();
    void UpdateDisconnectedPlayer(int playerId);
    void UpdateDisconnectedPlayerReconnect();

protected:
    void Awake() override;

private:
    BaseGameController* Controller();
    // The cards under the container, in child order (cards still being made included).
    std::vector<PlayerSnippet*> Cards() const;

    ControllerLookup controller_;
};

} // namespace Tavo::Ludara
