#include "engine/render/SdlPresenter.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/render/Application.h"
#include "engine/render/Screen.h"
#include "engine/render/TreeDrawer.h"
#include "engine/ui/Text.h"
#include "engine/widgets/LayoutSystem.h"

namespace Engine {
namespace {

std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(std::lround(std::fmin(std::fmax(value, 0.0f), 1.0f) * 255)); }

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

void SdlPresenter::HandleEvent(const SDL_Event& event) {
    if (events_.input().Feed(event)) {
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) {
            Screen::SetFullScreen(!Screen::fullScreen());
        }
        return;
    }
    switch (event.type) {
    case SDL_QUIT: Application::Quit(); break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
    case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
    default: break;
    }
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
