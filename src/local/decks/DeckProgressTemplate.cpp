#include "local/decks/DeckProgressTemplate.h"

#include "engine/core/View.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "local/decks/DeckProgress.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/Rounded.h"

namespace Tavo::Ludara {
namespace {

// Where the card's button stands (ItemDeckTemplate), so the bar takes its place.
constexpr Engine::Vec2 kPosition{0, -205};
constexpr Engine::Vec2 kSize{320, 88};
constexpr float kInset = 8;

} // namespace

DeckProgress& DeckProgressTemplate::Build(Engine::View& card) {
    Engine::View& well = Engine::Place(card, "deckProgress", kPosition, kSize);
    Ui::AddRounded(well, Palette::kWell, 24);
    auto& progress = well.AddComponent<DeckProgress>();

    Engine::View& fill = Engine::Place(well, "imageFill", {}, {kSize.x - 2 * kInset, kSize.y - 2 * kInset});
    fill.color = Palette::kOrange;
    auto& image = fill.AddComponent<Engine::Image>();
    image.type = Engine::Image::Type::Filled;
    image.fillAmount = 0;
    progress.imageFill = &image;

    progress.textProgress = &Ui::Label(well, "textProgress", {}, kSize, DeckProgress::kTextWaiting,
                                       {.fontSize = 30, .bold = true, .color = Palette::kWhite});
    well.SetActive(false);
    return progress;
}

} // namespace Tavo::Ludara
