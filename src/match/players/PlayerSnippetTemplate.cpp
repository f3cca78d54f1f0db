#include "match/players/PlayerSnippetTemplate.h"

#include <iterator>

#include "engine/core/TemplateRegistry.h"
#include "engine/core/View.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/LinearLayoutGroup.h"
#include "match/players/MatchIcons.h"
#include "match/players/PlayerSnippet.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "widgets/TextFit.h"

namespace Tavo::Ludara::PlayerSnippetTemplate {
namespace {


constexpr Engine::Vec2 kCardSize{340, 118};
constexpr float kAvatarSize = 92;
constexpr float kAvatarLeft = 14 + kAvatarSize / 2;
constexpr float kInfoLeft = 124;

Engine::Image& Picture(Engine::View& view, const char* icon) { return MatchIcons::AddPicture(view, MatchIcons::Get(icon)); }

// Behind the card: slides from under its lower edge (0) to below it on the player's turn.
Engine::View& StatusBubble(Engine::View& root, PlayerSnippet& snippet) {
    Engine::View& bubble = Engine::Anchored(root, "statusImage", {0.5f, 0}, {0, 0}, {230, 58});
    bubble.pivot = {0.5f, 0};
    bubble.color = PlayerSnippet::kOtherStatusColor;
    bubble.AddComponent<Engine::Shape>().cornerRadius = 18;
    bubble.GetComponent<Engine::Shape>()->raycastTarget = false;
    bubble.AddAlphaGroup().alpha = 0;
    Engine::View& caption = Engine::Anchored(bubble, "statusText", {0.5f, 0}, {0, 22}, {210, 34});
    snippet.statusText = Ui::AddLabel(caption, "", Ui::BoldLine(24));
    snippet.statusText->text = PlayerSnippet::kStatusThinking;
    snippet.statusImage = bubble;
    return bubble;
}

void AvatarWell(Engine::View& bg, PlayerSnippet& snippet) {
    Engine::View& ring = Engine::Anchored(bg, "color", {0, 0.5f}, {kAvatarLeft, 0}, {kAvatarSize, kAvatarSize});
    auto& ringShape = ring.AddComponent<Engine::Shape>();
    ringShape.kind = Engine::Shape::Kind::Circle;
    ringShape.raycastTarget = false;
    snippet.color = ring;

    Engine::View& well = Engine::Anchored(ring, "Well", {0.5f, 0.5f}, {0, 0}, {kAvatarSize - 12, kAvatarSize - 12});
    well.color = Palette::kWell;
    auto& wellShape = well.AddComponent<Engine::Shape>();
    wellShape.kind = Engine::Shape::Kind::Circle;
    wellShape.raycastTarget = false;

    Engine::View& figure = Engine::Anchored(well, "bonecoDefault", {0.5f, 0.5f}, {0, -4}, {54, 58});
    Picture(figure, "player_default");
    snippet.bonecoDefault = figure;

    Engine::View& picture = Engine::Anchored(well, "avatar", {0.5f, 0.5f}, {0, 0}, {kAvatarSize - 16, kAvatarSize - 16});
    snippet.avatar = Picture(picture, "player_default");
    picture.SetActive(false);

    Engine::View& mark = Engine::Anchored(bg, "disconnectImage", {0, 0.5f}, {kAvatarLeft + 32, -30}, {44, 44});
    Picture(mark, "disconnected");
    snippet.disconnectImage = mark;
}

void Details(Engine::View& bg, PlayerSnippet& snippet) {
    Engine::View& name = Engine::Anchored(bg, "nome", {0, 0.5f}, {0, 18}, {PlayerSnippet::kNameWidthBesideRank, 40});
    name.pivot = {0, 0.5f};
    name.anchoredPosition = {kInfoLeft, 18};
    snippet.nome =
        Ui::AddLabel(name, "", Ui::Typed(Ui::BoldLine(PlayerSnippet::kNameFontSizes[0], Engine::TextAlignH::Left)));
    auto& fit = name.AddComponent<TextFit>();
    fit.fontSizes.assign(std::begin(PlayerSnippet::kNameFontSizes), std::end(PlayerSnippet::kNameFontSizes));

    Engine::View& rank = Engine::Anchored(bg, "patentImage", {1, 0.5f}, {-34, 18}, {46, 46});
    snippet.patentImage = Picture(rank, "patente_1");
    snippet.patents = MatchIcons::Patents();

    Engine::View& bubbles = Engine::Anchored(bg, "pointBubbleParent", {0, 0.5f}, {kInfoLeft, -24}, {kCardSize.x - kInfoLeft - 20, 24});
    bubbles.pivot = {0, 0.5f};
    auto& row = bubbles.AddComponent<Engine::HorizontalLayoutGroup>();
    row.spacing = 7;
    row.childAlignment = Engine::ChildAlignment::MiddleLeft;
    snippet.pointBubbleParent = bubbles;
    snippet.pointBubble = MatchIcons::Get("point_bubble");
}

} // namespace

void Build(Engine::View& root) {
    root.sizeDelta = kCardSize;
    root.color = Engine::Color::Clear();
    root.AddComponent<Engine::Image>();  // the whole card catches the tap
    auto& snippet = root.AddComponent<PlayerSnippet>();

    StatusBubble(root, snippet);
    Engine::View& bg = Engine::Anchored(root, "bg", {0.5f, 0.5f}, {0, 0}, kCardSize);
    bg.color = PlayerSnippet::kConnectedCardColor;
    bg.AddComponent<Engine::Shape>().cornerRadius = 22;
    bg.GetComponent<Engine::Shape>()->raycastTarget = false;
    snippet.bg = bg;
    AvatarWell(bg, snippet);
    Details(bg, snippet);

    root.AddComponent<Engine::Button>().onClick.Subscribe(snippet.Watch(), [&snippet] { snippet.OnClickSnippet(); });
}

void Register(Engine::TemplateRegistry& templates) { templates.Register(PlayerSnippet::kTemplateName, &Build); }

} // namespace Tavo::Ludara::PlayerSnippetTemplate
