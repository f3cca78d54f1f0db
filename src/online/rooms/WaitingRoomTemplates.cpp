/*
 * Builds both waiting rooms from one shared recipe and registers them by name. Common adds the
 * room's component, then the status text, the row of seats and the quit button; the friends build
 * adds its start button after that, and both finish with the chat. Seats and rooms are handed the
 * views made here through their fields, so a part that is not assigned stays unset in the
 * component. Click handlers capture their component by reference and are subscribed with that
 * component's Watch.
 */
#include "online/rooms/WaitingRoomTemplates.h"

#include "engine/core/TemplateRegistry.h"
#include "engine/core/View.h"
#include "engine/ui/Placement.h"
#include "engine/widgets/Button.h"
#include "match/players/MatchIcons.h"
#include "online/chat/ChatPanel.h"
#include "online/chat/ChatPanelTemplate.h"
#include "online/rooms/ScreenRoom.h"
#include "online/rooms/ScreenRoomFriends.h"
#include "ui/Buttons.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/Rounded.h"

namespace Tavo::Ludara {
namespace {

constexpr Engine::Vec2 kSeatSize{300, 400};
// Seats are 300 wide, so a step of 340 leaves a gap of 40 between neighbours.
constexpr float kSeatStep = 340;
constexpr float kSeatsY = -10;
constexpr float kRing = 180;
constexpr float kMarkSize = 64;
constexpr float kStatusY = 280;
constexpr float kButtonsY = -360;

Engine::Shape& Circle(Engine::View& parent, const std::string& name, float size, bool ring) {
    Engine::View& view = Engine::Place(parent, name, {0, 70}, {size, size});
    auto& shape = view.AddComponent<Engine::Shape>();
    shape.kind = ring ? Engine::Shape::Kind::RingSegment : Engine::Shape::Kind::Circle;
    shape.sweepDegrees = 360;
    // The thickness is a share of the ring's size: the opening measures size * (1 - 0.14). Seat
    // repeats the 0.14 to fit the avatar, so change both together.
    shape.thickness = 0.14f;
    shape.raycastTarget = false;
    return shape;
}

Engine::View& Mark(Engine::View& parent, const std::string& name, Engine::Vec2 position, const std::string& glyph) {
    Engine::Text& text = Ui::Label(parent, name, position, {kMarkSize, kMarkSize}, glyph,
                                   {.fontSize = 48, .bold = true, .wrap = false, .color = Palette::kOrange});
    return text.view();
}

// One seat; the avatar sits in a well tinted with the player's colour, inside a ring of it.
PlayerSlotRoom& Seat(Engine::View& parent, float x, bool friends) {
    Engine::View& root = Engine::Place(parent, "PlayerSlotRoom", {x, kSeatsY}, kSeatSize);
    Ui::AddRounded(root, Palette::kRow, 28);
    auto& slot = root.AddComponent<PlayerSlotRoom>();
    slot.playWithFriends = friends;
    root.AddComponent<Engine::Button>().onClick.Subscribe(slot.Watch(), [&slot] { slot.OnClickSlot(); });

    slot.imageTint = &Circle(root, "imageTint", kRing - 24, false);
    // The square picture fits inside the ring's opening (a square inscribed in its circle).
    const float side = kRing * (1 - 0.14f) / 1.4142f;
    // With a ring of 180 the opening is 180 * 0.86 = 154.8 across, and dividing by the root of 2
    // gives a side of about 109.
    Engine::View& avatar = Engine::Place(root, "imageAvatar", {0, 70}, {side, side});
    slot.imageAvatar = &MatchIcons::AddPicture(avatar, nullptr);
    // Made after the tint and the avatar, so that the ring is drawn over both.
    slot.imageBorder = &Circle(root, "imageBorder", kRing, true);
    slot.textName = &Ui::Label(root, "textName", {0, -70}, {kSeatSize.x - 30, 50}, "", Ui::Typed(Ui::BoldLine(34)));
    Engine::View& patent = Engine::Place(root, "patentImage", {0, -140}, {80, 80});
    slot.patentImage = &MatchIcons::AddPicture(patent, nullptr);
    slot.patents = MatchIcons::Patents();
    slot.crown = &Mark(root, "crown", {-105, 165}, "\u2655");
    // The marks differ by room: loading stays unset in a private room, emptyIcon and buttonKick
    // stay unset in a ranked one. Code in the seat has to check them before use.
    if (friends) {
        slot.emptyIcon = &Mark(root, "emptyIcon", {0, 70}, "+");
        slot.buttonKick = &Ui::RoundedButton(root, "OnClickKick", {105, 165}, {kMarkSize, kMarkSize}, Palette::kWell,
                                             kMarkSize / 2, slot, [&slot] { slot.OnClickKick(); });
        Ui::Label(*slot.buttonKick.Get(), "Glyph", {0, 2}, {kMarkSize, kMarkSize}, "\u2715",
                  {.fontSize = 30, .bold = true, .wrap = false});
    } else {
        slot.loading = &Mark(root, "loading", {0, 70}, "\u2026");
    }
    // Comes after the parts are assigned, so that the seat starts out empty until the first user
    // list arrives.
    slot.ClearSlot();
    return slot;
}

// Made last, so that the chat's backdrop and panel cover the whole room when it slides in.
void AddChat(Engine::View& root) { ChatPanelTemplate::Build(root.CreateChild(ChatPanel::kTemplateName)); }

// Gives null for a view without a button. The callers below use the result at once, so pass only
// views that have one.
Engine::Button* ButtonOf(Engine::View& view) { return view.GetComponent<Engine::Button>(); }

// The parts both rooms share; the room's component is made first so the seats and buttons can
// call it.
template <typename Room>
Room& Common(Engine::View& root, bool friends) {
    Engine::Stretch(root);
    auto& room = root.AddComponent<Room>();
    room.textStatus = &Ui::Label(root, "textStatus", {0, kStatusY}, {1400, 80}, "", {.fontSize = 52, .bold = true});
    // Centres the row on x = 0. With 5 seats, first is -340 * 4 / 2 = -680, and the seats stand at
    // -680, -340, 0, 340 and 680. They are pushed from left to right, which is also the order
    // users are seated in.
    const float first = -kSeatStep * (WaitingRoomTemplates::kSeats - 1) / 2.0f;
    for (int k = 0; k < WaitingRoomTemplates::kSeats; ++k) room.slots.push_back(&Seat(root, first + kSeatStep * k, friends));
    // A private room moves this button left to -180, which leaves 180 for the start button; the
    // ranked room keeps it centred.
    Engine::View& quit = Ui::SecondaryButton(root, "OnClickQuit", {friends ? -180.0f : 0.0f, kButtonsY}, "SAIR");
    ButtonOf(quit)->onClick.Subscribe(room.Watch(), [&room] { room.OnClickQuit(); });
    room.buttonQuit = ButtonOf(quit);
    return room;
}

} // namespace

void WaitingRoomTemplates::Register(Engine::TemplateRegistry& registry) {
    registry.Register(ScreenRoom::kName, BuildRanked);
    registry.Register(ScreenRoomFriends::kName, BuildFriends);
}

void WaitingRoomTemplates::BuildRanked(Engine::View& root) {
    Common<ScreenRoom>(root, false);
    AddChat(root);
}

void WaitingRoomTemplates::BuildFriends(Engine::View& root) {
    ScreenRoomFriends& room = Common<ScreenRoomFriends>(root, true);
    Engine::View& start = Ui::PrimaryButton(root, "OnClickStartGame", {180, kButtonsY}, "COMEÇAR");
    ButtonOf(start)->onClick.Subscribe(room.Watch(), [&room] { room.OnClickStartGame(); });
    room.buttonStartGame = ButtonOf(start);
    // Stays locked until AfterSeating receives a user list with at least 3 players.
    room.buttonStartGame->interactable = false;
    AddChat(root);
}

} // namespace Tavo::Ludara
