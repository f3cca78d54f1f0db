#pragma once
// The game's home screen: the shared home screen plus the deck list entry and "more games".

#include "engine/core/Weak.h"
#include "engine/widgets/Button.h"
#include "online/menu/ScreenMainMenu.h"

namespace Tavo::Ludara {

class ScreenMainMenuLudara : public ScreenMainMenu {
public:
    static constexpr const char* kDeckList = "ScreenMyDecks";

    Engine::Weak<Engine::Button> btMeusDecks;
    Engine::Weak<Engine::Button> btMaisJogos;

    void OnClickMyDecks();
};

} // namespace Tavo::Ludara
