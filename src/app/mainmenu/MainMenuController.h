#pragma once
// The controller of the scene "MainMenu": shows one screen at a time under the view tagged
// "Screens" (the home screen, the deck list, the waiting rooms), opens the lobby's refusal popup
// and leads back to the mode choice. It sits below the game-server sessions so that the lobby
// handler can drive it; it reaches the sessions through `sessions`, which the scene's builder fills.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace Tavo::Ludara {

class MainMenuController : public Engine::Component {
public:
    static constexpr const char* kScreensTag = "Screens";
    static constexpr const char* kHomeScreen = "ScreenMainMenu";
    static constexpr const char* kMissingScreensError =
        "!!! ERRO !!! ManagerScreen - Objeto com a tag Screens não existe na cena!";
    static constexpr const char* kRoomEnterErrorTitle = "SALDO INSUFICIENTE";
    static constexpr const char* kRoomEnterErrorText =
        "Você não possui energias suficientes para jogar. Obtenha através dos bônus diários ou da loja";

    // The game-server sessions as this layer sees them: whether the lobby session exists, and
    // connecting or ending both zones.
    struct Sessions {
        std::function<bool()> exists;
        std::function<void()> connect;
        std::function<void()> disconnect;
    };
    static inline Sessions sessions;

    static inline Engine::Weak<MainMenuController> Instance;
    // Engine time of the last exit from a ranked waiting room; 0 = none.
    static inline float banTimer = 0;

    Engine::Weak<Engine::View> currentScreen;

    // Replaces the current screen with the template of that name; throws when the scene has no
    // view tagged "Screens".
    void ChangeScreen(std::string_view screenName);
    void ShowPopupMessageRoomEnterError();
    void OnClickVoltar();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

} // namespace Tavo::Ludara
