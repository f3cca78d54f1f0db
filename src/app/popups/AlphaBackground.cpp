#include "app/popups/AlphaBackground.h"

#include "app/popups/PopupManager.h"
#include "engine/core/Time.h"

namespace Tavo::Ludara {

void AlphaBackground::OnClickBackground() {
    const double now = Engine::Time::time();
    if (lastAcceptedTap_ && now < *lastAcceptedTap_ + kIgnoreSeconds) return;
    lastAcceptedTap_ = now;
    PopupManager::instance().ClosePopup(false);
}

void AlphaBackground::OnPointerClick(const Engine::PointerEventData& /*event*/) { OnClickBackground(); }

} // namespace Tavo::Ludara
