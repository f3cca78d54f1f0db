#pragma once
// A runtime with the waiting overlay's template, a fresh data folder, the process state of a new
// client and a canned web API on loopback that the version check points at. Frames run until a
// condition holds, with real time passing for the HTTP worker.

#include <chrono>
#include <functional>
#include <thread>

#include "app/globals/Globals.h"
#include "app/version/VersionController.h"
#include "app/waiting/WaitingOverlay.h"
#include "app/waiting/WaitingOverlayTemplate.h"
#include "engine/EngineFixture.h"
#include "net/webapi/CannedWebApi.h"
#include "platform/storage/TempDataFolder.h"
#include "support/RealTimeFrames.h"

namespace WebApiTesting {

class WebApiTest : public EngineTesting::EngineTest {
public:
    // A guard against a hang, never a timing assertion.
    static constexpr std::chrono::seconds kPatience{20};

    StorageTest::TempDataFolder data;
    CannedWebApi api;

    WebApiTest() {
        Tavo::Ludara::Globals::RestoreInitialState();
        Tavo::Ludara::VersionController::RestoreInitialState();
        Tavo::Ludara::VersionController::URL_START_WEB_API = api.BaseUrl();
        Tavo::Ludara::WaitingOverlayTemplate::Register(runtime.templates());
    }
    ~WebApiTest() override {
        Tavo::Ludara::VersionController::RestoreInitialState();
        Tavo::Ludara::Globals::RestoreInitialState();
    }

    // Runs frames until `done` holds; false when it never did.
    bool RunUntil(const std::function<bool()>& done) {
        return TestSupport::FramesUntil([this] { runner.RunFrames(1); }, done, kPatience);
    }

    static bool OverlayShown() { return Tavo::Ludara::WaitingOverlay::Shared().IsShown(); }
};

} // namespace WebApiTesting
