#include "engine/render/ClientHost.h"

#include <SDL.h>

#include <chrono>

#include "engine/render/Application.h"
#include "engine/render/FramePacer.h"
#include "engine/render/SurfaceTarget.h"
#include "engine/render/WindowTarget.h"
#include "platform/core/Log.h"

namespace Engine {

ClientHost::SdlSession::~SdlSession() {
    if (started) SDL_Quit();
}

std::unique_ptr<ClientHost> ClientHost::Create(const HostOptions& options) {
    std::unique_ptr<ClientHost> host(new ClientHost(options));
    // Headless runs start only SDL's events (tests push theirs), never a video driver.
    const Uint32 systems = options.headless ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    if (SDL_Init(systems) != 0) {
        Platform::Log::Tagged("ClientHost", std::string("cannot start SDL: ") + SDL_GetError());
        return nullptr;
    }
    host->sdl_.started = true;
    if (options.headless) host->target_ = SurfaceTarget::Create(options.width, options.height);
    else host->target_ = WindowTarget::Create(options.title, options.width, options.height);
    if (!host->target_) return nullptr;
    std::unique_ptr<Clock> clock;
    if (options.headless) clock = std::make_unique<SimulatedClock>();
    else clock = std::make_unique<RealClock>();
    host->runtime_ = std::make_unique<Runtime>(std::move(clock));
    host->presenter_ = std::make_unique<SdlPresenter>(*host->runtime_, *host->target_);
    host->presenter_->clearColor = options.clearColor;
    Application::ClearQuitRequest();
    return host;
}

ClientHost::~ClientHost() {
    // The presenter goes first (it detaches from the runtime), the runtime before SDL ends.
    presenter_.reset();
    runtime_.reset();
    target_.reset();
}

int ClientHost::Run() {
    int result = 0;
    if (options_.headless) {
        for (std::uint64_t i = 0; i < options_.headlessFrames && !Application::quitRequested(); ++i) runtime_->Frame();
        if (options_.screenshot && !target_->SavePng(*options_.screenshot)) result = 1;
    } else {
        RunWindowed();
    }
    runtime_->SendApplicationQuit();
    Platform::Log::Info("[ClientHost] ended after " + std::to_string(runtime_->time().frameCount) + " frames");
    return result;
}

// A hidden window draws a few frames a second, woken early by any event, since a present may not
// wait at all while nothing is shown; otherwise vsync or the pacer keeps the target rate.
void ClientHost::RunWindowed() {
    FramePacer pacer;
    while (!Application::quitRequested()) {
        const auto start = std::chrono::steady_clock::now();
        runtime_->Frame();
        if (afterFrame_) afterFrame_();
        if (target_->Hidden()) {
            SDL_WaitEventTimeout(nullptr, kHiddenFrameMilliseconds);
            pacer.Reset();
            continue;
        }
        pacer.AfterFrame(Application::targetFrameRate(), std::chrono::steady_clock::now() - start, target_->PresentsInSync());
    }
}

} // namespace Engine
