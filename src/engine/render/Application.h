#pragma once
// The application as game code sees it: the target frame rate, opening an address in the system
// browser, quitting.

#include <string_view>

namespace Engine {

class ScreenHost;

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
    // The host that opens addresses (the presenter sets it; null clears it).
    static void SetHost(ScreenHost* host);
};

} // namespace Engine
