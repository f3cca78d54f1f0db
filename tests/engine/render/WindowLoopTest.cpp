// The windowed loop on SDL's dummy video driver (a real window and renderer, no display): frames
// at the target rate while the window is shown, a few a second and no busy core while hidden.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>

#include "engine/render/Application.h"
#include "engine/render/ClientHost.h"
#include "engine/render/WindowTarget.h"

namespace {

using namespace std::chrono_literals;

// How long `frames` frames of a windowed run take; the window is hidden first when asked.
std::chrono::steady_clock::duration RunFrames(int frames, bool hidden) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    Engine::HostOptions options;
    options.headless = false;
    auto host = Engine::ClientHost::Create(options);
    if (!host) {
        ADD_FAILURE() << "no window on the dummy video driver";
        return {};
    }
    auto* window = dynamic_cast<Engine::WindowTarget*>(&host->presenter().target());
    if (hidden && window != nullptr) SDL_HideWindow(window->window());
    int done = 0;
    host->SetAfterFrame([&done, frames] {
        if (++done == frames) Engine::Application::Quit();
    });
    const auto start = std::chrono::steady_clock::now();
    host->Run();
    return std::chrono::steady_clock::now() - start;
}

TEST(WindowLoop, AShownWindowRunsAtTheTargetRate) {
    // The dummy renderer presents at once: the pacer, not the present, holds each frame.
    EXPECT_GE(RunFrames(31, false), 30 * 16ms);
}

TEST(WindowLoop, AHiddenWindowWaitsInsteadOfSpinning) {
    const auto elapsed = RunFrames(6, true);
    EXPECT_GE(elapsed, 5 * std::chrono::milliseconds(Engine::ClientHost::kHiddenFrameMilliseconds) * 9 / 10);
}

} // namespace
