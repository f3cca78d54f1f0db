#pragma once
// The gallery scene's own builders of the engine's widgets, in its demo look (dark navy, orange
// accent, white DejaVu text, rounded panels). Each returns the widget's root view, named as
// given, so scripts can find it. The game has a kit of its own; this one only shows the engine.

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Placement.h"

namespace Engine {

class View;

namespace GalleryKit {

inline constexpr Color kNavy = Color::FromBytes(0, 52, 82);
inline constexpr Color kPanel = Color::FromBytes(9, 70, 106);
inline constexpr Color kWell = Color::FromBytes(0, 36, 58);
inline constexpr Color kOrange = Color::FromBytes(252, 127, 23);
inline constexpr Color kWhite = Color::White();
inline constexpr Color kMuted = Color::FromBytes(160, 186, 204);

View& Panel(View& parent, const std::string& name, Vec2 position, Vec2 size, const std::string& title);
View& Label(View& parent, const std::string& name, Vec2 position, Vec2 size, const std::string& text,
            float fontSize = 28, bool bold = false);
View& PrimaryButton(View& parent, const std::string& name, Vec2 position, const std::string& label);
View& SecondaryButton(View& parent, const std::string& name, Vec2 position, const std::string& label);
// A check box with its label; `radio` draws it round (for toggles in a group).
View& MakeToggle(View& parent, const std::string& name, Vec2 position, const std::string& label, bool radio = false);
View& MakeInputField(View& parent, const std::string& name, Vec2 position, const std::string& placeholder);
View& MakeDropdown(View& parent, const std::string& name, Vec2 position, const std::vector<std::string>& options);
// A vertical scroll area whose rows (named "itemRow") are buttons; returns the area.
View& ScrollList(View& parent, const std::string& name, Vec2 position, Vec2 size, int rows);

} // namespace GalleryKit
} // namespace Engine
