#pragma once
// Every popup of the client opens and closes here. The open popups form a stack inside one popup
// canvas (made from the "CanvasPopup" template in the current scene) whose background dims the
// screen: only the top popup is shown, closing it uncovers the one below, and the canvas goes
// with the last popup. A scene change destroys the canvas and its popups like any scene object;
// the stack holds weak handles, so what is gone counts as closed and the next OpenPopup starts
// afresh. The manager lives on the persistent view "ManagerPopup". Main thread only.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/View.h"
#include "engine/core/Weak.h"

namespace Tavo::Ludara {

class PopupManager : public Engine::Component {
public:
    static constexpr std::string_view kManagerName = "ManagerPopup";
    static constexpr float TIME_POPUP_IN = 0.5f;
    static constexpr float TIME_POPUP_OUT = 0.25f;
    static constexpr const char* NAME_CANVAS_POPUP = "CanvasPopup";
    // The dimming background's alpha while a popup is open (180 of 255).
    static constexpr float kBackgroundAlpha = 0.7059f;
    static constexpr float kOpenAmplitude = 0.1f;
    static constexpr float kOpenPeriod = 0.25f;

    // The manager of the running engine, made on first use on a view that survives scene changes.
    static PopupManager& instance();

    // Opens the template `popupName` over the open popups (hiding the top one) and returns the
    // new popup's root for the caller to configure. An unknown template is logged and opens
    // nothing (null): no canvas is made for it.
    Engine::View* OpenPopup(std::string_view popupName);
    // Closes the top popup: at once (destroyed at the end of this frame, with the canvas when it
    // was the last), or animated. Does nothing when no popup is open.
    void ClosePopup(bool destroyImmediately);

    // The popup canvas; empty while no popup is open.
    Engine::Weak<Engine::View> canvasPopup;
    // The open popups, the shown one last.
    std::vector<Engine::Weak<Engine::View>> popupStack;

private:
    bool HasCanvas() const;
    // Drops what a scene change (or anyone else) destroyed.
    void ForgetGone();
    bool CreateCanvas();
    void DestroyCanvas();
    // The canvas's first image: the dimming layer.
    Engine::View* Background() const;
    void FadeBackground(float alpha, float duration, bool destroyCanvasAfter);
    void ShowTop();
    void CloseAnimated(Engine::View& popup);
    void CloseNow(Engine::View& popup);
};

} // namespace Tavo::Ludara
