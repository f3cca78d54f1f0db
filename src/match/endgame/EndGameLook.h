#pragma once
// The colours and small view builders shared by the scoreboard's templates, in the match
// screen's look (navy panels, orange accent, white DejaVu text).

#include <string>

#include "engine/gallery/GalleryKit.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"

namespace Engine {
class Image;
class View;
} // namespace Engine

namespace Tavo::Ludara::EndGameLook {

using Engine::GalleryKit::kNavy;
using Engine::GalleryKit::kOrange;
using Engine::GalleryKit::kPanel;
using Engine::GalleryKit::kWell;

using Engine::GalleryKit::Anchored;
using Engine::GalleryKit::Fill;
// A rounded panel (or a circle) drawn on the view, which does not catch taps.
Engine::Shape& AddShape(Engine::View& view, Engine::Color color, Engine::Shape::Kind kind, float radius = 16);
// A one-line text that does not catch taps; too long a text ends in an ellipsis.
Engine::Text& AddLabel(Engine::View& view, const std::string& text, float fontSize, Engine::TextAlignH align);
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
