#include "app/popups/PopupMessage.h"

#include <string>
#include <utility>

#include "app/audio/Audio.h"
#include "app/audio/ClipNames.h"
#include "app/popups/PopupManager.h"
#include "engine/core/View.h"

namespace Tavo::Ludara {
namespace {

void Show(const Engine::Weak<Engine::Button>& button, bool shown) {
    if (Engine::Button* found = button.Get()) found->view().SetActive(shown);
}

void SetCaption(const Engine::Weak<Engine::Button>& button, std::string_view caption) {
    if (Engine::Text* text = PopupMessage::Caption(button)) text->text = std::string(caption);
}

} // namespace

void PopupMessage::Awake() {
    const std::pair<Engine::Weak<Engine::Button>*, void (PopupMessage::*)()> wiring[] = {
        {&buttonOk, &PopupMessage::OnClickOk},
        {&buttonYes, &PopupMessage::OnClickYes},
        {&buttonSpecialYes, &PopupMessage::OnClickSpecialYes},
        {&buttonNo, &PopupMessage::OnClickNo},
    };
    for (const auto& [button, onClick] : wiring) {
        if (Engine::Button* found = button->Get()) {
            found->onClick.Subscribe(Watch(), [this, onClick = onClick] { (this->*onClick)(); });
        }
    }
}

PopupMessage* PopupMessage::Open() {
    Engine::View* popup = PopupManager::instance().OpenPopup(kName);
    return popup != nullptr ? popup->GetComponent<PopupMessage>() : nullptr;
}

void PopupMessage::Configure(std::string_view title, std::string_view message, Callback onOk) {
    SetTexts(title, message);
    callbackOk = std::move(onOk);
    ShowButtons(Layout::Ok);
}

void PopupMessage::Configure(std::string_view title, std::string_view message, Callback onYes, Callback onNo) {
    SetTexts(title, message);
    callbackYes = std::move(onYes);
    callbackNo = std::move(onNo);
    ShowButtons(Layout::YesNo);
}

void PopupMessage::Configure(std::string_view title, std::string_view message, std::string_view yesText,
                             Callback onYes, std::string_view noText, Callback onNo) {
    Configure(title, message, std::move(onYes), std::move(onNo));
    SetCaption(buttonYes, yesText);
    SetCaption(buttonNo, noText);
}

void PopupMessage::ConfigureWithSpecialButton(std::string_view title, std::string_view message,
                                              std::string_view yesText, Callback onYes, std::string_view noText,
                                              Callback onNo) {
    SetTexts(title, message);
    callbackSpecialYes = std::move(onYes);
    callbackNo = std::move(onNo);
    ShowButtons(Layout::SpecialYesNo);
    SetCaption(buttonSpecialYes, yesText);
    SetCaption(buttonNo, noText);
}

void PopupMessage::OnClickOk() { Press(callbackOk); }
void PopupMessage::OnClickYes() { Press(callbackYes); }
void PopupMessage::OnClickSpecialYes() { Press(callbackSpecialYes); }
void PopupMessage::OnClickNo() { Press(callbackNo); }

Engine::Text* PopupMessage::Caption(const Engine::Weak<Engine::Button>& button) {
    const Engine::Button* found = button.Get();
    return found != nullptr ? found->view().GetComponentInChildren<Engine::Text>(true) : nullptr;
}

void PopupMessage::SetTexts(std::string_view title, std::string_view message) {
    if (Engine::Text* text = textTitle.Get()) text->text = std::string(title);
    if (Engine::Text* text = textMessage.Get()) text->text = std::string(message);
}

void PopupMessage::ShowButtons(Layout layout) {
    Show(buttonOk, layout == Layout::Ok);
    Show(buttonYes, layout == Layout::YesNo);
    Show(buttonSpecialYes, layout == Layout::SpecialYesNo);
    Show(buttonNo, layout != Layout::Ok);
}

void PopupMessage::Press(const Callback& callback) {
    Kelto::Audio::Play(ClipNames::kClick);
    // A copy runs: the callback may configure this popup again and replace itself.
    if (Callback run = callback) run();
}

} // namespace Tavo::Ludara
