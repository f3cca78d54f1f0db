#pragma once
// Where frames go: a window on the display, or an off-screen surface (headless runs, tests and
// screenshots) drawn by SDL's software renderer, which needs no display at all.

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Screen.h"

namespace Engine {

class RenderTarget : public ScreenHost {
public:
    virtual SDL_Renderer* renderer() const = 0;
    virtual void Present() = 0;
    // A copy of the last drawn frame in RGBA, or null (logged) when it cannot be read.
    virtual SDL_Surface* CaptureFrame() const;
    bool SavePng(const std::filesystem::path& path) const;
    // Whether the pointer and keyboard come from a person (a window) or only from events pushed
    // by the program (headless).
    virtual bool HasDisplay() const = 0;
    // The size pointer coordinates are given in (window points; pixels off-screen).
    virtual Vec2 PointSize() const { return PixelSize(); }
    // The surface a software renderer draws into, when there is one.
    virtual SDL_Surface* SoftwareFrame() const { return nullptr; }
};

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

private:
    WindowTarget() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

} // namespace Engine
