#include "match/endgame/EndGameTemplate.h"

#include <string>

#include "engine/core/TemplateRegistry.h"
#include "engine/core/View.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/LinearLayoutGroup.h"
#include "match/endgame/EndGameItem.h"
#include "match/endgame/EndGameItemTemplate.h"
#include "match/endgame/EndGameLook.h"
#include "match/endgame/PlacarEndGame.h"
#include "match/endgame/StarsControllerTemplate.h"
#include "match/players/MatchIcons.h"
#include "ui/Label.h"
#include "ui/Palette.h"

namespace Tavo::Ludara::EndGameTemplate {
namespace {

namespace Look = EndGameLook;

constexpr Engine::Vec2 kScoreboardSize{1196, 600};
constexpr float kScoreboardY = -50;
constexpr float kWinnerHeight = 224;
constexpr float kRowsGap = 4;
constexpr float kRowSpacing = 8;
constexpr float kRowsTopMargin = 12;
constexpr float kRowsBottomMargin = 8;
constexpr float kFigureSize = 176;
constexpr float kFigureX = 40 + kFigureSize / 2;
constexpr float kInfoX = kFigureX + kFigureSize / 2 + 40;
constexpr Engine::Vec2 kButtonSize{380, 100};
constexpr float kButtonsGap = 60;

constexpr Engine::Vec2 kLeft{0, 0.5f};
constexpr Engine::Vec2 kRight{1, 0.5f};
constexpr Engine::Vec2 kCentre{0.5f, 0.5f};


// The navy backdrop, which also takes every tap meant for the match screen under it.
void Backdrop(Engine::View& root) {
    root.color = Palette::kNavy;
    root.AddComponent<Engine::Image>();
}

void Title(Engine::View& root, PlacarEndGame& placar) {
    Engine::View& title = Engine::Anchored(root, "fimDeJogoTitle", {0.5f, 1}, {0, kTitleStartY}, {1100, 130});
    Ui::AddLabel(title, kTitle, Ui::BoldLine(88, Engine::TextAlignH::Center));
    Engine::View& underline = Engine::Anchored(title, "Underline", {0.5f, 0}, {0, -4}, {220, 10});
    Look::AddShape(underline, Palette::kOrange, Engine::Shape::Kind::RoundedRect, 5);
    placar.fimDeJogoTitle = title;
}

Engine::Button& ScreenButton(Engine::View& root, const char* name, float x, const char* caption, Engine::Color fill,
                             Engine::Color ink) {
    Engine::View& view = Engine::Anchored(root, name, {0.5f, 0}, {x, kButtonsStartY}, kButtonSize);
    Look::AddShape(view, fill, Engine::Shape::Kind::RoundedRect, 24).raycastTarget = true;
    Engine::View& text = Engine::Fill(view, "Text", 12);
    text.color = ink;
    Ui::AddLabel(text, caption, Ui::BoldLine(40, Engine::TextAlignH::Center));
    return view.AddComponent<Engine::Button>();
}

void Buttons(Engine::View& root, PlacarEndGame& placar) {
    const float x = kButtonSize.x / 2 + kButtonsGap / 2;
    Engine::Button& home = ScreenButton(root, "btInicio", -x, kHomeCaption, Engine::Color::White(), Palette::kNavy);
    home.onClick.Subscribe(placar.Watch(), [&placar] { placar.ClicouInicio(); });
    placar.btInicio = home;
    Engine::Button& again = ScreenButton(root, "btNovoJogo", x, kNewMatchCaption, Palette::kOrange, Engine::Color::White());
    again.onClick.Subscribe(placar.Watch(), [&placar] { placar.ClicouNovoJogo(); });
    placar.btNovoJogo = again;
}

void WinnerFigure(Engine::View& card, PlacarEndGame& placar) {
    const Look::Figure figure = Look::AddFigure(card, kLeft, {kFigureX, 0}, kFigureSize, "vencedorColor",
                                                "vencedorBonecoDefault", "vencedorAvatar");
    placar.vencedorColor = figure.ring;
    placar.vencedorBonecoDefault = figure.figure;
    placar.vencedorAvatar = figure.avatar;

    Engine::View& rank = Engine::Anchored(card, "vencedorPatente", kLeft, {kFigureX + 66, -62}, {70, 70});
    placar.vencedorPatente = Look::AddIcon(rank, "patente_1");
    placar.patents = MatchIcons::Patents();
}

void WinnerTexts(Engine::View& card, PlacarEndGame& placar) {
    auto leftText = [&card](const char* name, float y, float width, float height) -> Engine::View& {
        Engine::View& view = Engine::Anchored(card, name, kLeft, {0, y}, {width, height});
        view.pivot = {0, 0.5f};
        view.anchoredPosition = {kInfoX, y};
        return view;
    };
    Engine::View& caption = leftText("VencedorCaption", 62, 400, 40);
    caption.color = Palette::kOrange;
    Ui::AddLabel(caption, kWinnerCaption, Ui::BoldLine(30, Engine::TextAlignH::Left));

    placar.vencedorNome =
        Ui::AddLabel(leftText("vencedorNome", 8, 560, 96), "", Ui::BoldLine(64, Engine::TextAlignH::Left));

    Engine::View& score = Engine::Anchored(card, "vencedorPontos", kRight, {0, 0}, {360, 150});
    score.pivot = {1, 0.5f};
    score.anchoredPosition = {-56, 0};
    score.color = Palette::kOrange;
    placar.vencedorPontos = Ui::AddLabel(score, "", Ui::BoldLine(100, Engine::TextAlignH::Right));

    StarsControllerTemplate::Build(card, kLeft, {kInfoX + 140, -62}, 48);
}

// The winner card: an orange frame (white when the local player won) round a navy panel; the
// whole card opens the winner's profile online.
void WinnerCard(Engine::View& scoreboard, PlacarEndGame& placar) {
    Engine::View& frame = Engine::Anchored(scoreboard, "vencedorTransform", {0.5f, 1}, {0, 0}, {kScoreboardSize.x, kWinnerHeight});
    frame.pivot = {0.5f, 1};
    Look::AddShape(frame, Palette::kOrange, Engine::Shape::Kind::RoundedRect, 32).raycastTarget = true;
    frame.AddComponent<Engine::Button>().onClick.Subscribe(placar.Watch(), [&placar] { placar.OnClickProfile(); });
    placar.vencedorTransform = frame;

    Engine::View& panel = Engine::Fill(frame, "Panel", 6);
    Look::AddShape(panel, Palette::kPanel, Engine::Shape::Kind::RoundedRect, 27);
    WinnerFigure(panel, placar);
    WinnerTexts(panel, placar);
}

void Rows(Engine::View& scoreboard, PlacarEndGame& placar) {
    const float height = kScoreboardSize.y - kWinnerHeight - kRowsGap;
    Engine::View& rows = Engine::Anchored(scoreboard, "container", kCentre, {0, -kScoreboardSize.y / 2 + height / 2},
                                     {kScoreboardSize.x, height});
    auto& layout = rows.AddComponent<Engine::VerticalLayoutGroup>();
    layout.spacing = kRowSpacing;
    layout.padding.top = kRowsTopMargin;
    layout.padding.bottom = kRowsBottomMargin;
    layout.childAlignment = Engine::ChildAlignment::UpperCenter;
    placar.container = rows;
    placar.endGameItemPrefab = EndGameItem::kTemplateName;
}

} // namespace

void Build(Engine::View& root) {
    Engine::Stretch(root);
    Backdrop(root);
    Engine::View& scoreboard = Engine::Anchored(root, "placarEndGame", kCentre, {0, kScoreboardY}, kScoreboardSize);
    auto& placar = scoreboard.AddComponent<PlacarEndGame>();
    WinnerCard(scoreboard, placar);
    Rows(scoreboard, placar);
    Title(root, placar);
    Buttons(root, placar);
}

void Register(Engine::TemplateRegistry& templates) {
    templates.Register(kName, &Build);
    EndGameItemTemplate::Register(templates);
}

} // namespace Tavo::Ludara::EndGameTemplate
