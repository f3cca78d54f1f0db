#pragma once
// An engine test with the real presentation layer on an off-screen 1280×720 surface (the
// software renderer; no display), and helpers that push SDL events the way a person would make
// them, so every test goes through the same input path as the game.

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/EngineFixture.h"
#include "engine/input/Raycaster.h"
#include "engine/render/SurfaceTarget.h"
#include "engine/render/SdlPresenter.h"
#include "engine/ui/Image.h"

namespace EngineTesting {

struct SdlEvents {
    SdlEvents() { SDL_InitSubSystem(SDL_INIT_EVENTS); }
    ~SdlEvents() {
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
};

class PresentationTest : public EngineTest {
public:
    SdlEvents sdl;
    std::unique_ptr<Engine::SurfaceTarget> target = Engine::SurfaceTarget::Create(1280, 720);
    Engine::SdlPresenter presenter{runtime, *target};

    void Frame(int count = 1) { runner.RunFrames(static_cast<std::uint64_t>(count)); }

    // A view with a solid image, placed by its centre in canvas units.
    Engine::View& Box(const std::string& name, Engine::Vec2 centre, Engine::Vec2 size, Engine::View* parent = nullptr,
                      Engine::Color color = Engine::Color::White()) {
        Engine::View& view = MakeView(name, parent);
        view.anchoredPosition = centre;
        view.sizeDelta = size;
        view.color = color;
        view.AddComponent<Engine::Image>();
        return view;
    }

    Engine::Vec2 PixelOf(Engine::Vec2 canvas) const { return presenter.mapping().ToPixels(canvas); }

    void PushMouse(Uint32 type, Engine::Vec2 canvas) {
        const Engine::Vec2 pixel = PixelOf(canvas);
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = static_cast<int>(pixel.x);
            event.motion.y = static_cast<int>(pixel.y);
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<int>(pixel.x);
            event.button.y = static_cast<int>(pixel.y);
        }
        SDL_PushEvent(&event);
    }
    void Tap(Engine::Vec2 canvas) {
        PushMouse(SDL_MOUSEMOTION, canvas);
        PushMouse(SDL_MOUSEBUTTONDOWN, canvas);
        PushMouse(SDL_MOUSEBUTTONUP, canvas);
        Frame();
    }
    static Engine::Vec2 CentreOf(const Engine::View& view) { return Engine::Raycaster::CentreOf(view); }
    void Tap(const Engine::View& view) { Tap(CentreOf(view)); }
    void Wheel(int steps) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.y = steps;
        SDL_PushEvent(&event);
    }
    void PressKey(Engine::Key key, Engine::KeyModifiers modifiers = {}) {
        Engine::SdlPresenter::PostKey(key, true, modifiers);
        Engine::SdlPresenter::PostKey(key, false, modifiers);
    }
    // Committed text, as typing or an IME delivers it. Pushed only while text input is on (a
    // field has the focus), exactly as SDL itself would.
    void Type(const std::string& text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        SDL_strlcpy(event.text.text, text.c_str(), sizeof(event.text.text));
        SDL_PushEvent(&event);
    }
    void Compose(const std::string& text, int cursor) {
        SDL_Event event{};
        event.type = SDL_TEXTEDITING;
        SDL_strlcpy(event.edit.text, text.c_str(), sizeof(event.edit.text));
        event.edit.start = cursor;
        event.edit.length = 0;
        SDL_PushEvent(&event);
    }

    // The drawn colour at a canvas point (RGBA bytes).
    SDL_Color PixelAt(Engine::Vec2 canvas) const {
        const Engine::Vec2 pixel = PixelOf(canvas);
        return PixelAtDevice(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
    SDL_Color PixelAtDevice(int x, int y) const {
        SDL_Surface* surface = target->surface();
        if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return SDL_Color{0, 0, 0, 0};
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        SDL_Color color{};
        SDL_GetRGBA(*reinterpret_cast<const Uint32*>(row + x * 4), surface->format, &color.r, &color.g, &color.b, &color.a);
        return color;
    }
};

} // namespace EngineTesting
