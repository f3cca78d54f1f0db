#pragma once
// The colours and small view builders shared by the hints panel's and the hint viewer's
// templates, in the match screen's look (navy panels, orange accent, white DejaVu text).

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"

namespace Engine {
class View;
}

namespace Tavo::Ludara::HintsLook {

inline constexpr Engine::Color kNavy = Engine::Color::FromBytes(0, 52, 82);
inline constexpr Engine::Color kPanel = Engine::Color::FromBytes(9, 70, 106);
inline constexpr Engine::Color kWell = Engine::Color::FromBytes(0, 36, 58);
inline constexpr Engine::Color kOrange = Engine::Color::FromBytes(252, 127, 23);
inline constexpr Engine::Color kCream = Engine::Color::FromBytes(255, 248, 238);
inline constexpr Engine::Color kMuted = Engine::Color::FromBytes(96, 130, 152);
inline constexpr Engine::Color kInk = Engine::Color::FromBytes(20, 40, 58);

// A child placed by its centre, `position` canvas units from the parent's centre.
Engine::View& Place(Engine::View& parent, const std::string& name, Engine::Vec2 position, Engine::Vec2 size);
// A child filling its parent less `inset` on every side.
Engine::View& Fill(Engine::View& parent, const std::string& name, float inset);
// A rounded panel drawn on the view, which does not catch taps.
Engine::Shape& AddRounded(Engine::View& view, Engine::Color color, float radius);
// A one-line or wrapped text, centred, which does not catch taps.
Engine::Text& AddLabel(Engine::View& view, const std::string& text, float fontSize, bool bold, Engine::Color color);

} // namespace Tavo::Ludara::HintsLook
