#pragma once
// The online player's entrance: one of eight panels at a time (the login form with its
// keep-connected toggle, the sign-up form, the password reset, the error and message panels and
// the nickname form for a first social login), talking to the web API through ServerManager.
// On start it shows the waiting overlay, runs the version check when the settings are not loaded
// (a failure goes back to the mode choice, which then shows the error), logs in with a token
// from the launch address when it carries one, and fills the login form when keep-connected was
// on. A successful login fills the process state, reports the login to analytics and runs
// LoginFinishedCallback (by default the change to "MainMenu"); the deck list embeds the panel
// with its own. Main thread.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "account/records/UsuarioTavoLogin.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace Engine {
class Button;
class InputField;
class Text;
class Toggle;
} // namespace Engine

namespace Tavo::Ludara {

class LoginPanel : public Engine::Component {
public:
    enum class PanelType { Login = 0, Signup, ForgetPassword, InvalidUser, InvalidEmail, UsedNickname, Message, InsertNickname };
    static constexpr std::size_t kPanelCount = 8;

    static constexpr const char* LOGIN_ERROR_MESSAGE =
        "ESTAMOS COM DIFICULDADE EM CONECTAR SEU JOGO COM O SERVER.\n\nPOR FAVOR, TENTE NOVAMENTE MAIS TARDE.";
    // The messages that end in the support address get it from the settings.
    static std::string FACEBOOK_INSTRUCTION_MESSAGE();
    static constexpr const char* SIGNUP_NOT_ACTIVE_MESSAGE =
        "VOCÊ AINDA NÃO ATIVOU SEU CADASTRO. PARA ATIVÁ-LO, SIGA AS INSTRUÇÕES QUE ENVIAMOS PARA\nXXXxxxXXXxxxXXX";
    static std::string SIGNUP_NOT_FINISHED_MESSAGE();
    static std::string CHANGE_PASSWORD_MESSAGE();

    // The stored keep-connected state: preferences, and the password in the credential store.
    static constexpr const char* kKeepConnectedKey = "keepConnected";
    static constexpr const char* kUsernameKey = "username";
    static constexpr const char* kPasswordKey = "password";
    // Taps on the developer aid before it starts filling in test accounts.
    static constexpr int kDevAidIdleTaps = 3;

    // Set in the template: the panels in PanelType order, the fields and their error boxes.
    std::array<Engine::Weak<Engine::View>, kPanelCount> panels;
    Engine::Weak<Engine::InputField> inputLoginNickname, inputLoginPassword, inputSignupNickname, inputSignupEmail,
        inputSignupPassword, inputSignupPassword2, inputForgetPasswordEmail, inputInsertNickname;
    Engine::Weak<Engine::View> errorBoxLoginNickname, errorBoxLoginPassword, errorBoxSignupNickname, errorBoxSignupEmail,
        errorBoxSignupPassword, errorBoxSignupPassword2, errorBoxForgetPasswordEmail, errorBoxInsertNickname;
    Engine::Weak<Engine::Button> buttonTabLogin, buttonTabSignup;
    Engine::Weak<Engine::Text> textTabLogin, textTabSignup;
    Engine::Weak<Engine::View> tabs;
    Engine::Weak<Engine::Text> textMessage;
    // The used-nickname panel shows the server's message too.
    Engine::Weak<Engine::Text> textUsedNickname;
    Engine::Weak<Engine::Toggle> keepConnectedToggle;

    std::function<void()> LoginFinishedCallback;

    LoginPanel();

    PanelType panelType() const { return panelType_; }
    void SetPanelType(PanelType type);

    void OnClickTabLogin();
    void OnClickTabSignup();
    void OnClickEnter();
    void OnClickSign();
    void OnClickForgetPassword();
    void OnClickConfirm();
    void OnClickFacebook();
    void OnClickFacebook2() { OnClickFacebook(); }
    void OnClickConfirmNickname();
    // The four ways back to the login form.
    void OnClickBackForgetPassword() { SetPanelType(PanelType::Login); }
    void OnClickBackInvalidUser() { SetPanelType(PanelType::Login); }
    void OnClickBackChangedPassword() { SetPanelType(PanelType::Login); }
    void OnClickBackFacebook() { SetPanelType(PanelType::Login); }
    void OnClickBackInvalidEmail();
    void OnClickBackUsedNickname();
    void OnClickBack();
    void OnClickDevTestAccount();

    // The token login from the launch address; hides the overlay when there is none.
    void CheckToken();

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Routine Begin();
    void SelectTab(PanelType form);
    void FillKeptLogin();
    // A field that fails its check plays "InputFieldError" and shows its error box.
    static void Mark(const Engine::Weak<Engine::InputField>& field, const Engine::Weak<Engine::View>& box);
    void ShowMessage(std::string text);
    void HandleLoginAnswer(const std::optional<std::string>& text, bool passwordLogin);
    void HandleSignUpAnswer(const std::optional<std::string>& text, const std::string& email);
    void HandleResetAnswer(const std::optional<std::string>& text, const std::string& email);
    void HandleFacebookAnswer(const std::optional<std::string>& text);
    void HandleFacebookSignUpAnswer(const std::optional<std::string>& text);
    void ShowRefusal(const std::string& message, bool anyLetterCase);
    void StoreKeepConnected();
    void Finish(const Usuario::UsuarioTavoLogin& answer);

    PanelType panelType_ = PanelType::Login;
    int devAidTaps_ = 0;
};

} // namespace Tavo::Ludara
