#include "app/popups/PopupMessageTemplate.h"

#include <string>

#include "app/popups/PopupMessage.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/View.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/KeyShortcut.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/Rounded.h"

namespace Tavo::Ludara {
namespace {

using T = PopupMessageTemplate;

constexpr float kCorner = 40;
constexpr float kBorder = 6;
constexpr float kRuleHeight = 6;
constexpr float kStarInset = 64;
constexpr float kButtonCorner = 26;
constexpr float kRing = 5;

// The popup's texts: centred, and ending in an ellipsis rather than leaving the panel.
Ui::LabelStyle TextStyle(float fontSize, bool bold, bool wrap = true) {
    return {.fontSize = fontSize, .bold = bold, .wrap = wrap, .overflow = Engine::TextOverflow::Ellipsis};
}

// The panel's body with its border and a soft shadow under it; taps on it stop there.
Engine::View& MakePanel(Engine::View& root) {
    const Engine::Vec2 size = T::kPanelSize;
    Engine::View& shadow = Engine::Place(root, "Shadow", {0, -14}, size + Engine::Vec2{24, 24});
    Ui::AddRounded(shadow, T::kShadowColor, kCorner + 12).raycastTarget = false;
    Engine::View& border = Engine::Place(root, "Panel", {}, size + Engine::Vec2{2 * kBorder, 2 * kBorder});
    Ui::AddRounded(border, T::kBorderColor, kCorner + kBorder);
    Engine::View& body = Engine::Place(border, "Body", {}, size);
    Ui::AddRounded(body, Palette::kNavy, kCorner).raycastTarget = false;
    return body;
}

Engine::Text& MakeTitleBand(Engine::View& body) {
    const Engine::Vec2 size = T::kPanelSize;
    const float bandY = size.y / 2 - T::kBandHeight / 2;
    Engine::View& band = Engine::Place(body, "TitleBand", {0, bandY}, {size.x, T::kBandHeight});
    Ui::AddRounded(band, Palette::kPanel, kCorner).raycastTarget = false;
    // Squares the band's lower corners, where it meets the body.
    Engine::View& base = Engine::Place(band, "BandBase", {0, -T::kBandHeight / 4}, {size.x, T::kBandHeight / 2});
    base.color = Palette::kPanel;
    base.AddComponent<Engine::Image>().raycastTarget = false;
    Engine::View& rule = Engine::Place(body, "Rule", {0, bandY - T::kBandHeight / 2 - kRuleHeight / 2}, {size.x, kRuleHeight});
    rule.color = Palette::kOrange;
    rule.AddComponent<Engine::Image>().raycastTarget = false;

    Engine::View& title = Engine::Place(band, "textTitle", {}, {size.x - 100, T::kBandHeight});
    return Ui::AddLabel(title, "", TextStyle(46, true, false));
}

Engine::Text& MakeMessage(Engine::View& body) {
    const float top = T::kPanelSize.y / 2 - T::kBandHeight - kRuleHeight;
    const float bottom = T::kButtonRowY + T::kButtonSize.y / 2;
    const float margin = 24;
    const float height = top - bottom - 2 * margin;
    Engine::View& message = Engine::Place(body, "textMessage", {0, (top + bottom) / 2}, {T::kPanelSize.x - 140, height});
    return Ui::AddLabel(message, "", TextStyle(38, false));
}

void MakeCaption(Engine::View& button, const std::string& caption, Engine::Color textColor, float leftInset) {
    Engine::View& label = button.CreateChild("Text");
    label.anchorMin = {0, 0};
    label.anchorMax = {1, 1};
    label.sizeDelta = {-32 - leftInset, 0};
    label.anchoredPosition = {leftInset / 2, 0};
    label.color = textColor;
    Ui::AddLabel(label, caption, TextStyle(34, true, false));
}

Engine::Button& MakeButton(Engine::View& body, const std::string& name, float x, const std::string& caption,
                           Engine::Color fill, Engine::Color textColor) {
    Engine::View& root = Engine::Place(body, name, {x, T::kButtonRowY}, T::kButtonSize);
    Ui::AddRounded(root, fill, kButtonCorner);
    auto& button = root.AddComponent<Engine::Button>();
    MakeCaption(root, caption, textColor, 0);
    root.SetActive(false);
    return button;
}

// The special Yes: an orange button in a white ring, with a star before its caption.
Engine::Button& MakeSpecialButton(Engine::View& body) {
    Engine::View& root = Engine::Place(body, "buttonSpecialYes", {-T::kButtonPairX, T::kButtonRowY},
                                    T::kButtonSize + Engine::Vec2{2 * kRing, 2 * kRing});
    Ui::AddRounded(root, Palette::kWhite, kButtonCorner + kRing);
    Engine::View& fill = Engine::Place(root, "Fill", {}, T::kButtonSize);
    auto& fillShape = Ui::AddRounded(fill, Palette::kOrange, kButtonCorner);
    fillShape.raycastTarget = false;
    auto& button = root.AddComponent<Engine::Button>();
    button.targetGraphic = &fillShape;
    Engine::View& star = Engine::Place(root, "Star", {-T::kButtonSize.x / 2 + kStarInset / 2 + 14, 2}, {46, 46});
    star.color = Palette::kWhite;
    auto& starShape = star.AddComponent<Engine::Shape>();
    starShape.kind = Engine::Shape::Kind::Star;
    starShape.raycastTarget = false;
    MakeCaption(root, T::kCaptionSpecialYes, Palette::kWhite, kStarInset);
    root.SetActive(false);
    return button;
}

} // namespace

void PopupMessageTemplate::Register(Engine::TemplateRegistry& registry) { registry.Register(PopupMessage::kName, Build); }

void PopupMessageTemplate::Build(Engine::View& root) {
    root.anchorMin = {0, 0};
    root.anchorMax = {1, 1};
    root.sizeDelta = {0, 0};
    auto& popup = root.AddComponent<PopupMessage>();
    Engine::View& body = MakePanel(root);
    popup.textTitle = &MakeTitleBand(body);
    popup.textMessage = &MakeMessage(body);
    popup.buttonYes = &MakeButton(body, "buttonYes", -kButtonPairX, kCaptionYes, Palette::kOrange, Palette::kWhite);
    popup.buttonSpecialYes = &MakeSpecialButton(body);
    popup.buttonNo = &MakeButton(body, "buttonNo", kButtonPairX, kCaptionNo, Palette::kWhite, Palette::kNavy);
    popup.buttonOk = &MakeButton(body, "buttonOk", 0, kCaptionOk, Palette::kOrange, Palette::kWhite);
    // Escape dismisses the one-button message. A No is left to the mouse: it may do more than
    // dismiss (leave the match, say).
    popup.buttonOk->view().AddComponent<Engine::KeyShortcut>().keys = {Engine::Key::Escape};
}

} // namespace Tavo::Ludara
