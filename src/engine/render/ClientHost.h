#pragma once
// The client's loop around one runtime: SDL started, a window (or, headless, an off-screen
// surface on the software renderer, which needs no display), the presenter, and the frames.
// In a window the loop runs on the real clock at the target frame rate until the window is
// closed or Application::Quit is called; headless it runs a fixed number of frames on the
// simulated 60 Hz clock and can save the last one as PNG. Either way components get
// OnApplicationQuit at the end.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/math/Color.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SdlPresenter.h"

namespace Engine {

struct HostOptions {
    bool headless = false;
    int width = 1280;  // window or off-screen frame, in pixels
    int height = 720;
    std::uint64_t headlessFrames = 60;
    std::optional<std::filesystem::path> screenshot;  // headless: the last frame, as PNG
    std::string title = "Ludara";
    Color clearColor = Color::Black();
};

class ClientHost {
public:
    // How long a frame of a hidden window waits for an event before the next frame.
    static constexpr int kHiddenFrameMilliseconds = 100;

    // Null (logged) when SDL, the window or the off-screen frame cannot be set up.
    static std::unique_ptr<ClientHost> Create(const HostOptions& options);
    ~ClientHost();
    ClientHost(const ClientHost&) = delete;
    ClientHost& operator=(const ClientHost&) = delete;

    Runtime& runtime() { return *runtime_; }
    SdlPresenter& presenter() { return *presenter_; }

    // Runs until the end (see above); 0, or 1 when the screenshot could not be saved.
    int Run();
    // Windowed runs only: called after every frame (the automation port uses it).
    void SetAfterFrame(std::function<void()> afterFrame) { afterFrame_ = std::move(afterFrame); }

private:
    explicit ClientHost(HostOptions options) : options_(std::move(options)) {}
    void RunWindowed();

    struct SdlSession {
        ~SdlSession();
        bool started = false;
    };

    HostOptions options_;
    std::function<void()> afterFrame_;
    SdlSession sdl_;
    std::unique_ptr<RenderTarget> target_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<SdlPresenter> presenter_;
};

} // namespace Engine
