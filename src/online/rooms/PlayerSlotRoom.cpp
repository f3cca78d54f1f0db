/*
 * Shows one seat of a room: the player's name, colour, rank, avatar and owner marks. SetPlayer
 * works in three stages that share playerTavoId and colorNumber_, so the first, which reads them,
 * has to run before the others. ClearSlot returns the seat to empty, marked by a playerTavoId of
 * -1. The avatar arrives through a callback, which compares that id before it touches the image.
 */
#include "online/rooms/PlayerSlotRoom.h"

#include <exception>
#include <functional>
#include <string>

#include "app/audio/Audio.h"
#include "app/globals/Globals.h"
#include "engine/core/Runtime.h"
#include "engine/core/View.h"
#include "net/lobby/TavoSFS.h"
#include "net/webapi/ServerManager.h"
#include "platform/core/Log.h"

namespace Tavo::Ludara {
namespace {

Engine::Color ToEngine(const MatchColor& c) { return {c.r, c.g, c.b, c.a}; }

void SetActive(const Engine::Weak<Engine::View>& view, bool active) {
    if (Engine::View* v = view.Get()) v->SetActive(active);
}

void Tint(const Engine::Weak<Engine::Shape>& shape, Engine::Color color) {
    if (Engine::Shape* s = shape.Get()) s->view().color = color;
}

// Runs one stage of SetPlayer; a failure is logged under the stage's label and ends only it.
void Stage(const char* label, const std::function<void()>& stage) {
    try {
        stage();
    } catch (const std::exception& error) {
        Platform::Log::Error(std::string("!!! ERRO !!! PlayerSlotRoom - SetPlayer ") + label + ": " + error.what());
    }
}

} // namespace

void PlayerSlotRoom::SetPlayer(const Wire::User& user) {
    Stage("parte 1", [&] { ReadPlayer(user); });
    Stage("parte 2", [&] { ShowNameAndColour(user); });
    Stage("parte 3", [&] { ShowRoomMarksAndAvatar(user); });
}

void PlayerSlotRoom::ReadPlayer(const Wire::User& user) {
    const auto tavoId = user.vars.GetInt("idTavo");
    const auto colour = user.vars.GetInt("color");
    const auto patent = user.vars.GetInt("patente");
    if (!tavoId || !colour || !patent) {
        Platform::Log::Error(Platform::Log::TaggedLine("PlayerSlotRoom.SetPlayer",
                                                       "blob -> a variable of idTavo, color, patente is missing"));
        Platform::Log::Error(Platform::Log::TaggedLine("PlayerSlotRoom.SetPlayer", "blob -> user=" + user.name));
    }
    // A missing id or rank keeps the slot's earlier value, while a missing colour falls back to 0.
    if (tavoId) playerTavoId = *tavoId;
    if (patent) playerPatent = *patent;
    colorNumber_ = colour.value_or(0);
    // The local player's own seat also colours the shared avatar layer.
    if (playerTavoId == Globals::playerIdRavaVizar) {
        TavoSFS* lobby = TavoSFS::Current();
        Engine::View* layer = Engine::Runtime::Current().Find("AvatarTopLayer");
        if (lobby != nullptr && layer != nullptr) layer->color = ToEngine(lobby->GetColor(colorNumber_));
    }
    // Comes last because it throws on an unknown rank; by now the id and colour are stored, so the
    // later stages still show the right player.
    ShowPatent();
}

void PlayerSlotRoom::ShowPatent() {
    Engine::Image* image = patentImage.Get();
    if (image == nullptr) return;
    // Ranks count from 1 and the list from 0. With 8 pictures, rank 1 takes index 0 and rank 8
    // index 7, while 0 and 9 throw.
    const bool known = playerPatent >= 1 && static_cast<std::size_t>(playerPatent) <= patents.size();
    if (!known) throw std::out_of_range("rank " + std::to_string(playerPatent) + " has no picture");
    image->sprite = patents[static_cast<std::size_t>(playerPatent - 1)];
    image->view().SetActive(true);
}

void PlayerSlotRoom::ShowNameAndColour(const Wire::User& user) {
    TavoSFS* lobby = TavoSFS::Current();
    // Ends this stage before the name is set, so without a session the seat keeps its earlier name
    // and colours.
    if (lobby == nullptr) throw std::runtime_error("no game-zone session");
    const Engine::Color colour = ToEngine(lobby->GetColor(colorNumber_));
    Tint(imageTint, colour);
    Tint(imageBorder, colour);
    if (Engine::Shape* tint = imageTint.Get()) tint->view().SetActive(true);
    if (Engine::Text* name = textName.Get()) name->text = user.name;
}

void PlayerSlotRoom::ShowRoomMarksAndAvatar(const Wire::User& user) {
    if (playWithFriends) {
        TavoSFS* lobby = TavoSFS::Current();
        const Wire::Room* room = lobby != nullptr ? lobby->LastJoinedRoom() : nullptr;
        // Without a room or an owner variable the owner is -1.
        const int owner = room != nullptr ? room->vars.GetInt("owner").value_or(-1) : -1;
        SetActive(crown, owner == playerTavoId);
        SetActive(emptyIcon, false);
        const bool mine = playerTavoId == Globals::playerIdRavaVizar;
        // Only the room's owner sees the kick button, and not on their own seat: if player 7 owns
        // the room, 7 sees it on the seat of 12, and 12 sees it nowhere.
        SetActive(buttonKick, !mine && owner == Globals::playerIdRavaVizar);
    } else {
        SetActive(loading, false);
    }
    const std::string avatar = user.vars.GetString("avatar").value_or("");
    // Copied now, because playerTavoId may have changed by the time the picture arrives. The weak
    // reference covers a slot destroyed in between.
    const int seated = playerTavoId;
    Engine::Weak<PlayerSlotRoom> self(this);
    ServerManager::instance().GetAvatarSprite(avatar, [self, seated](std::shared_ptr<Engine::Sprite> picture) {
        PlayerSlotRoom* slot = self.Get();
        // A seat emptied or given to someone else meanwhile keeps its own picture.
        if (slot == nullptr || slot->playerTavoId != seated) return;
        if (Engine::Image* image = slot->imageAvatar.Get()) {
            // The null test has to come before the move, which leaves picture empty. Without a
            // picture the image is hidden.
            image->view().SetActive(picture != nullptr);
            image->sprite = std::move(picture);
        }
    });
}

void PlayerSlotRoom::ClearSlot() {
    Tint(imageTint, Engine::Color::White());
    Tint(imageBorder, Engine::Color::White());
    if (Engine::Shape* tint = imageTint.Get()) tint->view().SetActive(false);
    if (Engine::Text* name = textName.Get()) name->text.clear();
    if (Engine::Image* patent = patentImage.Get()) patent->view().SetActive(false);
    if (Engine::Image* avatar = imageAvatar.Get()) {
        avatar->sprite = nullptr;
        avatar->view().SetActive(false);  // an image without a picture would draw a plain square
    }
    // Also turns away an avatar still on its way: its callback holds the old id, say 12, which no
    // longer equals -1.
    playerTavoId = -1;
    SetActive(crown, false);
    // An empty seat shows the empty icon in a private room and the loading mark otherwise, the
    // reverse of what ShowRoomMarksAndAvatar sets.
    if (playWithFriends) {
        SetActive(emptyIcon, true);
        SetActive(buttonKick, false);
    } else {
        SetActive(loading, true);
    }
}

void PlayerSlotRoom::OnClickSlot() {
    if (playerTavoId == -1) return;  // an empty seat opens the friends panel, which comes with it
    Kelto::Audio::Play("Click");
    Platform::Log::Info(Platform::Log::TaggedLine("PlayerSlotRoom.OnClickSlot",
                                                  "the profile popup is not built yet: " + std::to_string(playerTavoId)));
}

void PlayerSlotRoom::OnClickKick() {
    Kelto::Audio::Play("Click");
    // Only sends the request; the seat itself is not changed here.
    if (TavoSFS* lobby = TavoSFS::Current()) lobby->KickPrivateRequest(playerTavoId);
}

} // namespace Tavo::Ludara
