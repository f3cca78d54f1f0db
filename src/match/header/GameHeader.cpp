#include "match/header/GameHeader.h"

#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"

namespace Tavo::Ludara {

void GameHeader::Awake() {
    if (auto* button = buttonFullscreen.Get()) button->SetActive(false);
}

void GameHeader::OnClickSettings() {
    if (openPopup) {
        openPopup(kSettingsPopup);
        return;
    }
    // Create logs the missing template itself, so a scene without the popup only loses the tap.
    runtime().templates().Create(kSettingsPopup);
}

void GameHeader::OnClickFullscreen() { Engine::Screen::SetFullScreen(!Engine::Screen::fullScreen()); }

} // namespace Tavo::Ludara
