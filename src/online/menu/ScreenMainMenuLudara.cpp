/*
 * Sends the deck button to the deck list, provided a menu controller exists.
 */
#include "online/menu/ScreenMainMenuLudara.h"

#include "app/mainmenu/MainMenuController.h"

namespace Tavo::Ludara {

void ScreenMainMenuLudara::OnClickMyDecks() {
    if (MainMenuController* menu = MainMenuController::Instance.Get()) menu->ChangeScreen(kDeckList);
}

} // namespace Tavo::Ludara
