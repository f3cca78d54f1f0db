#pragma once
// An off-screen frame: an SDL surface drawn by SDL's software renderer, which needs no display.
// Headless runs, tests and screenshots draw here.

#include <memory>
#include <string>

#include "engine/render/RenderTarget.h"

namespace Engine {

class SurfaceTarget final : public RenderTarget {
public:
    // Null (logged) when the surface or its renderer cannot be made.
    static std::unique_ptr<SurfaceTarget> Create(int width, int height);
    ~SurfaceTarget() override;

    SDL_Renderer* renderer() const override { return renderer_; }
    void Present() override {}
    SDL_Surface* CaptureFrame() const override;
    bool HasDisplay() const override { return false; }
    SDL_Surface* surface() const { return surface_; }
    SDL_Surface* SoftwareFrame() const override { return surface_; }
    // Resizes the off-screen frame (what a resized window would do).
    bool Resize(int width, int height);

    Vec2 PixelSize() const override;
    bool IsFullScreen() const override { return false; }
    void SetFullScreen(bool /*fullScreen*/) override {}
    void SetKeepAwake(bool /*keepAwake*/) override {}
    // Headless runs never start a browser; the request is logged.
    bool LaunchBrowser(const std::string& url) override;

private:
    SurfaceTarget() = default;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

} // namespace Engine
