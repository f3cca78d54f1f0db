#include "engine/render/SdlPresenter.h"

#include <cmath>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/render/Application.h"
#include "engine/render/Screen.h"
#include "engine/render/TreeDrawer.h"
#include "engine/ui/Text.h"
#include "engine/widgets/LayoutSystem.h"

namespace Engine {
namespace {

std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(std::lround(std::fmin(std::fmax(value, 0.0f), 1.0f) * 255)); }

// The one place where SDL's key codes meet the engine's key names. Letters run in order in both.
constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_TAB, Key::Tab},         {SDLK_RETURN, Key::Enter},         {SDLK_KP_ENTER, Key::KeypadEnter},
    {SDLK_ESCAPE, Key::Escape},   {SDLK_BACKSPACE, Key::Backspace},  {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},       {SDLK_RIGHT, Key::Right},          {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},       {SDLK_HOME, Key::Home},            {SDLK_END, Key::End},
    {SDLK_LSHIFT, Key::LeftShift}, {SDLK_RSHIFT, Key::RightShift},
};

Key FromSdl(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    for (const auto& [sdl, key] : kNamedKeys) {
        if (sdl == code) return key;
    }
    return Key::Unknown;
}

SDL_Keycode ToSdl(Key key) {
    if (key >= Key::A && key <= Key::Z) return SDLK_a + (static_cast<int>(key) - static_cast<int>(Key::A));
    for (const auto& [sdl, named] : kNamedKeys) {
        if (named == key) return sdl;
    }
    return SDLK_UNKNOWN;
}

} // namespace

SdlPresenter::SdlPresenter(Runtime& runtime, RenderTarget& target)
    : runtime_(runtime), target_(target), events_(runtime), painter_(target.renderer()) {
    runtime_.SetPresenter(this);
    Screen::SetHost(&target_);
    Application::SetHost(&target_);
    UpdateMapping();
}

SdlPresenter::~SdlPresenter() {
    runtime_.SetPresenter(nullptr);
    Screen::SetHost(nullptr);
    Application::SetHost(nullptr);
}

void SdlPresenter::UpdateMapping() {
    mapping_ = scaler.MappingFor(target_.PixelSize());
    Screen::SetScaleFactor(mapping_.scale);
    Screen::SetScaler(scaler);
    // Pointer coordinates come in window points, which differ from pixels on dense screens.
    const Vec2 points = target_.PointSize();
    const float pointsPerPixel = mapping_.pixelSize.x > 0 ? points.x / mapping_.pixelSize.x : 1;
    events_.input().SetMapping({mapping_.scale * pointsPerPixel, points});
    const Vec2 canvas = mapping_.CanvasSize();
    if (!(canvas == runtime_.canvasSize())) runtime_.SetCanvasSize(canvas);
}

void SdlPresenter::BeginFrame(Runtime& /*runtime*/) {
    UpdateMapping();
    events_.input().BeginFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) HandleEvent(event);
    events_.Process();
}

void SdlPresenter::PostKey(Key key, bool down, KeyModifiers modifiers) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = ToSdl(key);
    event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
    event.key.keysym.mod = static_cast<Uint16>((modifiers.shift ? KMOD_LSHIFT : KMOD_NONE) |
                                               (modifiers.control ? KMOD_LCTRL : KMOD_NONE));
    SDL_PushEvent(&event);
}

void SdlPresenter::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
        HandleKey(event.key);
        return;
    }
    if (events_.input().Feed(event)) return;
    switch (event.type) {
    case SDL_QUIT: Application::Quit(); break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
    case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
    default: break;
    }
}

void SdlPresenter::HandleKey(const SDL_KeyboardEvent& key) {
    const bool down = key.type == SDL_KEYDOWN;
    if (down && key.keysym.sym == SDLK_F11 && key.repeat == 0) Screen::SetFullScreen(!Screen::fullScreen());
    // Keys the engine has no name for concern no widget.
    const Key name = FromSdl(key.keysym.sym);
    if (name == Key::Unknown) return;
    if (!down) {
        events_.input().ReleaseKey(name);
        return;
    }
    const KeyModifiers modifiers{.shift = (key.keysym.mod & KMOD_SHIFT) != 0, .control = (key.keysym.mod & KMOD_CTRL) != 0};
    events_.input().PressKey(name, key.repeat != 0, modifiers);
}

void SdlPresenter::HandleWindowEvent(const SDL_WindowEvent& window) {
    switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: runtime_.SendApplicationFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: runtime_.SendApplicationFocus(false); break;
    case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED: SetPaused(false); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateMapping(); break;
    default: break;
    }
}

void SdlPresenter::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    runtime_.SendApplicationPause(paused);
}

void SdlPresenter::Draw(Runtime& runtime) {
    LayoutSystem::Rebuild(runtime);
    SDL_Renderer* renderer = target_.renderer();
    if (painter_.renderer() != renderer) painter_.SetRenderer(renderer);
    painter_.BeginFrame(mapping_, target_.SoftwareFrame());
    SDL_SetRenderDrawColor(renderer, Byte(clearColor.r), Byte(clearColor.g), Byte(clearColor.b), Byte(clearColor.a));
    SDL_RenderClear(renderer);
    TreeDrawer::Draw(runtime, painter_);
    Text::Rasterizer().EndFrame();
    painter_.EndFrame();
    if (pendingScreenshot_) {
        target_.SavePng(*pendingScreenshot_);
        pendingScreenshot_.reset();
    }
    target_.Present();
}

} // namespace Engine
