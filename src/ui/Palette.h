#pragma once
// The game's colours, in one place: dark navy backgrounds, lighter navy panels, dark wells for
// fields and figures, the orange accent and white text; plus the few tones single screens need.

#include <cstdint>

#include "app/records/Color32.h"
#include "engine/math/Color.h"

namespace Tavo::Ludara::Palette {

inline constexpr Engine::Color kNavy = Engine::Color::FromBytes(0, 52, 82);
inline constexpr Engine::Color kPanel = Engine::Color::FromBytes(9, 70, 106);
inline constexpr Engine::Color kWell = Engine::Color::FromBytes(0, 36, 58);
inline constexpr Engine::Color kOrange = Engine::Color::FromBytes(252, 127, 23);
inline constexpr Engine::Color kWhite = Engine::Color::White();
// Secondary text on navy.
inline constexpr Engine::Color kMuted = Engine::Color::FromBytes(160, 186, 204);
// The hint cards: cream faces with dark ink, and the ink of what is not open yet.
inline constexpr Engine::Color kCream = Engine::Color::FromBytes(255, 248, 238);
inline constexpr Engine::Color kInk = Engine::Color::FromBytes(20, 40, 58);
inline constexpr Engine::Color kInkMuted = Engine::Color::FromBytes(96, 130, 152);
// A light well behind a player's figure, so that every colour of the match table reads on it.
inline constexpr Engine::Color kFigureWell = Engine::Color::FromBytes(226, 236, 243);
// Rows of a list on a panel.
inline constexpr Engine::Color kRow = Engine::Color::FromBytes(18, 88, 128);
// A quiet grey for buttons that are not the screen's main action.
inline constexpr Engine::Color kSlate = Engine::Color::FromBytes(126, 140, 152);

// A palette colour as the four 8-bit channels of the records (for process-wide constants).
constexpr Color32 ToColor32(Engine::Color color) {
    auto channel = [](float value) { return static_cast<std::uint8_t>(value * 255.0f + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

} // namespace Tavo::Ludara::Palette
