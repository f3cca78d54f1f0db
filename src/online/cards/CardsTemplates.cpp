/*
 * Builds the view trees of the card tray and its two match popups, and registers the builders by
 * template name. Each builder adds its component to the root, creates the children and stores
 * references to them in the component, which later updates them that way. Clicks and text changes
 * are subscribed here and lead to the component's methods. In the tray the cards have to be stored
 * before the counts are set, because setting a count paints the card through those references.
 */
#include "online/cards/CardsTemplates.h"

#include "engine/core/TemplateRegistry.h"
#include "engine/core/View.h"
#include "engine/ui/Placement.h"
#include "engine/widgets/Button.h"
#include "match/players/MatchIcons.h"
#include "online/cards/CardLook.h"
#include "online/cards/PopupGuessAnytime.h"
#include "online/cards/PopupPowerUp.h"
#include "online/cards/PowerUpPanel.h"
#include "ui/Buttons.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/Rounded.h"
#include "ui/TextField.h"

namespace Tavo::Ludara::CardsTemplates {
namespace {

constexpr Engine::Vec2 kTraySize{820, 230};
constexpr Engine::Vec2 kCardSize{130, 160};
constexpr float kBadgeSize = 54;
// Shared centre height of the sub-popups. The tallest, 320 high, reaches down to 200 and stays
// clear of the tray's top edge at 115.
constexpr float kPopupsY = 360;

// Adds a button only when the view has none, so a ready-made button view keeps its own and a plain
// view becomes clickable.
template <typename Owner>
void OnClick(Engine::View& view, Owner& owner, void (Owner::*action)()) {
    auto* button = view.GetComponent<Engine::Button>();
    if (button == nullptr) button = &view.AddComponent<Engine::Button>();
    // The callback holds the owner by reference, so the subscription is tied to the owner's watch
    // and must not outlive it.
    button->onClick.Subscribe(owner.Watch(), [&owner, action] { (owner.*action)(); });
}

PowerUpPanel::Card TrayCard(Engine::View& tray, const std::string& name, float x, PowerUpType type, const char* caption,
                            PowerUpPanel& panel, void (PowerUpPanel::*action)()) {
    PowerUpPanel::Card card;
    Engine::View& face = CardLook::Face(tray, name, {x, 14}, kCardSize, type);
    // The face's own shape catches the clicks for the button added next; the shape exists because
    // Face has already added the backdrop.
    face.GetComponent<Engine::Shape>()->raycastTarget = true;
    OnClick(face, panel, action);
    // The face shows its own disabled look; the button adds no tint of its own.
    face.GetComponent<Engine::Button>()->colors.disabledColor = Engine::Color::White();
    card.image = &face;
    Ui::Label(tray, name + "Caption", {x, -92}, {230, 56}, caption, {.fontSize = 20, .bold = true});
    // On a 130 by 160 card the badge's centre lands at {59, 74}, 6 in from the corner at {65, 80},
    // so the badge overhangs the card.
    Engine::View& badge = Engine::Place(face, name + "Minor", {kCardSize.x / 2 - 6, kCardSize.y / 2 - 6}, {kBadgeSize, kBadgeSize});
    Ui::AddRoundedBackdrop(badge, Palette::kWhite, kBadgeSize / 2);
    Engine::View& well = Engine::Fill(badge, "Well", 5);
    // The radius shrinks with the inset of 5, from 27 to 22, which leaves an even rim; the rim
    // shows the badge view's own colour, which SetCount changes.
    Ui::AddRoundedBackdrop(well, Palette::kNavy, kBadgeSize / 2 - 5);
    // Dropping the first 5 letters, "image", turns "imagePowerUpNull" into "textPowerUpNull"; a
    // card name must therefore begin with that prefix.
    card.text = &Ui::Label(badge, "text" + name.substr(5), {0, 0}, {kBadgeSize, kBadgeSize}, "0", Ui::BoldLine(28));
    card.minor = &badge;
    return card;
}

// A sub-popup of the tray: a rounded panel above it, hidden by a scale of 0.
Engine::View& SubPopup(Engine::View& tray, const std::string& name, Engine::Vec2 size) {
    Engine::View& popup = Engine::Place(tray, name, {0, kPopupsY}, size);
    Ui::AddRounded(popup, Palette::kPanel, 28);
    // The popup stays active and only its x and y scale are 0, so the panel's scale tween to 1 is
    // enough to open it.
    popup.localScale = {0, 0, 1};
    return popup;
}

// One popup serves all three cards: the question stays empty here and OnClickCard fills it in
// before opening.
void Confirm(Engine::View& tray, PowerUpPanel& panel) {
    Engine::View& popup = SubPopup(tray, "popupConfirm", {760, 280});
    panel.textConfirm = &Ui::Label(popup, "textConfirm", {0, 50}, {700, 120}, "", {.fontSize = 34, .bold = true});
    OnClick(Ui::PrimaryButton(popup, "OnClickYesPowerUp", {140, -80}, "SIM"), panel, &PowerUpPanel::OnClickYesPowerUp);
    OnClick(Ui::SecondaryButton(popup, "OnClickNoPowerUp", {-140, -80}, "NÃO"), panel, &PowerUpPanel::OnClickNoPowerUp);
    panel.popupConfirm = &popup;
}

void Categories(Engine::View& tray, PowerUpPanel& panel) {
    Engine::View& popup = SubPopup(tray, "popupChooseCategory", {900, 320});
    Ui::Label(popup, "Title", {0, 110}, {860, 60}, "ESCOLHA A CATEGORIA DA PRÓXIMA RODADA", Ui::BoldLine(32));
    struct Choice {
        const char* name;
        const char* icon;
        const char* caption;
        void (PowerUpPanel::*action)();
    };
    const Choice choices[] = {{"ChoosePerson", "category_person", "PESSOA", &PowerUpPanel::ChoosePerson},
                              {"ChooseThing", "category_thing", "COISA", &PowerUpPanel::ChooseThing},
                              {"ChoosePlace", "category_place", "LUGAR", &PowerUpPanel::ChoosePlace},
                              {"ChooseYear", "category_year", "ANO", &PowerUpPanel::ChooseYear}};
    // Centres run -318, -106, 106, 318: a step of 212 is the 190 wide button plus a gap of 22, and
    // the row is symmetric about 0.
    float x = -318;
    for (const Choice& choice : choices) {
        Engine::View& button = Engine::Place(popup, choice.name, {x, -30}, {190, 190});
        Ui::AddRounded(button, Palette::kRow, 24);
        OnClick(button, panel, choice.action);
        Engine::View& icon = Engine::Place(button, "Icon", {0, 24}, {96, 96});
        MatchIcons::AddPicture(icon, MatchIcons::Get(choice.icon));
        Ui::Label(button, "Caption", {0, -62}, {180, 40}, choice.caption, Ui::BoldLine(26));
        x += 212;
    }
    panel.popupChooseCategory = &popup;
}

Engine::View& Notice(Engine::View& tray, const std::string& name, const std::string& text, Engine::Color color) {
    Engine::View& popup = SubPopup(tray, name, {640, 130});
    // Replaces the panel colour given by SubPopup, so it has to come after that call.
    popup.color = color;
    Ui::Label(popup, "Text", {0, 0}, {600, 110}, text, {.fontSize = 32, .bold = true});
    return popup;
}

} // namespace

void BuildPowerUpPanel(Engine::View& root) {
    root.sizeDelta = kTraySize;
    Ui::AddRounded(root, Palette::kPanel, 32);
    auto& panel = root.AddComponent<PowerUpPanel>();
    panel.powerUpNull = TrayCard(root, "imagePowerUpNull", -300, PowerUpType::CancelQuestion, "ANULA\nPERGUNTA", panel,
                                 &PowerUpPanel::OnClickPowerUpNull);
    panel.powerUpChoose = TrayCard(root, "imagePowerUpChoose", -60, PowerUpType::ChooseCategory, "ESCOLHA\nCATEGORIA", panel,
                                   &PowerUpPanel::OnClickPowerUpChoose);
    panel.powerUpGuess = TrayCard(root, "imagePowerUpGuess", 180, PowerUpType::AnytimeGuess, "PALPITE A\nQUALQUER HORA",
                                  panel, &PowerUpPanel::OnClickPowerUpGuessAnytime);
    Engine::View& help = Ui::RoundedButton(root, "OnClickToolTip", {350, 14}, {72, 72}, Palette::kWell, 36, panel,
                                           [&panel] { panel.OnClickToolTip(); });
    Ui::Label(help, "Glyph", {0, 2}, {72, 72}, "?", {.fontSize = 40, .bold = true, .wrap = false});
    panel.toolTipRect = &help;
    // Zero counts start the cards dimmed and not clickable. With 0 the out-of-turn card's check
    // stops before it asks for the turn, so no match controller is looked up while the template is
    // being built.
    panel.SetPowerUpNull(0);
    panel.SetPowerUpChoose(0);
    panel.SetPowerUpGuessAnytime(0);
    Confirm(root, panel);
    Categories(root, panel);
    panel.popupError = &Notice(root, "popupError", "Não é possível usar essa carta agora.", Engine::Color::FromBytes(173, 8, 8));
    panel.popupLoading = &Notice(root, "popupLoading", "Aguarde...", Palette::kWhite);
}

void BuildPopupPowerUp(Engine::View& root) {
    root.sizeDelta = {760, 320};
    Ui::AddRounded(root, Palette::kPanel, 32);
    auto& popup = root.AddComponent<PopupPowerUp>();
    popup.imagePlayerAvatar = PlayerFigure::Make(root, "imagePlayerColor", {-250, 20}, 170);
    popup.textPlayerName = &Ui::Label(root, "textPlayerName", {-250, -116}, {240, 50}, "", Ui::Typed(Ui::BoldLine(32)));
    Ui::Label(root, "Used", {30, 100}, {300, 50}, "USOU A CARTA", Ui::BoldLine(30));
    // The cancel card is just a first face; Configure repaints it with the card that was played.
    popup.imagePowerUp = &CardLook::Face(root, "imagePowerUp", {30, -10}, {120, 150}, PowerUpType::CancelQuestion);
    popup.textPowerUpName = &Ui::Label(root, "textPowerUpName", {200, -10}, {220, 120}, "", {.fontSize = 30, .bold = true});
    root.SetActive(false);
}

void BuildPopupGuessAnytime(Engine::View& root) {
    root.sizeDelta = {960, 400};
    Ui::AddRounded(root, Palette::kPanel, 32);
    auto& popup = root.AddComponent<PopupGuessAnytime>();
    popup.textPlayerName = &Ui::Label(root, "textPlayerName", {0, 130}, {900, 70}, "", Ui::Typed(Ui::BoldLine(40)));
    Engine::View& field = Ui::MakeInputField(root, "inputField", {-110, 10}, "Seu palpite");
    field.sizeDelta.x = 600;
    popup.inputField = field.GetComponent<Engine::InputField>();
    // Each change, not just the final text, goes through CheckInput, so the other players can
    // follow the typing.
    popup.inputField->onValueChanged.Subscribe(popup.Watch(), [&popup](const std::string&) { popup.CheckInput(); });
    // Shares the field's place at height 10: Configure shows the field to the guesser and this
    // text to everybody else.
    Engine::View& answer = Engine::Place(root, "respostaPassiva", {0, 10}, {860, 80});
    Ui::AddRoundedBackdrop(answer, Palette::kWell, 16);
    popup.respostaPassiva = &Ui::AddLabel(answer, "", Ui::Typed(Ui::BoldLine(36)));
    Engine::View& confirm = Ui::PrimaryButton(root, "buttonConfirm", {330, 10}, "PALPITAR");
    OnClick(confirm, popup, &PopupGuessAnytime::OnClickConfirm);
    popup.buttonConfirm = confirm.GetComponent<Engine::Button>();
    popup.textAguarde = &Ui::Label(root, "textAguarde", {0, -120}, {900, 50}, "Aguarde o palpite...",
                                   {.fontSize = 30, .color = Palette::kMuted}).view();
    root.SetActive(false);
}

void Register(Engine::TemplateRegistry& templates) {
    templates.Register(PowerUpPanel::kTemplateName, &BuildPowerUpPanel);
    templates.Register(PopupPowerUp::kTemplateName, &BuildPopupPowerUp);
    templates.Register(PopupGuessAnytime::kTemplateName, &BuildPopupGuessAnytime);
}

} // namespace Tavo::Ludara::CardsTemplates
