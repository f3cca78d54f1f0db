/*
 * Builds the roulette's view tree and wires it to its two components, RouletteController for the
 * wheel and RouletteMinigame for the skill bar. Build creates the components first, because the
 * helpers store the views they make in the components' fields. Wheel, Results and Bar then add
 * their parts to the root in that order, and Prize comes last because it goes inside the panel
 * that Wheel made. The order of the root's children matters beyond drawing, since the controller
 * places the won card by sibling index. Sizes and angles here have to agree with the constants of
 * both components.
 */
#include "online/roulette/RouletteTemplate.h"

#include <string>

#include "engine/core/TemplateRegistry.h"
#include "engine/core/View.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Shape.h"
#include "engine/widgets/Button.h"
#include "online/cards/CardLook.h"
#include "online/roulette/RouletteController.h"
#include "online/roulette/RouletteMinigame.h"
#include "ui/Buttons.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/Rounded.h"
#include "widgets/CircleAlphaAlertTemplate.h"

namespace Tavo::Ludara::RouletteTemplate {
namespace {

// Slots of 18 degrees close the circle, 20 * 18 = 360. The wheel comes to rest on slot index 10,
// so the count cannot change without the slot angle and the prize slot.
constexpr int kSlots = 20;
constexpr float kWheel = 620;
constexpr float kShownY = 140;
constexpr float kHiddenY = -1150;
constexpr Engine::Vec2 kBarSize{1040, 72};
constexpr float kBarY = -330;
// The cursor runs from 20 to 1000, whose middle is 510, the zone's centre. It therefore travels
// 490 to either side of the target.
constexpr float kCursorStart = 20;

Engine::Shape& Disc(Engine::View& parent, const std::string& name, Engine::Vec2 position, float size, Engine::Color color) {
    Engine::View& disc = Engine::Place(parent, name, position, {size, size});
    disc.color = color;
    auto& shape = disc.AddComponent<Engine::Shape>();
    shape.kind = Engine::Shape::Kind::Circle;
    // Purely decorative, so it must not catch taps meant for the button on the root.
    shape.raycastTarget = false;
    return shape;
}

// Slot i turns i * 18 degrees; with the wheel at 540 degrees slot 10 is under the pointer.
SlotRouletteSnippet& Slot(Engine::View& wheel, int i) {
    // The slot's root is as large as the wheel and shares its centre. Turning it carries the
    // wedge, icon and text to their place on the circle, so all three are laid out as if the slot
    // were at the top.
    Engine::View& root = Engine::Place(wheel, "SlotRouletteSnippet" + std::to_string(i), {0, 0}, {kWheel, kWheel});
    // Slot 10 is turned by 180 degrees; with the wheel at 540 that adds up to 720, which is
    // upright at the top.
    root.localEulerAngles.z = static_cast<float>(i) * RouletteController::kSlotDegrees;
    auto& slot = root.AddComponent<SlotRouletteSnippet>();
    Engine::View& wedge = Engine::Place(root, "baseImage", {0, 0}, {kWheel, kWheel});
    // The even slots, which receive the cards, share one colour. As the slot count is even, the
    // colours also alternate across the seam between slot 19 and slot 0.
    wedge.color = i % 2 == 0 ? Palette::kSlate : Palette::kRow;
    auto& shape = wedge.AddComponent<Engine::Shape>();
    shape.kind = Engine::Shape::Kind::RingSegment;
    // The wedge starts 9 degrees before the top, at 351, and sweeps 17.2 degrees to 8.2. The
    // remaining 0.8 is the gap to the next slot.
    shape.startDegrees = 360 - RouletteController::kSlotDegrees / 2;
    shape.sweepDegrees = RouletteController::kSlotDegrees - 0.8f;
    shape.thickness = 0.7f;
    shape.raycastTarget = false;
    slot.baseImage = &wedge;
    Engine::View& icon = CardLook::Face(root, "icon", {0, kWheel / 2 - 62}, {58, 72}, PowerUpType::None);
    // Starts hidden, as no card has been chosen for the slot yet.
    icon.SetActive(false);
    slot.icon = &icon;
    slot.slotText = &Ui::Label(root, "slotText", {0, kWheel / 2 - 140}, {84, 60}, "", {.fontSize = 11, .bold = true});
    return slot;
}

void Wheel(Engine::View& root, RouletteController& roulette) {
    Engine::View& panel = Engine::Place(root, "rouleteBaseRect", {0, kShownY}, {kWheel + 60, kWheel + 90});
    roulette.rouleteBaseRect = &panel;
    // Both positions replace the controller's defaults. They have to be set before its Start runs,
    // which moves the panel to the hidden one.
    roulette.shownPositionY = kShownY;
    roulette.hiddenPositionY = kHiddenY;
    Disc(panel, "Rim", {0, 0}, kWheel + 40, Palette::kWhite);
    Disc(panel, "Face", {0, 0}, kWheel + 16, Palette::kNavy);
    Engine::View& wheel = Engine::Place(panel, "slotsBaseRect", {0, 0}, {kWheel, kWheel});
    roulette.slotsBaseRect = &wheel;
    // The position in the list has to equal the slot's angle index, because the controller picks
    // the prize slot by index.
    for (int i = 0; i < kSlots; ++i) roulette.slots.emplace_back(Slot(wheel, i));
    // With a thickness of 0.7 the wedges leave an opening of 620 * 0.3 = 186, which this disc of
    // 190 just covers. It is made after the wheel to lie on top, and belongs to the panel, so it
    // does not turn.
    Disc(panel, "Hub", {0, 0}, 190, Palette::kWhite);
    Disc(panel, "HubFace", {0, 0}, 166, Palette::kOrange);
    Ui::Label(panel, "HubStar", {0, 4}, {166, 166}, "\u2605", {.fontSize = 96, .bold = true, .wrap = false});
    // The pointer: an orange diamond over the rim at the top, rocked as the slots pass.
    Engine::View& cursor = Engine::Place(panel, "cursor", {0, kWheel / 2 + 18}, {64, 64});
    // The 45 degrees sit on a child, because the controller overwrites the angle of the cursor
    // view itself in Update and would wipe them out there.
    Engine::View& diamond = Engine::Place(cursor, "Diamond", {0, 0}, {52, 52});
    diamond.localEulerAngles.z = 45;
    Ui::AddRoundedBackdrop(diamond, Palette::kOrange, 8);
    roulette.cursor = &cursor;
}

void Bar(Engine::View& root, RouletteMinigame& game) {
    Engine::View& bar = Engine::Place(root, "miniGameBar", {0, kBarY}, kBarSize);
    Ui::AddRoundedBackdrop(bar, Palette::kWhite, kBarSize.y / 2);
    Engine::View& inner = Engine::Fill(bar, "innerBarImage", 6);
    Ui::AddRoundedBackdrop(inner, Palette::kWhite, kBarSize.y / 2 - 6);
    // Flash animates the colour of this view, so the colour set here is the one the blinking
    // starts from.
    inner.color = Palette::kWell;
    game.innerBarImage = &inner;
    // Zone and cursor are both anchored to the bar's left edge. IsHit compares the cursor's x
    // directly with kZoneCentre, so it holds only while the two share this origin.
    Engine::View& zone = Engine::Anchored(bar, "activeArea", {0, 0.5f}, {RouletteMinigame::kZoneCentre, 0},
                                          {game.initialWidth, kBarSize.y - 16});
    Ui::AddRoundedBackdrop(zone, Palette::kOrange, 12);
    game.activeArea = &zone;
    // Made after the zone, so that the cursor stays visible while it crosses it.
    Engine::View& cursor = Engine::Anchored(bar, "cursor", {0, 0.5f}, {kCursorStart, 0}, {16, kBarSize.y + 40});
    Ui::AddRoundedBackdrop(cursor, Palette::kWhite, 8);
    game.cursor = &cursor;
    game.miniGameBar = &bar;
}

void Results(Engine::View& root, RouletteController& roulette) {
    // A child of the root and not of the wheel panel, so the texts stay in place when the panel
    // slides out.
    Engine::View& texts = Engine::Place(root, "textRootRect", {0, kShownY}, {1200, 500});
    roulette.titleText = &Ui::Label(texts, "titleText", {0, 150}, {1200, 120}, "", {.fontSize = 92, .bold = true});
    roulette.descText = &Ui::Label(texts, "descText", {0, 40}, {1100, 70}, "", {.fontSize = 52, .bold = true, .color = Palette::kOrange});
    roulette.descText2 = &Ui::Label(texts, "descText2", {0, -60}, {1000, 120}, "", {.fontSize = 32, .color = Palette::kMuted});
    roulette.textRootRect = &texts;
}

// The drawn card, waiting inside the wheel until a win brings it forward.
void Prize(RouletteController& roulette) {
    // Needs the panel that Wheel stored in the controller, so it cannot run before Wheel.
    Engine::View& group = Engine::Place(*roulette.rouleteBaseRect.Get(), "grupoSorteado", {0, 0}, {260, 300});
    roulette.circleAlpha = &MakeCircleAlpha(group);
    // ShowWin looks this child up by the name "Card" to paint the prize on it, so the two names
    // must match.
    CardLook::Face(group, "Card", {0, 0}, {200, 250}, PowerUpType::None);
    group.SetActive(false);
    roulette.grupoSorteado = &group;
}

} // namespace

void Build(Engine::View& root) {
    Engine::Stretch(root);
    root.tag = RouletteController::kTag;
    root.color = Engine::Color::FromBytes(0, 20, 34, 215);
    root.AddComponent<Engine::Image>();
    auto& roulette = root.AddComponent<RouletteController>();
    auto& game = root.AddComponent<RouletteMinigame>();
    game.rouletteController = &roulette;
    // A tap anywhere stops the cursor, which is easiest on a phone.
    root.AddComponent<Engine::Button>().onClick.Subscribe(game.Watch(), [&game] { game.MouseDown(); });
    Wheel(root, roulette);
    Results(root, roulette);
    Bar(root, game);
    // The button calls OnClickGo directly, while a tap on the root goes through MouseDown and its
    // check of this button's lock.
    Engine::View& stop = Ui::RoundedButton(root, "OnClickGo", {0, -450}, {340, 110}, Palette::kOrange, 55, game,
                                           [&game] { game.OnClickGo(); });
    Ui::Label(stop, "Text", {0, 0}, {340, 110}, "PARAR!", Ui::BoldLine(54));
    game.spinButton = stop.GetComponent<Engine::Button>();
    Engine::View& wait = Ui::Label(root, "waitText", {0, -450}, {1000, 60}, "Aguarde a próxima rodada",
                                   {.fontSize = 34, .color = Palette::kMuted}).view();
    // It shares the stop button's place, and is shown 2 s after a miss, when that button has long
    // shrunk away.
    wait.SetActive(false);
    game.waitText = &wait;
    Prize(roulette);
}

void Register(Engine::TemplateRegistry& templates) { templates.Register(RouletteController::kTemplateName, &Build); }

} // namespace Tavo::Ludara::RouletteTemplate
