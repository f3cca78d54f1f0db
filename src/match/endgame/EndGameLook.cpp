#include "match/endgame/EndGameLook.h"

#include "engine/core/View.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "match/players/MatchIcons.h"
#include "ui/Palette.h"
#include "ui/Rounded.h"

namespace Tavo::Ludara::EndGameLook {

Engine::Shape& AddShape(Engine::View& view, Engine::Color color, Engine::Shape::Kind kind, float radius) {
    Engine::Shape& shape = Ui::AddRoundedBackdrop(view, color, radius);
    shape.kind = kind;
    return shape;
}

Engine::Image& AddIcon(Engine::View& view, const char* icon) { return MatchIcons::AddPicture(view, MatchIcons::Get(icon)); }

Figure AddFigure(Engine::View& parent, Engine::Vec2 anchor, Engine::Vec2 position, float diameter,
                 const std::string& ringName, const std::string& figureName, const std::string& avatarName) {
    Engine::View& ring = Engine::Anchored(parent, ringName, anchor, position, {diameter, diameter});
    AddShape(ring, Engine::Color::White(), Engine::Shape::Kind::Circle);
    const float inner = diameter * 0.86f;
    Engine::View& well = Engine::Anchored(ring, "Well", {0.5f, 0.5f}, {0, 0}, {inner, inner});
    AddShape(well, Palette::kWell, Engine::Shape::Kind::Circle);
    Engine::View& figure = Engine::Anchored(well, figureName, {0.5f, 0.5f}, {0, -inner * 0.04f}, {inner * 0.6f, inner * 0.65f});
    AddIcon(figure, "player_default");
    Engine::View& picture = Engine::Anchored(well, avatarName, {0.5f, 0.5f}, {0, 0}, {inner * 0.7f, inner * 0.7f});
    Engine::Image& avatar = AddIcon(picture, "player_default");
    picture.SetActive(false);
    return {&ring, &figure, &avatar};
}

} // namespace Tavo::Ludara::EndGameLook
