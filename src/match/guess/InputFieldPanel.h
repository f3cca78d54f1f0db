#pragma once
// The guess panel at the bottom of the match screen: the field in which the current player types
// a guess, the confirm and skip-turn buttons, a small waiting indicator and three notice boxes
// (wrong answer, time out, turn skipped). The match controller sets its status; the panel turns
// a confirm or a skip into the controller's GuessRequest (the empty guess is a pass) and refuses
// to confirm a field of white space only. The same panel serves the online and the same-device
// match; `online` holds the online-only steps.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "match/guess/GuessPanelOnlineSteps.h"

namespace Tavo::Ludara {

class BaseGameController;

class InputFieldPanel : public Engine::Component {
public:
    enum class InputStatusType { Disabled = 0, Enabled = 1, Error = 2, Timeout = 3, SkipTurn = 4 };

    static constexpr float kNoticePopSeconds = 0.25f;
    static constexpr const char* kPlaceholderWaiting = "AGUARDE SUA VEZ";
    static constexpr const char* kPlaceholderGuess = "QUAL O SEU PALPITE?";
    // Characters a guess may have: longer than any answer, short enough to show in the popups.
    static constexpr int kGuessLimit = 60;

    // Set in the template.
    Engine::Weak<Engine::View> miniWaiting;
    Engine::Weak<Engine::InputField> inputFieldGuess;
    Engine::Weak<Engine::View> errorBox;
    Engine::Weak<Engine::View> timeoutBox;
    Engine::Weak<Engine::View> skipTurnBox;
    Engine::Weak<Engine::Text> textPlaceholder;
    Engine::Weak<Engine::Button> buttonConfirm;
    Engine::Weak<Engine::Button> buttonSkipTurn;

    // Set by the online controller; empty in a same-device match.
    std::optional<GuessPanelOnlineSteps> online;

    InputStatusType inputStatusType = InputStatusType::Disabled;

    // Stores the status, empties the field, then applies the status. A value outside the
    // enumeration is applied as Disabled.
    void UpdateInputStatus(InputStatusType type);
    void UpdateInputStatus(int type);

    void EnableInputField(bool isTextEnabled);
    void DisableInputField(bool isTextEnabled);
    void EnableButtons();
    void DisableButtons();
    void ShowMiniWaiting();
    void HideMiniLoading();

    // Sends the field's text as typed; a blank field (empty or white space only) sends nothing
    // and leaves the panel as it was.
    void OnClickConfirm();
    // The field's end of editing: confirms only when Enter (main or keypad) went down this frame
    // and the field holds more than white space; leaving the field any other way sends nothing.
    void OnSubmitGuess(const std::string& guess);
    void OnClickSkipTurn();
    // The field's value changed: online, tells the server that the player is typing.
    void CheckInput();

protected:
    void Awake() override;

private:
    void SetInputField(bool editable, bool isTextEnabled);
    void SetButtons(bool tappable);
    void ShowNoticeBox(const Engine::Weak<Engine::View>& box);
    void HideNoticeBoxes();
    bool ButtonsTappable() const;
    // Sends the guess (or the pass, when empty) after locking the panel and the unopened hints.
    void SendGuess(const std::string& guess);
    BaseGameController* Controller();

    Engine::Weak<BaseGameController> controller_;
};

} // namespace Tavo::Ludara
