#pragma once
// The general message box, opened as "PopupMessage": a title, a text and one of three button
// layouts (Ok; Yes and No; Special-Yes and No). A button plays the click and calls its callback;
// the popup never closes by itself, the callback decides (as a rule with ClosePopup(false)).

#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"

namespace Tavo::Ludara {

class PopupMessage : public Engine::Component {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kName = "PopupMessage";

    // Set in the template; every button starts hidden.
    Engine::Weak<Engine::Text> textTitle;
    Engine::Weak<Engine::Text> textMessage;
    Engine::Weak<Engine::Button> buttonYes;
    Engine::Weak<Engine::Button> buttonSpecialYes;
    Engine::Weak<Engine::Button> buttonNo;
    Engine::Weak<Engine::Button> buttonOk;

    // An empty callback makes its button only click.
    Callback callbackOk;
    Callback callbackYes;
    Callback callbackSpecialYes;
    Callback callbackNo;

    // Opens "PopupMessage" through the popup manager; null when it cannot be opened.
    static PopupMessage* Open();

    // Each shows only its own buttons. The two-button forms with texts also set the captions.
    void Configure(std::string_view title, std::string_view message, Callback onOk);
    void Configure(std::string_view title, std::string_view message, Callback onYes, Callback onNo);
    void Configure(std::string_view title, std::string_view message, std::string_view yesText, Callback onYes,
                   std::string_view noText, Callback onNo);
    // As the form above with the special Yes button in place of Yes; `onYes` is its callback.
    void ConfigureWithSpecialButton(std::string_view title, std::string_view message, std::string_view yesText,
                                    Callback onYes, std::string_view noText, Callback onNo);

    void OnClickOk();
    void OnClickYes();
    void OnClickSpecialYes();
    void OnClickNo();

    // The caption of one of the buttons (its text child), or null.
    static Engine::Text* Caption(const Engine::Weak<Engine::Button>& button);

protected:
    void Awake() override;

private:
    enum class Layout { Ok, YesNo, SpecialYesNo };
    void SetTexts(std::string_view title, std::string_view message);
    void ShowButtons(Layout layout);
    void Press(const Callback& callback);
};

} // namespace Tavo::Ludara
