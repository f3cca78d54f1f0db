#include "match/header/SubheaderTemplate.h"

#include "engine/core/TemplateRegistry.h"
#include "engine/core/View.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "match/header/Subheader.h"
#include "match/players/MatchIcons.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/Rounded.h"
#include "widgets/CircleAlphaAlert.h"
#include "widgets/CircleAlphaAlertTemplate.h"

namespace Tavo::Ludara::SubheaderTemplate {
namespace {


constexpr Engine::Vec2 kBannerSize{760, 110};
constexpr Engine::Vec2 kStripSize{460, 72};
// Wide enough to dim the screen around the grown banner.
constexpr float kCircleDiameter = 700;

// Drawn before the banner so that it slides out from under it.
void ChosenCategoryStrip(Engine::View& root, Subheader& subheader) {
    Engine::View& strip = Engine::Place(root, "bgCategoriaEscolhida", {0, 0}, kStripSize);
    strip.pivot = {1, 0.5f};
    strip.SetLocalPosition(Engine::Vec3{Subheader::kStripHiddenX, Subheader::kEndPos.y, 0});
    Ui::AddRoundedBackdrop(strip, Palette::kPanel, 20);
    Engine::View& icon = Engine::Place(strip, "categoriaEscolhidaIcon", {0, 0}, {52, 52});
    icon.anchorMin = icon.anchorMax = {0, 0.5f};
    icon.anchoredPosition = {36, 0};
    MatchIcons::AddPicture(icon, MatchIcons::Get("category_chosen"));
    Engine::View& text = Engine::Place(strip, "categoriaEscolhidaText", {0, 0}, {kStripSize.x - 84, kStripSize.y - 8});
    text.anchorMin = text.anchorMax = {0, 0.5f};
    text.pivot = {0, 0.5f};
    text.anchoredPosition = {68, 0};
    // Two lines at most, so that a long nickname still fits the strip inside the screen; the
    // nickname is shown as typed.
    auto& caption = Ui::AddLabel(text, "", Ui::Typed({.fontSize = 19, .bold = true, .alignH = Engine::TextAlignH::Left,
                                                      .overflow = Engine::TextOverflow::Ellipsis}));
    subheader.categoriaEscolhidaText = caption;
    subheader.categoriaEscolhidaIcon = icon;
    subheader.bgCategoriaEscolhida = strip;
}

void PremiumBadge(Engine::View& panel, Subheader& subheader) {
    Engine::View& badge = Engine::Place(panel, "panelPremium", {0, 0}, {240, 64});
    MatchIcons::AddPicture(badge, MatchIcons::Get("premium_badge"));
    Engine::View& word = Engine::Place(badge, "Text", {0, 0}, {200, 40});
    word.color = Palette::kNavy;
    Ui::AddLabel(word, "PREMIUM", {.fontSize = 24, .bold = true, .wrap = false});
    subheader.panelPremium = badge;
}

void Banner(Engine::View& root, Subheader& subheader) {
    Engine::View& panel = Engine::Place(root, "panelCategory", {0, 0}, kBannerSize);
    PremiumBadge(panel, subheader);
    Engine::View& rim = Engine::Place(panel, "Rim", {0, 0}, kBannerSize);
    // The banner takes the taps that land on it: what it covers of the board cannot be tapped.
    Ui::AddRounded(rim, Palette::kOrange, 30);
    Engine::View& face = Engine::Place(panel, "Face", {0, 0}, kBannerSize - Engine::Vec2{10, 10});
    Ui::AddRoundedBackdrop(face, Palette::kNavy, 26);
    Engine::View& icon = Engine::Place(face, "categoriaIcon", {0, 0}, {86, 86});
    icon.anchorMin = icon.anchorMax = {0, 0.5f};
    icon.anchoredPosition = {70, 0};
    subheader.categoriaIcon = MatchIcons::AddPicture(icon, nullptr);
    Engine::View& text = Engine::Place(face, "categoryText", {44, 0}, {kBannerSize.x - 200, kBannerSize.y});
    subheader.categoryText = Ui::AddLabel(text, "", {.fontSize = 48, .bold = true, .wrap = false});
    subheader.panelCategory = panel;
}

} // namespace

void Build(Engine::View& root) {
    root.sizeDelta = {0, 0};
    auto& subheader = root.AddComponent<Subheader>();
    subheader.vetorAno = MatchIcons::Get("category_year");
    subheader.vetorCoisa = MatchIcons::Get("category_thing");
    subheader.vetorLugar = MatchIcons::Get("category_place");
    subheader.vetorPessoa = MatchIcons::Get("category_person");

    ChosenCategoryStrip(root, subheader);
    // Behind the banner, centred where the banner grows.
    CircleAlphaAlert& circle = MakeCircleAlpha(root);
    circle.view().sizeDelta = {kCircleDiameter, kCircleDiameter};
    subheader.circleAlpha = circle;
    Banner(root, subheader);
}

void Register(Engine::TemplateRegistry& templates) { templates.Register(Subheader::kTemplateName, &Build); }

} // namespace Tavo::Ludara::SubheaderTemplate
