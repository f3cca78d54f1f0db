#include "match/answer/AnswerPopupTemplates.h"

#include <string>

#include "engine/core/TemplateRegistry.h"
#include "engine/core/View.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "match/answer/PopupRightAnswer.h"
#include "match/answer/PopupWrongAnswer.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "widgets/CircleAlphaAlert.h"
#include "widgets/CircleAlphaAlertTemplate.h"

namespace Tavo::Ludara {
namespace {


constexpr float kBandHeight = 130;
constexpr float kRingSize = 190;

// The full-screen black layer behind the popup; it also takes the taps meant for the match.
Engine::Image& MakeDimmingLayer(Engine::View& root) {
    Engine::View& dim = Engine::Fill(root, "alphaBg");
    dim.color = {0, 0, 0, 0};
    auto& image = dim.AddComponent<Engine::Image>();
    dim.SetActive(false);
    return image;
}

// The guesser's figure: a ring in the player's colour around the avatar picture, or around the
// default figure while there is no picture.
void MakePlayerFigure(Engine::View& card, AnswerPopup& popup) {
    Engine::View& ring = Engine::Place(card, "imagePlayerColor", {0, 40}, {kRingSize, kRingSize});
    auto& ringShape = ring.AddComponent<Engine::Shape>();
    ringShape.kind = Engine::Shape::Kind::Circle;
    ringShape.raycastTarget = false;
    popup.imagePlayerColor = &ringShape;

    Engine::View& well = Engine::Place(ring, "AvatarWell", {}, {kRingSize - 24, kRingSize - 24});
    well.color = Palette::kWell;
    auto& wellShape = well.AddComponent<Engine::Shape>();
    wellShape.kind = Engine::Shape::Kind::Circle;
    wellShape.raycastTarget = false;

    Engine::View& avatar = Engine::Place(well, "imagePlayerAvatar", {}, {kRingSize - 60, kRingSize - 60});
    auto& avatarImage = avatar.AddComponent<Engine::Image>();
    avatarImage.preserveAspect = true;
    avatarImage.raycastTarget = false;
    avatar.SetActive(false);
    popup.imagePlayerAvatar = &avatarImage;

    popup.bonecoDefault = &Ui::Label(well, "bonecoDefault", {0, 4}, {kRingSize, kRingSize}, AnswerPopupTemplates::kFigureGlyph,
                                     {.fontSize = 120, .bold = true, .wrap = false});
}

// The card: a coloured title band, the figure, the name and the answer in a well.
Engine::Text& MakeCard(Engine::View& root, AnswerPopup& popup, Engine::Color band) {
    const Engine::Vec2 size = AnswerPopupTemplates::kCardSize;
    Engine::View& card = Engine::Place(root, "popup", {0, 0}, size);
    card.color = Palette::kPanel;
    card.AddComponent<Engine::Shape>().cornerRadius = 36;
    card.AddAlphaGroup();
    popup.popup = &card;

    Engine::View& heading = Engine::Place(card, "TitleBand", {0, size.y / 2 - kBandHeight / 2}, {size.x, kBandHeight});
    heading.color = band;
    heading.AddComponent<Engine::Shape>().cornerRadius = 36;
    // Squares the band's lower corners, where it meets the card's body.
    Engine::View& base = Engine::Place(heading, "BandBase", {0, -kBandHeight / 4}, {size.x, kBandHeight / 2});
    base.color = band;
    base.AddComponent<Engine::Image>().raycastTarget = false;
    Engine::Text& title = Ui::Label(heading, "title", {}, {size.x - 60, kBandHeight}, "",
                                    {.fontSize = 60, .bold = true, .wrap = false});

    MakePlayerFigure(card, popup);
    popup.textPlayerName = &Ui::Label(card, "textPlayerName", {0, -90}, {size.x - 80, 56}, "",
                                      {.fontSize = 40, .bold = true, .wrap = false});

    Engine::View& line = Engine::Place(card, "AnswerWell", {0, -210}, {size.x - 120, 120});
    line.color = Palette::kWell;
    line.AddComponent<Engine::Shape>().cornerRadius = 24;
    Engine::Text& answer = Ui::Label(line, "textAnswer", {}, {size.x - 160, 120}, "",
                                     {.fontSize = 46, .bold = true, .wrap = false});
    answer.overflow = Engine::TextOverflow::Ellipsis;
    answer.wrap = false;
    popup.textAnswer = &answer;
    card.SetActive(false);
    return title;
}

void BuildPopup(Engine::View& root, AnswerPopup& popup, Engine::Color band, Engine::Text** title) {
    root.anchorMin = {0, 0};
    root.anchorMax = {1, 1};
    root.sizeDelta = {0, 0};
    popup.alphaBg = &MakeDimmingLayer(root);
    // Soft orange rays turning behind the card, between the dimmed match and the popup.
    CircleAlphaAlert& circle = MakeCircleAlpha(root);
    circle.oddColor = AnswerPopupTemplates::kRayColor;
    circle.evenColor = Engine::Color{0, 0, 0, 0};
    circle.SetColors();
    popup.circleAlpha = &circle;
    Engine::Text& heading = MakeCard(root, popup, band);
    *title = &heading;
}

} // namespace

void AnswerPopupTemplates::Register(Engine::TemplateRegistry& registry) {
    registry.Register(kRightName, BuildRight);
    registry.Register(kWrongName, BuildWrong);
}

void AnswerPopupTemplates::BuildRight(Engine::View& root) {
    auto& popup = root.AddComponent<PopupRightAnswer>();
    Engine::Text* title = nullptr;
    BuildPopup(root, popup, kRightColor, &title);
    title->text = kRightTitle;
}

void AnswerPopupTemplates::BuildWrong(Engine::View& root) {
    auto& popup = root.AddComponent<PopupWrongAnswer>();
    Engine::Text* title = nullptr;
    BuildPopup(root, popup, kWrongColor, &title);
    popup.title = title;
}

} // namespace Tavo::Ludara
