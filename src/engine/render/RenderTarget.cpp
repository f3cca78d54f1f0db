#include "engine/render/RenderTarget.h"

#include <SDL_image.h>

#include "platform/core/Log.h"

namespace Engine {
namespace {

void LogSdl(const char* tag, const std::string& what) { Platform::Log::Tagged(tag, what + ": " + SDL_GetError()); }

} // namespace

SDL_Surface* RenderTarget::CaptureFrame() const {
    const Vec2 size = PixelSize();
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (frame == nullptr) return nullptr;
    if (SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, frame->pixels, frame->pitch) != 0) {
        LogSdl("RenderTarget.CaptureFrame", "cannot read the frame");
        SDL_FreeSurface(frame);
        return nullptr;
    }
    return frame;
}

bool RenderTarget::SavePng(const std::filesystem::path& path) const {
    SDL_Surface* frame = CaptureFrame();
    if (frame == nullptr) return false;
    std::error_code ignored;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
    const bool saved = IMG_SavePNG(frame, path.string().c_str()) == 0;
    if (!saved) Platform::Log::Tagged("RenderTarget.SavePng", "cannot write " + path.string() + ": " + IMG_GetError());
    SDL_FreeSurface(frame);
    return saved;
}

// Off-screen.

std::unique_ptr<SurfaceTarget> SurfaceTarget::Create(int width, int height) {
    std::unique_ptr<SurfaceTarget> target(new SurfaceTarget());
    if (!target->Resize(width, height)) return nullptr;
    return target;
}

bool SurfaceTarget::Resize(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (renderer == nullptr) {
        LogSdl("SurfaceTarget", "cannot make an off-screen frame");
        SDL_FreeSurface(surface);
        return false;
    }
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    surface_ = surface;
    renderer_ = renderer;
    return true;
}

SurfaceTarget::~SurfaceTarget() {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

SDL_Surface* SurfaceTarget::CaptureFrame() const {
    return SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
}

Vec2 SurfaceTarget::PixelSize() const { return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)}; }

bool SurfaceTarget::LaunchBrowser(const std::string& url) {
    Platform::Log::Tagged("Application.OpenUrl", "headless run: not opening " + url);
    return true;
}

// Window.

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
    target->renderer_ = SDL_CreateRenderer(target->window_, -1, SDL_RENDERER_ACCELERATED);
    if (target->renderer_ == nullptr) target->renderer_ = SDL_CreateRenderer(target->window_, -1, SDL_RENDERER_SOFTWARE);
    if (target->renderer_ == nullptr) {
        LogSdl("WindowTarget", "cannot make a renderer for the window");
        return nullptr;
    }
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
