#pragma once
// The scene "Login" while online play is not part of the client: it says so and leads back to
// the mode choice, instead of leaving the player on an empty screen.

namespace Engine {
class Runtime;
class View;
} // namespace Engine

namespace Tavo::Ludara::LoginUnavailableScene {

inline constexpr const char* kTitle = "JOGAR ONLINE";
inline constexpr const char* kMessage =
    "O jogo online ainda não está disponível nesta versão.\nEnquanto isso, jogue com seus amigos neste aparelho.";
inline constexpr const char* kBackCaption = "VOLTAR";

void Register(Engine::Runtime& runtime);
void Build(Engine::View& sceneRoot);

} // namespace Tavo::Ludara::LoginUnavailableScene
