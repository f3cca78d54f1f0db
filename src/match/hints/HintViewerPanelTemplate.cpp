#include "match/hints/HintViewerPanelTemplate.h"

#include "engine/core/Runtime.h"
#include "match/hints/HintViewerPanel.h"
#include "match/hints/HintsLook.h"

namespace Tavo::Ludara {
namespace {

using namespace HintsLook;

constexpr float kRim = 6;
constexpr float kRadius = 36;

// A face: the card's rim (the view that turns) with its inner surface, which is returned.
Engine::View& MakeFace(Engine::View& root, const char* name, Engine::Color surface, Engine::Weak<Engine::View>& field) {
    Engine::View& face = Fill(root, name, 0);
    AddRoundedBackdrop(face, kOrange, kRadius);
    field = &face;
    Engine::View& inner = Fill(face, "surface", kRim);
    AddRoundedBackdrop(inner, surface, kRadius - kRim);
    return inner;
}

void MakeClosedFace(Engine::View& root, HintViewerPanel& viewer) {
    Engine::View& surface = MakeFace(root, "hintNotSelected", kPanel, viewer.hintNotSelected);
    Engine::View& ring = Place(surface, "ring", {0, 0}, {220, 220});
    AddRoundedBackdrop(ring, kNavy, 0).kind = Engine::Shape::Kind::Circle;
    Engine::View& mark = Fill(ring, "mark", 0);
    AddLabel(mark, "?", 150, true, kOrange).wrap = false;
    const Engine::Vec2 corners[] = {{-370, 130}, {370, 130}, {-370, -130}, {370, -130}};
    for (const Engine::Vec2 corner : corners) {
        Engine::View& star = Place(surface, "star", corner, {40, 40});
        AddRoundedBackdrop(star, kOrange.WithAlpha(0.55f), 0).kind = Engine::Shape::Kind::Star;
    }
}

void MakeOpenFace(Engine::View& root, HintViewerPanel& viewer) {
    Engine::View& surface = MakeFace(root, "hintSelected", kCream, viewer.hintSelected);

    Engine::View& tag = Place(surface, "tag", {0, 0}, {260, 62});
    tag.anchorMin = tag.anchorMax = {0.5f, 1};
    tag.anchoredPosition = {0, -48};
    AddRoundedBackdrop(tag, kOrange, 31);
    Engine::View& title = Fill(tag, "textHintTitle", 0);
    auto& titleText = AddLabel(title, "", 36, true, Engine::Color::White());
    titleText.wrap = false;
    viewer.textHintTitle = &titleText;

    Engine::View& body = Fill(surface, "textHint", 40);
    body.sizeDelta = {-80, -190};
    body.anchoredPosition = {0, -6};
    auto& bodyText = AddLabel(body, "", 40, true, kInk);
    bodyText.overflow = Engine::TextOverflow::Truncate;
    viewer.textHint = &bodyText;

    Engine::View& guess = Place(surface, "textHintGuess", {0, 0}, {HintViewerPanelTemplate::kWidth - 120, 48});
    guess.anchorMin = guess.anchorMax = {0.5f, 0};
    guess.anchoredPosition = {0, 42};
    auto& guessText = AddLabel(guess, "", 28, false, kMuted);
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
