#pragma once
// The guess panel from its template on the real presentation layer (off-screen, simulated
// clock), with a small match controller that records what reaches it and the sound player on a
// data folder of the test's own.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/audio/Audio.h"
#include "engine/audio/WavBytes.h"
#include "engine/render/PresentationFixture.h"
#include "match/controller/BaseGameController.h"
#include "match/guess/InputFieldPanel.h"
#include "match/guess/InputFieldPanelTemplate.h"
#include "platform/core/DataFolder.h"

namespace GuessTesting {

using Tavo::Ludara::InputFieldPanel;
using Status = InputFieldPanel::InputStatusType;

// Records every guess the panel hands over, in order.
class RecordingController : public Tavo::Ludara::BaseGameController {
public:
    std::vector<std::string> guesses;
    void GuessRequest(std::string guess) override { guesses.push_back(std::move(guess)); }
};

class GuessPanelTest : public EngineTesting::PresentationTest {
public:
    AudioTesting::TempFolder data{"guess-panel"};
    RecordingController* controller = nullptr;
    InputFieldPanel* panel = nullptr;

    GuessPanelTest() {
        Platform::DataFolder::Set(data.path());
        controller = &MakeView("GameController").AddComponent<RecordingController>();
        Tavo::Ludara::InputFieldPanelTemplate::Register(runtime.templates());
        Engine::View* root = runtime.templates().Create(Tavo::Ludara::InputFieldPanelTemplate::kName);
        root->anchoredPosition = {0, -200};
        panel = root->GetComponent<InputFieldPanel>();
        Frame();
    }
    ~GuessPanelTest() override { Platform::DataFolder::Set(Platform::DataFolder::Default()); }

    Engine::InputField& Field() const { return *panel->inputFieldGuess.Get(); }
    Engine::View& FieldView() const { return panel->inputFieldGuess->view(); }

    // Taps the field and types, as a player would.
    void TypeGuess(const std::string& text) {
        Tap(FieldView());
        Type(text);
        Frame();
    }
    void Press(SDL_Keycode key) {
        Key(key);
        Frame();
    }

    static int PlayingClips(const std::string& name) {
        const auto pool = Kelto::Audio::sfxAudioSources();
        return static_cast<int>(std::count_if(pool.begin(), pool.end(), [&](Engine::AudioSource* source) {
            return source->isPlaying() && source->clip() != nullptr && source->clip()->name() == name;
        }));
    }
};

} // namespace GuessTesting
