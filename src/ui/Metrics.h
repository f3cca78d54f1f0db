#pragma once
// Layout numbers that several of the game's screens share, in canvas units (1920x1080, origin at
// the centre). A number used by one template stays in that template.

#include "engine/math/Vector.h"

namespace Tavo::Ludara::Ui::Metrics {

// A screen's title and the orange rule under it.
inline constexpr float kTitleY = 432;
inline constexpr float kTitleHeight = 96;
inline constexpr float kTitleFontSize = 66;
inline constexpr float kTitleRuleY = 370;
inline constexpr Engine::Vec2 kTitleRuleSize{180, 8};

// The back button in a screen's top left corner.
inline constexpr Engine::Vec2 kBackButtonSize{250, 84};
inline constexpr Engine::Vec2 kBackButtonMargin{56, 48};

// The standard button and text field.
inline constexpr Engine::Vec2 kButtonSize{250, 76};
inline constexpr float kButtonCorner = 18;
inline constexpr float kButtonFontSize = 28;
inline constexpr Engine::Vec2 kFieldSize{500, 72};
inline constexpr float kFieldCorner = 16;
inline constexpr float kFieldFontSize = 28;

// The corner of a panel that holds a screen's form.
inline constexpr float kPanelCorner = 28;

} // namespace Tavo::Ludara::Ui::Metrics
