#pragma once
// The small view builders that the scoreboard's templates share: backdrop shapes, match icons
// and the players' figures.

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Shape.h"

namespace Engine {
class Image;
class View;
} // namespace Engine

namespace Tavo::Ludara::EndGameLook {

// A rounded panel (or a circle) drawn on the view, which does not catch taps.
Engine::Shape& AddShape(Engine::View& view, Engine::Color color, Engine::Shape::Kind kind, float radius = 16);
// An icon of the match screen, whole and aspect kept, that lets taps through.
Engine::Image& AddIcon(Engine::View& view, const char* icon);

// A player's figure: a ring in the player's colour (named `ringName`) around a dark well holding
// the default figure (`figureName`) and the avatar picture (`avatarName`, hidden at first).
struct Figure {
    Engine::View* ring;
    Engine::View* figure;
    Engine::Image* avatar;
};
Figure AddFigure(Engine::View& parent, Engine::Vec2 anchor, Engine::Vec2 position, float diameter,
                 const std::string& ringName, const std::string& figureName, const std::string& avatarName);

} // namespace Tavo::Ludara::EndGameLook
