#pragma once
// The client's scenes, loaded one at a time.

namespace Tavo::SceneNames {

inline constexpr const char* kChooseMode = "ChooseMode";  // mode choice and same-device set-up; the first
inline constexpr const char* kLogin = "Login";
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kGame = "Game";            // online match
inline constexpr const char* kGameLocal = "GameLocal";  // same-device match

} // namespace Tavo::SceneNames
