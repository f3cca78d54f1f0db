#include "local/decks/DeckProgressTemplate.h"

#include "engine/core/View.h"
#include "engine/gallery/GalleryKit.h"
#include "local/decks/DeckProgress.h"

namespace Tavo::Ludara {
namespace {

namespace Kit = Engine::GalleryKit;

// Where the card's button stands (ItemDeckTemplate), so the bar takes its place.
constexpr Engine::Vec2 kPosition{0, -205};
constexpr Engine::Vec2 kSize{320, 88};
constexpr float kInset = 8;

} // namespace

DeckProgress& DeckProgressTemplate::Build(Engine::View& card) {
    Engine::View& well = Kit::Place(card, "deckProgress", kPosition, kSize);
    Kit::AddRounded(well, Kit::kWell, 24);
    auto& progress = well.AddComponent<DeckProgress>();

    Engine::View& fill = Kit::Place(well, "imageFill", {}, {kSize.x - 2 * kInset, kSize.y - 2 * kInset});
    fill.color = Kit::kOrange;
    auto& image = fill.AddComponent<Engine::Image>();
    image.type = Engine::Image::Type::Filled;
    image.fillAmount = 0;
    progress.imageFill = &image;

    Engine::View& label = Kit::Label(well, "textProgress", {}, kSize, DeckProgress::kTextWaiting, 30, true);
    label.color = Kit::kWhite;
    auto& text = *label.GetComponent<Engine::Text>();
    text.alignH = Engine::TextAlignH::Center;
    progress.textProgress = &text;
    well.SetActive(false);
    return progress;
}

} // namespace Tavo::Ludara
