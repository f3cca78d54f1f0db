#include "match/endgame/EndGameItemTemplate.h"

#include "engine/core/TemplateRegistry.h"
#include "engine/core/View.h"
#include "engine/ui/Image.h"
#include "engine/widgets/Button.h"
#include "match/endgame/EndGameItem.h"
#include "match/endgame/EndGameLook.h"
#include "match/endgame/StarsControllerTemplate.h"
#include "match/players/MatchIcons.h"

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

    Engine::View& mark = Look::Anchored(card, "disconected", kLeft, {kFigureX + 20, -14}, {26, 26});
    Look::AddIcon(mark, "disconnected");
    mark.SetActive(false);
    item.disconected = mark;

    Engine::View& rank = Look::Anchored(card, "patent", kLeft, {kFigureX + 55, 0}, {40, 40});
    item.patent = Look::AddIcon(rank, "patente_1");
    item.patents = MatchIcons::Patents();
}

void Texts(Engine::View& card, EndGameItem& item) {
    Engine::View& place = Look::Anchored(card, "position", kLeft, {62, 0}, {96, 50});
    item.position = Look::AddLabel(place, "", 34, Engine::TextAlignH::Center);
    place.color = Look::kOrange;

    Engine::View& name = Look::Anchored(card, "nome", kLeft, {0, 0}, {480, 50});
    name.pivot = {0, 0.5f};
    name.anchoredPosition = {kFigureX + 90, 0};
    item.nome = Look::AddLabel(name, "", 32, Engine::TextAlignH::Left);

    Engine::View& score = Look::Anchored(card, "points", kRight, {0, 0}, {200, 50});
    score.pivot = {1, 0.5f};
    score.anchoredPosition = {-36, 0};
    item.points = Look::AddLabel(score, "", 36, Engine::TextAlignH::Right);
}

} // namespace

void Build(Engine::View& root) {
    root.sizeDelta = kCardSize;
    root.color = Engine::Color::Clear();
    root.AddComponent<Engine::Image>();  // the whole card catches the tap
    auto& item = root.AddComponent<EndGameItem>();

    Engine::View& frame = Look::Fill(root, "itsMeImage", 0);
    Look::AddShape(frame, Look::kPanel, Engine::Shape::Kind::RoundedRect, 18);
    item.itsMeImage = frame;
    Figure(root, item);
    Texts(root, item);
    StarsControllerTemplate::Build(root, kRight, {-390, 0}, 36);

    root.AddComponent<Engine::Button>().onClick.Subscribe(item.Watch(), [&item] { item.OnClickProfile(); });
}

void Register(Engine::TemplateRegistry& templates) { templates.Register(EndGameItem::kTemplateName, &Build); }

} // namespace Tavo::Ludara::EndGameItemTemplate
