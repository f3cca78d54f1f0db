#pragma once
// What a render target offers to Screen and Application.

#include <string>

#include "engine/math/Vector.h"

namespace Engine {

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

} // namespace Engine
