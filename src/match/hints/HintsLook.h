#pragma once
// The colours and small view builders shared by the hints panel's and the hint viewer's
// templates, in the match screen's look (navy panels, orange accent, white DejaVu text).

#include <string>

#include "engine/gallery/GalleryKit.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"

namespace Engine {
class View;
}

namespace Tavo::Ludara::HintsLook {

using Engine::GalleryKit::kNavy;
using Engine::GalleryKit::kOrange;
using Engine::GalleryKit::kPanel;
using Engine::GalleryKit::kWell;
inline constexpr Engine::Color kCream = Engine::Color::FromBytes(255, 248, 238);
inline constexpr Engine::Color kMuted = Engine::Color::FromBytes(96, 130, 152);
inline constexpr Engine::Color kInk = Engine::Color::FromBytes(20, 40, 58);

using Engine::GalleryKit::AddRoundedBackdrop;
using Engine::GalleryKit::Fill;
using Engine::GalleryKit::Place;
// A one-line or wrapped text, centred, which does not catch taps.
Engine::Text& AddLabel(Engine::View& view, const std::string& text, float fontSize, bool bold, Engine::Color color);

} // namespace Tavo::Ludara::HintsLook
