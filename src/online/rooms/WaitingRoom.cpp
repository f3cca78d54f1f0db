/*
 * Subscribes to the lobby's user list and turns each list into a full pass over the seats,
 * followed by the subclass hook.
 */
#include "online/rooms/WaitingRoom.h"

#include <exception>

#include "net/lobby/TavoSFS.h"
#include "platform/core/Log.h"

namespace Tavo::Ludara {

void WaitingRoom::Awake() {
    if (TavoSFS* lobby = TavoSFS::Current()) {
        lobby->OnRoomUserListUpdate.Subscribe(Watch(), [this](const std::vector<Wire::User>& users) {
            UpdatePlayerSnippets(users);
        });
    }
}

void WaitingRoom::UpdatePlayerSnippets(const std::vector<Wire::User>& users) {
    try {
        for (std::size_t k = 0; k < slots.size(); ++k) {
            PlayerSlotRoom* slot = slots[k].Get();
            // A missing seat is skipped without shifting the others: with seat 1 gone, user 2
            // still sits in seat 2. Users beyond the last seat are not shown.
            if (slot == nullptr) continue;
            if (k < users.size()) {
                slot->SetPlayer(users[k]);
            } else {
                slot->ClearSlot();
            }
        }
        // Inside the try, so an exception that leaves a seat ends the pass before this hook runs.
        AfterSeating(users);
    } catch (const std::exception& error) {
        Platform::Log::Error(std::string("!!! ERRO !!! ") + ScreenName() + " - UpdatePlayerSnippets - " + error.what());
    }
}

void WaitingRoom::SetStatus(const std::string& text) {
    if (Engine::Text* status = textStatus.Get()) status->text = text;
}

void WaitingRoom::SetUsable(const Engine::Weak<Engine::Button>& button, bool usable) {
    if (Engine::Button* b = button.Get()) b->interactable = usable;
}

} // namespace Tavo::Ludara
