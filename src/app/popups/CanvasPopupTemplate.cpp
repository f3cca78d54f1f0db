#include "app/popups/CanvasPopupTemplate.h"

#include "app/popups/CanvasPopup.h"
#include "app/popups/PopupManager.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/View.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"

namespace Tavo::Ludara {

void CanvasPopupTemplate::Register(Engine::TemplateRegistry& registry) {
    registry.Register(PopupManager::NAME_CANVAS_POPUP, Build);
}

void CanvasPopupTemplate::Build(Engine::View& root) {
    Engine::Stretch(root);
    Engine::View& background = root.CreateChild(kBackgroundName);
    Engine::Stretch(background);
    background.color = kBackgroundColor;
    background.AddComponent<Engine::Image>();
    background.AddComponent<CanvasPopup>();
}

} // namespace Tavo::Ludara
