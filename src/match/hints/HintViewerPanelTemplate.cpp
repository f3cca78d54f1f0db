#include "match/hints/HintViewerPanelTemplate.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Placement.h"
#include "match/hints/HintViewerPanel.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/Rounded.h"

namespace Tavo::Ludara {
namespace {

using namespace Palette;

constexpr float kRim = 6;
constexpr float kRadius = 36;

// A face: the card's rim (the view that turns) with its inner surface, which is returned.
Engine::View& MakeFace(Engine::View& root, const char* name, Engine::Color surface, Engine::Weak<Engine::View>& field) {
    Engine::View& face = Engine::Fill(root, name, 0);
    Ui::AddRoundedBackdrop(face, kOrange, kRadius);
    field = &face;
    Engine::View& inner = Engine::Fill(face, "surface", kRim);
    Ui::AddRoundedBackdrop(inner, surface, kRadius - kRim);
    return inner;
}

void MakeClosedFace(Engine::View& root, HintViewerPanel& viewer) {
    Engine::View& surface = MakeFace(root, "hintNotSelected", kPanel, viewer.hintNotSelected);
    Engine::View& ring = Engine::Place(surface, "ring", {0, 0}, {220, 220});
    Ui::AddRoundedBackdrop(ring, kNavy, 0).kind = Engine::Shape::Kind::Circle;
    Engine::View& mark = Engine::Fill(ring, "mark", 0);
    Ui::AddLabel(mark, "?", {.fontSize = 150, .bold = true, .color = kOrange}).wrap = false;
    const Engine::Vec2 corners[] = {{-370, 130}, {370, 130}, {-370, -130}, {370, -130}};
    for (const Engine::Vec2 corner : corners) {
        Engine::View& star = Engine::Place(surface, "star", corner, {40, 40});
        Ui::AddRoundedBackdrop(star, kOrange.WithAlpha(0.55f), 0).kind = Engine::Shape::Kind::Star;
    }
}

void MakeOpenFace(Engine::View& root, HintViewerPanel& viewer) {
    Engine::View& surface = MakeFace(root, "hintSelected", kCream, viewer.hintSelected);

    Engine::View& tag = Engine::Place(surface, "tag", {0, 0}, {260, 62});
    tag.anchorMin = tag.anchorMax = {0.5f, 1};
    tag.anchoredPosition = {0, -48};
    Ui::AddRoundedBackdrop(tag, kOrange, 31);
    Engine::View& title = Engine::Fill(tag, "textHintTitle", 0);
    auto& titleText = Ui::AddLabel(title, "", {.fontSize = 36, .bold = true, .color = Engine::Color::White()});
    titleText.wrap = false;
    viewer.textHintTitle = &titleText;

    Engine::View& body = Engine::Fill(surface, "textHint", 40);
    body.sizeDelta = {-80, -190};
    body.anchoredPosition = {0, -6};
    auto& bodyText = Ui::AddLabel(body, "", {.fontSize = 40, .bold = true, .color = kInk});
    bodyText.overflow = Engine::TextOverflow::Truncate;
    viewer.textHint = &bodyText;

    Engine::View& guess = Engine::Place(surface, "textHintGuess", {0, 0}, {HintViewerPanelTemplate::kWidth - 120, 48});
    guess.anchorMin = guess.anchorMax = {0.5f, 0};
    guess.anchoredPosition = {0, 42};
    auto& guessText = Ui::AddLabel(guess, "", {.fontSize = 28, .color = kInkMuted});
    guessText.wrap = false;
    viewer.textHintGuess = &guessText;
}

} // namespace

HintViewerPanel& HintViewerPanelTemplate::Build(Engine::View& root) {
    root.sizeDelta = {kWidth, kHeight};
    auto& viewer = root.AddComponent<HintViewerPanel>();
    MakeClosedFace(root, viewer);
    MakeOpenFace(root, viewer);
    return viewer;
}

void HintViewerPanelTemplate::Register(Engine::Runtime& runtime) {
    runtime.templates().Register(kName, [](Engine::View& root) { Build(root); });
}

} // namespace Tavo::Ludara
