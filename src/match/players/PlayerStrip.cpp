#include "match/players/PlayerStrip.h"

#include "engine/core/Runtime.h"
#include "match/controller/BaseGameController.h"
#include "match/players/PlayerSnippet.h"
#include "match/records/BaseGameState.h"
#include "match/records/Player.h"

namespace Tavo::Ludara {

void PlayerStrip::Awake() { view().SetLocalPosition(kStartPosition); }

BaseGameController* PlayerStrip::Controller() { return controller_.Get(runtime()); }

void PlayerStrip::StripAnim(int /*id*/) {
    if (!isInitialized) {
        StartRoutine(Init());
        isInitialized = true;
    } else {
        const BaseGameController* controller = Controller();
        const int count = controller != nullptr && controller->gameState != nullptr
                              ? static_cast<int>(controller->gameState->players.size())
                              : 0;
        currentPlayerIdIndex = count > 0 ? (currentPlayerIdIndex + 1) % count : 0;
    }
    FocusPlayer();
}

Engine::Routine PlayerStrip::Init() {
    BaseGameController* controller = Controller();
    if (controller == nullptr || controller->gameState == nullptr || !container) co_return;
    // The ids are taken first: the list may change while the routine waits between cards.
    std::vector<int> ids;
    for (const auto& player : controller->gameState->players) {
        if (player) ids.push_back(player->idTavo);
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        Engine::View* parent = container.Get();
        if (parent == nullptr) co_return;
        Engine::View* card = runtime().templates().Create(stripPrefab, parent);
        auto* snippet = card != nullptr ? card->GetComponent<PlayerSnippet>() : nullptr;
        if (snippet != nullptr) {
            snippet->openProfile = openProfile;
            snippet->LoadPlayer(ids[i]);
            playerSnippets.emplace_back(snippet);
        }
        if (i + 1 < ids.size()) co_await Engine::WaitForSeconds(kCardInterval);
    }
}

std::vector<PlayerSnippet*> PlayerStrip::Cards() const {
    std::vector<PlayerSnippet*> cards;
    const Engine::View* parent = container.Get();
    if (parent == nullptr) return cards;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        if (auto* card = parent->GetChild(i).GetComponent<PlayerSnippet>()) cards.push_back(card);
    }
    return cards;
}

void PlayerStrip::FocusPlayer() {
    for (PlayerSnippet* card : Cards()) card->UpdateStripPrefab();
}

void PlayerStrip::UpdatePoints(int playerId) {
    for (PlayerSnippet* card : Cards()) {
        if (card->playerId == playerId) card->UpdatePoints(false);
    }
}

void PlayerStrip::UpdatePointsDisconnect() {
    for (PlayerSnippet* card : Cards()) card->UpdatePoints(true);
}

void PlayerStrip::UpdateSnippetStatus() {
    for (PlayerSnippet* card : Cards()) card->UpdateStatus(PlayerSnippet::kStatusTyping);
}

void PlayerStrip::UpdateDisconnectedPlayer(int playerId) {
    for (PlayerSnippet* card : Cards()) card->UpdatePlayerConnection(playerId);
}

void PlayerStrip::UpdateDisconnectedPlayerReconnect() {
    for (PlayerSnippet* card : Cards()) card->UpdatePlayerConnectionReconnect();
}

} // namespace Tavo::Ludara
