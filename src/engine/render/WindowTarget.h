#pragma once
// A resizable window on the display with an accelerated renderer presenting in step with the
// display where the driver offers it (software when no accelerated one is available): full
// screen, keeping the screen awake and the system browser go through SDL.

#include <memory>
#include <string>

#include "engine/render/RenderTarget.h"

namespace Engine {

class WindowTarget final : public RenderTarget {
public:
    // Null (logged) when no window can be opened (no display).
    static std::unique_ptr<WindowTarget> Create(const std::string& title, int width, int height);
    ~WindowTarget() override;

    SDL_Renderer* renderer() const override { return renderer_; }
    SDL_Window* window() const { return window_; }
    void Present() override { SDL_RenderPresent(renderer_); }
    bool HasDisplay() const override { return true; }

    Vec2 PixelSize() const override;
    Vec2 PointSize() const override;
    bool IsFullScreen() const override;
    void SetFullScreen(bool fullScreen) override;
    void SetKeepAwake(bool keepAwake) override;
    bool LaunchBrowser(const std::string& url) override;
    bool PresentsInSync() const override { return inSync_; }
    bool Hidden() const override;

private:
    WindowTarget() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool inSync_ = false;
};

} // namespace Engine
