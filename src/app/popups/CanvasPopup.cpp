#include "app/popups/CanvasPopup.h"

#include "app/popups/PopupManager.h"

namespace Tavo::Ludara {

void CanvasPopup::OnClickAlpha() { PopupManager::instance().ClosePopup(false); }

void CanvasPopup::OnPointerClick(const Engine::PointerEventData& /*event*/) { OnClickAlpha(); }

} // namespace Tavo::Ludara
