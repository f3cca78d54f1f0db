#include "engine/render/WindowTarget.h"

#include "platform/core/Log.h"

namespace Engine {
namespace {

void LogSdl(const char* tag, const std::string& what) { Platform::Log::Tagged(tag, what + ": " + SDL_GetError()); }

} // namespace

std::unique_ptr<WindowTarget> WindowTarget::Create(const std::string& title, int width, int height) {
    std::unique_ptr<WindowTarget> target(new WindowTarget());
    target->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (target->window_ == nullptr) {
        LogSdl("WindowTarget", "cannot open a window");
        return nullptr;
    }
    // Pictures drawn at another size than their own (avatars, icons) are filtered, not blocky.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    target->renderer_ = SDL_CreateRenderer(target->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (target->renderer_ == nullptr) target->renderer_ = SDL_CreateRenderer(target->window_, -1, SDL_RENDERER_ACCELERATED);
    if (target->renderer_ == nullptr) target->renderer_ = SDL_CreateRenderer(target->window_, -1, SDL_RENDERER_SOFTWARE);
    if (target->renderer_ == nullptr) {
        LogSdl("WindowTarget", "cannot make a renderer for the window");
        return nullptr;
    }
    // A driver may grant a renderer without the vsync asked for; only its own word counts.
    SDL_RendererInfo info{};
    target->inSync_ = SDL_GetRendererInfo(target->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    target->SetKeepAwake(true);
    // Text input (and with it the IME's window) is on only while an input field has the focus.
    SDL_StopTextInput();
    return target;
}

WindowTarget::~WindowTarget() {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
}

Vec2 WindowTarget::PixelSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 WindowTarget::PointSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

bool WindowTarget::Hidden() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

bool WindowTarget::IsFullScreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void WindowTarget::SetFullScreen(bool fullScreen) {
    if (SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        LogSdl("Screen.SetFullScreen", "cannot change the full-screen mode");
    }
}

void WindowTarget::SetKeepAwake(bool keepAwake) {
    if (keepAwake) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

bool WindowTarget::LaunchBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        LogSdl("Application.OpenUrl", "cannot open " + url);
        return false;
    }
    return true;
}

} // namespace Engine
