#include "engine/automation/AutomatedRun.h"

#include <SDL.h>

#include <thread>

#include "engine/automation/CommandInbox.h"
#include "engine/automation/Driver.h"
#include "engine/core/Runtime.h"
#include "engine/render/Application.h"

namespace Engine::Automation {
namespace {

// No frame reads events while the driver waits for a command, so look for a quit request (the
// window closed, or SIGINT/SIGTERM, which SDL turns into one) here.
bool QuitAskedWhileIdle() {
    SDL_PumpEvents();
    return SDL_HasEvent(SDL_QUIT) == SDL_TRUE;
}

} // namespace

int RunAutomated(Runtime& runtime, SdlPresenter& presenter, CommandInbox& inbox, bool stopAtFailure) {
    Driver driver(runtime, presenter, stopAtFailure);
    while (!driver.Finished() && !Application::quitRequested()) {
        while (auto line = inbox.TryPop()) driver.Submit(std::move(line->text), std::move(line->reply));
        driver.StartQueued();
        if (driver.Finished()) break;
        if (driver.Busy()) {
            runtime.Frame();
            std::this_thread::sleep_for(kRealTimePerSimulatedFrame);
            driver.AfterFrame();
            continue;
        }
        if (inbox.ClosedAndEmpty() || QuitAskedWhileIdle()) break;
        if (auto line = inbox.WaitPop(std::chrono::milliseconds(100))) {
            driver.Submit(std::move(line->text), std::move(line->reply));
        }
    }
    runtime.SendApplicationQuit();
    return stopAtFailure && driver.failed() ? 1 : 0;
}

} // namespace Engine::Automation
