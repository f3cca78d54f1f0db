#include "app/waiting/WaitingOverlay.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"

namespace Tavo::Ludara {

WaitingOverlay& WaitingOverlay::Shared() {
    static WaitingOverlay overlay;
    return overlay;
}

bool WaitingOverlay::IsShown() const {
    const Engine::View* shown = waitingAnimation.Get();
    return shown != nullptr && !shown->IsDestroying();
}

void WaitingOverlay::ShowWaitingAnim(std::string_view msg) {
    if (IsShown()) return;
    Engine::View* overlay = Engine::Runtime::Current().templates().Create(NAME_CANVAS_WAITING);
    waitingAnimation = overlay;
    if (overlay == nullptr || msg.empty()) return;
    if (auto* text = overlay->GetComponentInChildren<Engine::Text>(true)) text->text = std::string(msg);
}

void WaitingOverlay::HideWaitingAnim() {
    // Forgotten at once: the view itself goes at the end of the frame, and a Show before then
    // must make a new overlay rather than keep the one on its way out.
    if (Engine::View* shown = waitingAnimation.Get(); shown != nullptr) shown->runtime().Destroy(*shown);
    waitingAnimation = {};
}

} // namespace Tavo::Ludara
