#include "match/endgame/EndGameItemTemplate.h"

#include "engine/core/TemplateRegistry.h"
#include "engine/core/View.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/widgets/Button.h"
#include "match/endgame/EndGameItem.h"
#include "match/endgame/EndGameLook.h"
#include "match/endgame/StarsControllerTemplate.h"
#include "match/players/MatchIcons.h"
#include "ui/Label.h"
#include "ui/Palette.h"

namespace Tavo::Ludara::EndGameItemTemplate {
namespace {

namespace Look = EndGameLook;

constexpr Engine::Vec2 kLeft{0, 0.5f};
constexpr Engine::Vec2 kRight{1, 0.5f};
constexpr float kFigureSize = 50;
constexpr float kFigureX = 150;

void Figure(Engine::View& card, EndGameItem& item) {
    const Look::Figure figure = Look::AddFigure(card, kLeft, {kFigureX, 0}, kFigureSize, "color", "bonecoDefault", "avatar");
    item.color = figure.ring;
    item.bonecoDefault = figure.figure;
    item.avatar = figure.avatar;

    Engine::View& mark = Engine::Anchored(card, "disconected", kLeft, {kFigureX + 20, -14}, {26, 26});
    Look::AddIcon(mark, "disconnected");
    mark.SetActive(false);
    item.disconected = mark;

    Engine::View& rank = Engine::Anchored(card, "patent", kLeft, {kFigureX + 55, 0}, {40, 40});
    item.patent = Look::AddIcon(rank, "patente_1");
    item.patents = MatchIcons::Patents();
}

void Texts(Engine::View& card, EndGameItem& item) {
    Engine::View& place = Engine::Anchored(card, "position", kLeft, {62, 0}, {96, 50});
    item.position = Ui::AddLabel(place, "", Ui::BoldLine(34, Engine::TextAlignH::Center));
    place.color = Palette::kOrange;

    Engine::View& name = Engine::Anchored(card, "nome", kLeft, {0, 0}, {480, 50});
    name.pivot = {0, 0.5f};
    name.anchoredPosition = {kFigureX + 90, 0};
    item.nome = Ui::AddLabel(name, "", Ui::BoldLine(32, Engine::TextAlignH::Left));

    Engine::View& score = Engine::Anchored(card, "points", kRight, {0, 0}, {200, 50});
    score.pivot = {1, 0.5f};
    score.anchoredPosition = {-36, 0};
    item.points = Ui::AddLabel(score, "", Ui::BoldLine(36, Engine::TextAlignH::Right));
}

} // namespace

void Build(Engine::View& root) {
    root.sizeDelta = kCardSize;
    root.color = Engine::Color::Clear();
    root.AddComponent<Engine::Image>();  // the whole card catches the tap
    auto& item = root.AddComponent<EndGameItem>();

    Engine::View& frame = Engine::Fill(root, "itsMeImage", 0);
    Look::AddShape(frame, Palette::kPanel, Engine::Shape::Kind::RoundedRect, 18);
    item.itsMeImage = frame;
    Figure(root, item);
    Texts(root, item);
    StarsControllerTemplate::Build(root, kRight, {-390, 0}, 36);

    root.AddComponent<Engine::Button>().onClick.Subscribe(item.Watch(), [&item] { item.OnClickProfile(); });
}

void Register(Engine::TemplateRegistry& templates) { templates.Register(EndGameItem::kTemplateName, &Build); }

} // namespace Tavo::Ludara::EndGameItemTemplate
