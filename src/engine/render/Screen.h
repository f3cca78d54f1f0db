#pragma once
// The screen and the application as game code sees them: size, full-screen mode, keeping the
// screen awake, the target frame rate, opening an address in the system browser. Backed by the
// running render target (a window, or the off-screen surface of a headless run); with none, the
// calls are harmless and report nothing.

#include <string>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/ui/CanvasScaler.h"

namespace Engine {

// What a render target offers to Screen and Application.
class ScreenHost {
public:
    virtual ~ScreenHost() = default;
    virtual Vec2 PixelSize() const = 0;
    virtual bool IsFullScreen() const = 0;
    virtual void SetFullScreen(bool fullScreen) = 0;
    virtual void SetKeepAwake(bool keepAwake) = 0;
    // Called only with an address that IsBrowsableUrl accepted.
    virtual bool LaunchBrowser(const std::string& url) = 0;
};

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

class Application {
public:
    // Frames per second the window's loop aims at (60 unless changed; at least 1).
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // Opens an http or https address in the system browser. Anything else is refused with a
    // log line and false, so a stored or received address can never start another program.
    static bool OpenUrl(std::string_view url);
    static bool IsBrowsableUrl(std::string_view url);
    // Asks the loop to end after this frame (OnApplicationQuit follows).
    static void Quit();
    static bool quitRequested();
    static void ClearQuitRequest();
};

} // namespace Engine
