#pragma once
// What the lobby needs of the main menu while its scene is loaded: showing a screen by name and
// the refusal popup for too little energy, and the moment of the last ranked-room exit. The main menu's controller registers itself here
// (Register in its Awake, Unregister when destroyed), so the network layer never includes it.

#include <string>

namespace Tavo {

class LobbyMenu {
public:
    virtual ~LobbyMenu() = default;
    virtual void ChangeScreen(const std::string& screenName) = 0;
    virtual void ShowPopupMessageRoomEnterError() = 0;

    // The engine time at which the player last left a ranked waiting room (0: none); the home
    // screen keeps ranked play closed for 15 s after it. Static: it outlives the scene.
    static inline float banTimer = 0;

    // The controller of the loaded "MainMenu" scene, or null.
    static LobbyMenu* Loaded() { return loaded_; }
    static void Register(LobbyMenu& menu) { loaded_ = &menu; }
    static void Unregister(const LobbyMenu& menu) {
        if (loaded_ == &menu) loaded_ = nullptr;
    }

private:
    static inline LobbyMenu* loaded_ = nullptr;
};

} // namespace Tavo
