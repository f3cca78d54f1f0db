#include "online/menu/PopupsToCome.h"

#include <string>

#include "app/popups/PopupManager.h"
#include "engine/core/Runtime.h"
#include "platform/core/Log.h"

namespace Tavo::Ludara {

void OpenPopupIfBuilt(std::string_view popupName) {
    if (!Engine::Runtime::Current().templates().Has(popupName)) {
        Platform::Log::Info("[MainMenu] " + std::string(popupName) + " is not built yet");
        return;
    }
    PopupManager::instance().OpenPopup(popupName);
}

} // namespace Tavo::Ludara
