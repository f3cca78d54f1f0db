#pragma once
// The guess panel from its template on the real presentation layer (off-screen, simulated
// clock), with a small match controller that records what reaches it and the sound player on a
// data folder of the test's own.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/audio/Audio.h"
#include "engine/render/PresentationFixture.h"
#include "match/controller/BaseGameController.h"
#include "match/guess/InputFieldPanel.h"
#include "match/guess/InputFieldPanelTemplate.h"
#include "match/hints/HintsPanel.h"
#include "match/hints/HintsPanelTemplate.h"
#include "platform/core/DataFolder.h"
#include "support/ScratchFolder.h"

namespace GuessTesting {

using Tavo::Ludara::InputFieldPanel;
using Status = InputFieldPanel::InputStatusType;

// A two-player match whose card has its first three hints opened.
class OpenedHintsState : public Tavo::Ludara::BaseGameState {
public:
    static constexpr int kOpened = 3;
    OpenedHintsState() {
        players.push_back(std::make_shared<Tavo::Ludara::Player>(0, "ANA", Tavo::Ludara::Player::Colors[0]));
        players.push_back(std::make_shared<Tavo::Ludara::Player>(1, "BIA", Tavo::Ludara::Player::Colors[1]));
        thisPlayer = players[0];
        NextTurn(0);
        for (int id = 0; id < kOpened; ++id) {
            hints[static_cast<std::size_t>(id)] = Tavo::Ludara::Hint(static_cast<std::uint8_t>(id), "dica", Tavo::Ludara::HintType::Normal);
        }
    }
};

// Records every guess the panel hands over, in order.
class RecordingController : public Tavo::Ludara::BaseGameController {
public:
    std::vector<std::string> guesses;
    void GuessRequest(const std::string& guess) override { guesses.push_back(guess); }
};

class GuessPanelTest : public EngineTesting::PresentationTest {
public:
    TestSupport::ScratchFolder data;
    RecordingController* controller = nullptr;
    InputFieldPanel* panel = nullptr;

    GuessPanelTest() {
        Platform::DataFolder::Set(data.Path());
        controller = &MakeView("GameController").AddComponent<RecordingController>();
        controller->gameState = std::make_shared<OpenedHintsState>();
        Tavo::Ludara::HintsPanelTemplate::Register(runtime);
        Engine::View* hints = runtime.templates().Create(Tavo::Ludara::HintsPanelTemplate::kNameLocal);
        hints->anchoredPosition = {0, 250};
        controller->hintsPanel = hints->GetComponent<Tavo::Ludara::HintsPanel>();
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
    void Press(Engine::Key key) {
        PressKey(key);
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
