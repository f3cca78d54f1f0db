/*
 * Asks the current runtime's template registry before a popup is opened; an unregistered name is
 * logged and reported as false, and the popup manager is then not called.
 */
#include "online/menu/PopupsToCome.h"

#include <string>

#include "app/popups/PopupManager.h"
#include "engine/core/Runtime.h"
#include "platform/core/Log.h"

namespace Tavo::Ludara {

bool TemplateIsBuilt(std::string_view templateName) {
    if (Engine::Runtime::Current().templates().Has(templateName)) return true;
    Platform::Log::Info("[MainMenu] " + std::string(templateName) + " is not built yet");
    return false;
}

void OpenPopupIfBuilt(std::string_view popupName) {
    if (TemplateIsBuilt(popupName)) PopupManager::instance().OpenPopup(popupName);
}

} // namespace Tavo::Ludara
