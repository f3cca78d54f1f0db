#pragma once
// Where frames go: a window on the display, or an off-screen surface (headless runs, tests and
// screenshots) drawn by SDL's software renderer, which needs no display at all.

#include <SDL.h>

#include <filesystem>

#include "engine/render/ScreenHost.h"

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
    // Present was granted waiting for the display's refresh (vsync); whether it really does,
    // only the time a frame takes can tell.
    virtual bool PresentsInSync() const { return false; }
    // Nobody can see the frames (a minimised or hidden window): no reason to draw many.
    virtual bool Hidden() const { return false; }
};

} // namespace Engine
