#include "app/popups/PopupTemplates.h"

#include "app/popups/CanvasPopupTemplate.h"
#include "app/popups/PopupMessageTemplate.h"

namespace Tavo::Ludara {

void PopupTemplates::Register(Engine::TemplateRegistry& registry) {
    CanvasPopupTemplate::Register(registry);
    PopupMessageTemplate::Register(registry);
}

} // namespace Tavo::Ludara
