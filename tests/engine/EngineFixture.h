#pragma once
// A runtime on the simulated 60 Hz clock and a runner to step it: the setting of every engine test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/FrameRunner.h"
#include "engine/core/Runtime.h"
#include "platform/core/Log.h"

namespace EngineTesting {

class EngineTest : public ::testing::Test {
public:
    static constexpr double kStep = 1.0 / 60.0;

    // Declared before the runtime so that it outlives the components that write to it.
    std::vector<std::string> log;
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    Engine::Runtime runtime{std::make_unique<Engine::SimulatedClock>(kStep)};
    Engine::FrameRunner runner{runtime};

    Engine::View& MakeView(const std::string& name, Engine::View* parent = nullptr) {
        return runtime.CreateView(name, parent);
    }
};

// Writes "<id>:<callback>" for every lifecycle callback it receives.
class Recorder : public Engine::Component {
public:
    Recorder(std::vector<std::string>& log, std::string id) : log_(log), id_(std::move(id)) {}
    int updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { ++updates; Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Note(focus ? "Focus" : "Blur"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* what) { log_.push_back(id_ + ":" + what); }
    std::vector<std::string>& log_;
    std::string id_;
};

// A component with no behaviour, to own routines and tweens in tests.
class Owner : public Engine::Component {};

} // namespace EngineTesting
