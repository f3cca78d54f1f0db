/*
 * Builds a player's round figure from nested circles and switches it between a picture and the
 * default figure. Make lays a well over the ring disc and puts both drawings inside the well, the
 * picture hidden at first. Show then recolours the ring and turns on one of the two drawings,
 * depending on whether a picture is given.
 */
#include "online/cards/PlayerFigure.h"

#include "engine/core/View.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Shape.h"
#include "match/controller/MatchColors.h"
#include "match/players/MatchIcons.h"
#include "ui/Palette.h"
#include "ui/RingOutline.h"

namespace Tavo::Ludara {
namespace {

Engine::View& Disc(Engine::View& parent, const std::string& name, float size) {
    Engine::View& disc = Engine::Place(parent, name, {0, 0}, {size, size});
    auto& shape = disc.AddComponent<Engine::Shape>();
    shape.kind = Engine::Shape::Kind::Circle;
    // The figure is decoration, so pointer input passes through its discs.
    shape.raycastTarget = false;
    return disc;
}

} // namespace

PlayerFigure PlayerFigure::Make(Engine::View& parent, const std::string& name, Engine::Vec2 position, float size) {
    PlayerFigure figure;
    Engine::View& ring = Disc(parent, name, size);
    ring.anchoredPosition = position;
    // The uncovered edge is the visible ring: at size 170 the well is 147.9 wide, leaving a band
    // of about 11.
    Engine::View& well = Disc(ring, "Well", size * 0.87f);
    well.color = Palette::kWell;
    Engine::View& boneco = Engine::Place(well, "bonecoDefault", {0, -size * 0.04f}, {size * 0.58f, size * 0.63f});
    MatchIcons::AddPicture(boneco, MatchIcons::Get("player_default"));
    Engine::View& picture = Engine::Place(well, "avatar", {0, 0}, {size * 0.8f, size * 0.8f});
    figure.avatar = &MatchIcons::AddPicture(picture, nullptr);
    picture.SetActive(false);
    figure.ring = &ring;
    figure.boneco = &boneco;
    return figure;
}

void PlayerFigure::Show(const std::shared_ptr<const Engine::Sprite>& picture, MatchColor color) const {
    if (Engine::View* circle = ring.Get()) Ui::TintRing(*circle, ToEngine(color));
    Engine::Image* image = avatar.Get();
    if (image != nullptr) {
        // The image takes a pointer to a non-const sprite; the sprite itself is not changed here.
        image->sprite = std::const_pointer_cast<Engine::Sprite>(picture);
        image->view().SetActive(picture != nullptr);
    }
    if (Engine::View* figure = boneco.Get()) {
        figure->SetActive(picture == nullptr);
        figure->color = ToEngine(color);
    }
}

} // namespace Tavo::Ludara
