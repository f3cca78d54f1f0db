#include "online/specialhints/SpecialHintTemplates.h"

#include "engine/core/TemplateRegistry.h"
#include "engine/core/View.h"
#include "engine/ui/Placement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Shape.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/GridLayoutGroup.h"
#include "engine/widgets/ScrollRect.h"
#include "online/cards/CardLook.h"
#include "online/specialhints/AvatarDicaEspecial.h"
#include "online/specialhints/PopUpDicaEspecial.h"
#include "ui/Buttons.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/Rounded.h"

namespace Tavo::Ludara::SpecialHintTemplates {
namespace {

constexpr Engine::Vec2 kPopupSize{1120, 660};
constexpr Engine::Vec2 kCell{320, 330};
constexpr float kFigure = 200;
constexpr Engine::Vec2 kCardSize{170, 210};
constexpr Engine::Color kCross = Engine::Color::FromBytes(212, 0, 4);

Engine::Text& Message(Engine::View& popup) {
    return Ui::Label(popup, "message", {0, kPopupSize.y / 2 - 80}, {kPopupSize.x - 80, 110}, "",
                     Ui::Typed({.fontSize = 44, .bold = true}));
}

Engine::View& SubPopup(Engine::View& root, const std::string& name) {
    Engine::View& popup = Engine::Fill(root, name);
    popup.SetActive(false);
    return popup;
}

// The skip-turn popup and the win and loss popups: the player on the left, the card on the right.
PopUpDicaEspecial::PlayerPopup PlayerPopup(Engine::View& root, const std::string& name, bool withCard) {
    PopUpDicaEspecial::PlayerPopup popup;
    Engine::View& view = SubPopup(root, name);
    popup.root = &view;
    popup.message = &Message(view);
    const float figureX = withCard ? -200.0f : 0.0f;
    popup.figure = PlayerFigure::Make(view, "playerColor", {figureX, -10}, kFigure);
    popup.name = &Ui::Label(view, "playerName", {figureX, -160}, {360, 56}, "", Ui::Typed(Ui::BoldLine(38)));
    if (withCard) {
        popup.card = &CardLook::Face(view, "powerUpImage", {200, -10}, kCardSize, PowerUpType::None);
        popup.cardName = &Ui::Label(view, "powerUpName", {200, -160}, {420, 56}, "", Ui::BoldLine(34));
    }
    return popup;
}

// A red cross bar over the empty card place of a win without a card.
Engine::View& CrossBar(Engine::View& popup, const std::string& name, float angle) {
    Engine::View& bar = Engine::Place(popup, name, {200, -10}, {230, 30});
    bar.localEulerAngles.z = angle;
    Ui::AddRoundedBackdrop(bar, kCross, 15);
    bar.SetActive(false);
    return bar;
}

Engine::View& Arrow(Engine::View& parent, const std::string& name, float x, const char* glyph, ScrollSnap& snap,
                    void (ScrollSnap::*step)(), const Engine::Component& owner) {
    Engine::View& arrow = Ui::RoundedButton(parent, name, {x, 0}, {96, 96}, Palette::kOrange, 48, owner,
                                            [&snap, step] { (snap.*step)(); });
    Ui::Label(arrow, "Glyph", {0, 4}, {96, 96}, glyph, {.fontSize = 54, .bold = true, .wrap = false});
    return arrow;
}

PopUpDicaEspecial::ChooserPopup Chooser(Engine::View& root, PopUpDicaEspecial& owner, const std::string& name,
                                        bool withCard, void (PopUpDicaEspecial::*confirm)()) {
    PopUpDicaEspecial::ChooserPopup popup;
    Engine::View& view = SubPopup(root, name);
    popup.root = &view;
    popup.message = &Message(view);
    if (withCard) {
        popup.card = &CardLook::Face(view, "powerUpImage", {-450, -20}, {130, 160}, PowerUpType::None);
        popup.cardName = &Ui::Label(view, "powerUpName", {-450, -130}, {220, 80}, "", {.fontSize = 26, .bold = true});
    }
    // The carousel shows one player at a time; its parent gates the opener's input.
    Engine::View& gate = Engine::Place(view, "inputGroup", {0, -10}, {640, kCell.y});
    gate.AddAlphaGroup();
    popup.inputGroup = &gate;
    Engine::View& area = Engine::Place(gate, "carousel", {0, 0}, kCell);
    area.AddComponent<Engine::RectMask>();
    Engine::View& content = area.CreateChild("container");
    content.anchorMin = content.anchorMax = {0, 0.5f};
    content.pivot = {0, 0.5f};
    content.sizeDelta = kCell;
    auto& grid = content.AddComponent<Engine::GridLayoutGroup>();
    grid.cellSize = kCell;
    grid.constraint = Engine::GridLayoutGroup::Constraint::FixedRowCount;
    grid.constraintCount = 1;
    auto& scroll = area.AddComponent<Engine::ScrollRect>();
    scroll.content = &content;
    scroll.horizontal = true;
    scroll.vertical = false;
    auto& snap = area.AddComponent<ScrollSnap>();
    popup.carousel = &snap;
    popup.scroll = &scroll;
    popup.container = &content;
    popup.arrowLeft = &Arrow(gate, "arrowLeft", -260, "\u2039", snap, &ScrollSnap::SnapToPrev, owner);
    popup.arrowRight = &Arrow(gate, "arrowRight", 260, "\u203A", snap, &ScrollSnap::SnapToNext, owner);
    popup.status = &Ui::Label(view, "status", {0, -kPopupSize.y / 2 + 70}, {kPopupSize.x - 80, 60}, "",
                              Ui::Typed({.fontSize = 34, .color = Palette::kMuted}));
    Engine::View& button = Ui::PrimaryButton(view, "buttonConfirm", {0, -kPopupSize.y / 2 + 70}, "CONFIRMAR");
    button.sizeDelta.x = 320;
    popup.confirm = button.GetComponent<Engine::Button>();
    popup.confirm->onClick.Subscribe(owner.Watch(), [&owner, confirm] { (owner.*confirm)(); });
    return popup;
}

} // namespace

void BuildAvatar(Engine::View& root) {
    root.sizeDelta = kCell;
    auto& avatar = root.AddComponent<AvatarDicaEspecial>();
    Engine::View& border = Engine::Place(root, "border", {0, 40}, {kFigure + 44, kFigure + 44});
    auto& ring = border.AddComponent<Engine::Shape>();
    ring.kind = Engine::Shape::Kind::RingSegment;
    ring.sweepDegrees = 360;
    ring.thickness = 0.1f;
    ring.raycastTarget = false;
    avatar.border = &border;
    avatar.figure = PlayerFigure::Make(root, "colorImage", {0, 40}, kFigure);
    avatar.textName = &Ui::Label(root, "textName", {0, -120}, {kCell.x - 10, 56}, "", Ui::Typed(Ui::BoldLine(36)));
}

void BuildPopup(Engine::View& root) {
    root.sizeDelta = kPopupSize;
    Ui::AddRounded(root, Palette::kPanel, 36);
    auto& popup = root.AddComponent<PopUpDicaEspecial>();
    popup.popupSkipTurn = PlayerPopup(root, "popupSkipTurn", false);
    popup.popupGivePowerupMe = PlayerPopup(root, "popupGivePowerupMe", true);
    popup.imageGPMX = &CrossBar(*popup.popupGivePowerupMe.root.Get(), "imageGPMX", 45);
    popup.imageGPMX2 = &CrossBar(*popup.popupGivePowerupMe.root.Get(), "imageGPMX2", -45);
    popup.popupTakePowerupMe = PlayerPopup(root, "popupTakePowerupMe", true);
    popup.popupGivePowerupAnother =
        Chooser(root, popup, "popupGivePowerupAnother", true, &PopUpDicaEspecial::ClicouSelecionarGPA);
    popup.popupTakePowerupAnother =
        Chooser(root, popup, "popupTakePowerupAnother", false, &PopUpDicaEspecial::ClicouSelecionarTPA);
    popup.popupStealPowerup = Chooser(root, popup, "popupStealPowerup", false, &PopUpDicaEspecial::ClicouSelecionarSP);
    root.SetActive(false);
}

void Register(Engine::TemplateRegistry& templates) {
    templates.Register(PopUpDicaEspecial::kTemplateName, &BuildPopup);
    templates.Register(AvatarDicaEspecial::kTemplateName, &BuildAvatar);
}

} // namespace Tavo::Ludara::SpecialHintTemplates
