#pragma once
// The screen as game code sees it: size, full-screen mode, keeping the screen awake, the canvas
// scaling. Backed by the running render target (a window, or the off-screen surface of a
// headless run); with none, the calls are harmless and report nothing.

#include "engine/math/Vector.h"
#include "engine/render/Application.h"
#include "engine/render/ScreenHost.h"
#include "engine/ui/CanvasScaler.h"

namespace Engine {

class Screen {
public:
    static int width();
    static int height();
    static bool fullScreen();
    static void SetFullScreen(bool fullScreen);
    // Keeps the display from dimming or locking while the game runs (on by default in a window).
    static void SetKeepAwake(bool keepAwake);
    // Device pixels per canvas unit.
    static float scaleFactor();
    // The reference resolution and match value the canvas is scaled with.
    static const CanvasScaler& scaler();

    // The render target in use; the presenter sets it, null clears it.
    static void SetHost(ScreenHost* host);
    static void SetScaleFactor(float scale);
    static void SetScaler(const CanvasScaler& scaler);
};

} // namespace Engine
