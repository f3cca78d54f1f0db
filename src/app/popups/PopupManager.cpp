#include "app/popups/PopupManager.h"

#include <algorithm>
#include <string>

#include "app/scenes/PersistentManager.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "platform/core/Log.h"

namespace Tavo::Ludara {

PopupManager& PopupManager::instance() { return PersistentManager<PopupManager>(kManagerName); }

Engine::View* PopupManager::OpenPopup(std::string_view popupName) {
    Engine::Runtime& engine = runtime();
    // Checked first: a canvas made for a popup that cannot exist would dim the screen with
    // nothing on it to close.
    if (!engine.templates().Has(popupName)) {
        Platform::Log::ScreenError("PopupManager", "no popup named \"" + std::string(popupName) + "\"");
        return nullptr;
    }
    ForgetGone();
    if (!HasCanvas() && !CreateCanvas()) return nullptr;
    Engine::View& canvas = *canvasPopup.Get();
    // Over whatever the scene made since the canvas was.
    canvas.SetAsLastSibling();
    // An empty stack on a live canvas means its background is fading out: it comes back.
    if (popupStack.empty()) FadeBackground(kBackgroundAlpha, TIME_POPUP_IN, false);
    Engine::View* covered = popupStack.empty() ? nullptr : popupStack.back().Get();
    if (covered != nullptr) covered->SetActive(false);

    Engine::View* popup = engine.templates().Create(popupName, &canvas);
    if (popup == nullptr) {
        if (covered != nullptr) covered->SetActive(true);
        else DestroyCanvas();
        return nullptr;
    }
    popup->localScale = {0, 0, 0};
    Engine::Tweens::Scale(*popup, 1.0f, TIME_POPUP_IN)
        .SetEase(Engine::Ease::OutElastic, kOpenAmplitude, kOpenPeriod)
        .SetLink(*this);
    popupStack.emplace_back(popup);
    return popup;
}

void PopupManager::ClosePopup(bool destroyImmediately) {
    ForgetGone();
    if (popupStack.empty()) return;
    Engine::View& popup = *popupStack.back().Get();
    popupStack.pop_back();
    if (destroyImmediately) CloseNow(popup);
    else CloseAnimated(popup);
}

bool PopupManager::HasCanvas() const {
    const Engine::View* canvas = canvasPopup.Get();
    return canvas != nullptr && !canvas->IsDestroying();
}

void PopupManager::ForgetGone() {
    if (!HasCanvas()) {
        canvasPopup = {};
        popupStack.clear();
        return;
    }
    std::erase_if(popupStack, [](const Engine::Weak<Engine::View>& entry) {
        const Engine::View* popup = entry.Get();
        return popup == nullptr || popup->IsDestroying();
    });
}

bool PopupManager::CreateCanvas() {
    popupStack.clear();
    canvasPopup = runtime().templates().Create(NAME_CANVAS_POPUP);
    return HasCanvas();
}

void PopupManager::DestroyCanvas() {
    if (Engine::View* canvas = canvasPopup.Get()) Engine::Destroy(*canvas);
    canvasPopup = {};
    popupStack.clear();
}

Engine::View* PopupManager::Background() const {
    const Engine::View* canvas = canvasPopup.Get();
    auto* image = canvas != nullptr ? canvas->GetComponentInChildren<Engine::Image>(true) : nullptr;
    return image != nullptr ? &image->view() : nullptr;
}

void PopupManager::FadeBackground(float alpha, float duration, bool destroyCanvasAfter) {
    Engine::View* background = Background();
    if (background == nullptr) return;
    Engine::Tweens::Kill(*background);
    Engine::Tween fade = Engine::Tweens::Fade(*background, alpha, duration).SetLink(*this);
    if (!destroyCanvasAfter) return;
    fade.OnComplete([this] {
        // A popup opened during the fade keeps the canvas.
        ForgetGone();
        if (popupStack.empty()) DestroyCanvas();
    });
}

void PopupManager::ShowTop() {
    if (Engine::View* top = popupStack.empty() ? nullptr : popupStack.back().Get()) top->SetActive(true);
}

void PopupManager::CloseAnimated(Engine::View& popup) {
    // A shrinking popup takes no more taps: a second tap on its button would close the next one.
    popup.AddAlphaGroup().interactable = false;
    Engine::Tweens::Kill(popup);
    Engine::Weak<Engine::View> closing = popup;
    Engine::Tweens::Scale(popup, 0.0f, TIME_POPUP_OUT).SetLink(*this).OnComplete([closing] {
        if (Engine::View* gone = closing.Get()) Engine::Destroy(*gone);
    });
    if (popupStack.empty()) FadeBackground(0, TIME_POPUP_OUT, true);
    else ShowTop();
}

void PopupManager::CloseNow(Engine::View& popup) {
    Engine::Destroy(popup);
    if (popupStack.empty()) DestroyCanvas();
    else ShowTop();
}

} // namespace Tavo::Ludara
