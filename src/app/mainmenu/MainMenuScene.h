#pragma once
// The scene "MainMenu" until the home screen is built: it greets the logged-in player by
// nickname (the view "textName") and leads back to the mode choice.

#include "engine/core/Component.h"

namespace Engine {
class Runtime;
class View;
} // namespace Engine

namespace Tavo::Ludara {

class MainMenuScene : public Engine::Component {
public:
    static constexpr const char* kGreeting = "OLÁ, ";

    static void Register(Engine::Runtime& runtime);
    static void Build(Engine::View& sceneRoot);

    void OnClickBack();
};

} // namespace Tavo::Ludara
