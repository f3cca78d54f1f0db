#include "app/popups/CanvasPopupTemplate.h"

#include "app/popups/CanvasPopup.h"
#include "app/popups/PopupManager.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/View.h"
#include "engine/ui/Image.h"

namespace Tavo::Ludara {
namespace {

void StretchOverParent(Engine::View& view) {
    view.anchorMin = {0, 0};
    view.anchorMax = {1, 1};
    view.sizeDelta = {0, 0};
}

} // namespace

void CanvasPopupTemplate::Register(Engine::TemplateRegistry& registry) {
    registry.Register(PopupManager::NAME_CANVAS_POPUP, Build);
}

void CanvasPopupTemplate::Build(Engine::View& root) {
    StretchOverParent(root);
    Engine::View& background = root.CreateChild(kBackgroundName);
    StretchOverParent(background);
    background.color = kBackgroundColor;
    background.AddComponent<Engine::Image>();
    background.AddComponent<CanvasPopup>();
}

} // namespace Tavo::Ludara
