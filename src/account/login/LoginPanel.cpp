/*
 * Drives the login screen as a set of panels of which one is shown at a time. Start makes sure the
 * version data is present, tries login tokens from the launch address and fills in a kept login.
 * Button handlers check their fields, send a request through ServerManager and leave the rest to a
 * Handle method, which picks the next panel or finishes the login. Answers can arrive after the
 * screen is gone, so the request callbacks test a watch before touching the panel.
 */
#include "account/login/LoginPanel.h"

#include <utility>

#include "account/login/FacebookManager.h"
#include "account/login/InputFieldError.h"
#include "account/records/UsuarioResetPassword.h"
#include "account/rules/LoginRules.h"
#include "app/analytics/AnalyticsManager.h"
#include "app/audio/Audio.h"
#include "app/globals/Globals.h"
#include "app/globals/LaunchAddress.h"
#include "app/globals/Tavo.h"
#include "app/scenes/SceneManager.h"
#include "app/scenes/SceneNames.h"
#include "app/settings/ClientSettings.h"
#include "app/version/VersionController.h"
#include "app/waiting/WaitingOverlay.h"
#include "engine/core/View.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Toggle.h"
#include "net/webapi/ServerManager.h"
#include "platform/core/Log.h"
#include "platform/json/JsonMapping.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/Preferences.h"
#include "platform/text/TextNormalizer.h"
#include "ui/Palette.h"

namespace Tavo::Ludara {
namespace {

using Platform::Preferences;
using Login = Usuario::UsuarioTavoLogin;

const char* kSpamAdvice =
    "\n\nSE VOCÊ NÃO RECEBÊ-LO APÓS ALGUNS MINUTOS, VERIFIQUE SUA CAIXA DE SPAM OU FAÇA UMA BUSCA PELO REMETENTE\n";

// A field that is not there reads as empty text, so the checks treat it like one left blank.
std::string Field(const Engine::Weak<Engine::InputField>& field) { return field ? field->text() : std::string(); }

void SetActive(const Engine::Weak<Engine::View>& view, bool active) {
    if (Engine::View* target = view.Get()) target->SetActive(active);
}

// An answer read as `Record`; none (logged) when it is not one.
template <class Record>
std::optional<Record> Read(const std::string& text) {
    Platform::Json::ReadResult<Record> read = Platform::Json::FromJson<Record>(text);
    if (!read) {
        Platform::Log::ScreenError("LoginPanel", "the answer could not be read: " + read.Error());
        return std::nullopt;
    }
    return std::move(read).Value();
}

// Answers may come without a Jogador; the message is then built with an empty address.
std::string JogadorEmail(const Login& answer) { return answer.Jogador ? answer.Jogador->Email : std::string(); }

void SaveStore() {
    // A failed save is logged and swallowed because it happens in the middle of a successful
    // login, which must still reach Finish.
    try {
        Preferences::Save();
    } catch (const std::system_error& error) {
        Platform::Log::ScreenError("LoginPanel", std::string("keep-connected kept for this run only: ") + error.what());
    }
}

} // namespace

// Built on each call, not held as a constant, because the support address comes from the current
// client settings.
std::string LoginPanel::FACEBOOK_INSTRUCTION_MESSAGE() {
    return std::string("IDENTIFICAMOS QUE VOCÊ JÁ JOGOU COM UMA CONTA FACEBOOK. VOCÊ RECEBERÁ NO E-MAIL \nXXXxxxXXXxxxXXX\nAS "
                       "INSTRUÇÕES PARA CRIAR SEU CADASTRO RAVAVIZAR E VINCULAR AS CONTAS.") +
           kSpamAdvice + ClientSettings::Current().supportEmail;
}

std::string LoginPanel::SIGNUP_NOT_FINISHED_MESSAGE() {
    return std::string("PARA CONCLUIR O SEU CADASTRO, VOCÊ PRECISA ATIVÁ-LO ATRAVÉS DO E-MAIL QUE ENVIAMOS PARA\nXXXxxxXXXxxxXXX") +
           kSpamAdvice + ClientSettings::Current().supportEmail;
}

std::string LoginPanel::CHANGE_PASSWORD_MESSAGE() {
    return std::string("UM E-MAIL COM O PROCEDIMENTO PARA A ALTERAÇÃO DE SENHA FOI ENVIADO PARA\nXXXxxxXXXxxxXXX") + kSpamAdvice +
           ClientSettings::Current().supportEmail + "\n\n";
}

// Sets the default way out of the screen. The callback can be replaced, or emptied, in which case
// Finish leaves the screen where it is.
LoginPanel::LoginPanel() {
    LoginFinishedCallback = [] { SceneManager::instance().ChangeScene(SceneNames::kMainMenu, true); };
}

// Hides every panel before showing the chosen one, so no two stay visible together. A value
// outside the panel range falls back to Login, which keeps the array index below valid.
void LoginPanel::SetPanelType(PanelType type) {
    const auto index = static_cast<std::size_t>(type);
    panelType_ = index < kPanelCount ? type : PanelType::Login;
    for (const auto& panel : panels) SetActive(panel, false);
    SetActive(panels[static_cast<std::size_t>(panelType_)], true);
    SetActive(tabs, panelType_ == PanelType::Login || panelType_ == PanelType::Signup);
    // The nickname panel has a text of its own, copied from textMessage at this moment, so callers
    // must set textMessage before switching.
    if (panelType_ == PanelType::UsedNickname && textUsedNickname && textMessage) textUsedNickname->text = textMessage->text;
}

void LoginPanel::Start() { StartRoutine(Begin()); }

// Runs as a routine because the version download is awaited. The waiting animation raised here
// stays up through the download and is taken down either on failure or by CheckToken, so every new
// path through this method has to end it too.
Engine::Routine LoginPanel::Begin() {
    SetPanelType(PanelType::Login);
    if (::Tavo::Tavo::Init(&view())) VersionController::URL_START_WEB_API = ::Tavo::Tavo::Properties()->VERSION_CONTROLLER_URL;
    ServerManager& server = ServerManager::instance();
    server.ShowWaitingAnim("");
    // Version data from an earlier visit is reused, which skips the download.
    if (!VersionController::versionConfig) {
        bool loaded = false;
        // The callback writes to a local by reference; that works because the routine's frame
        // stays alive while it is suspended here.
        co_await VersionController::DownloadConnectionStrings([&loaded](bool ok) { loaded = ok; });
        if (!loaded) {
            server.HideWaitingAnim();
            // The flag is set before the scene change so that it is already in place when the next
            // scene starts.
            Globals::triedToGetVersionController = true;
            SceneManager::instance().ChangeScene(SceneNames::kChooseMode, true);
            co_return;
        }
    }
    CheckToken();
    FillKeptLogin();
}

// Sends one login request for each token found in the launch address. With no tokens there is no
// answer to wait for, so the animation from Begin is hidden at once.
void LoginPanel::CheckToken() {
    const std::vector<std::string> tokens = LoginRules::LaunchTokens(LaunchAddress::url);
    for (const std::string& token : tokens) {
        ServerManager::instance().DoLoginToken(token, [this, watch = Watch()](std::optional<std::string> text) {
            // Hidden before the watch is tested, since the animation belongs to the server manager
            // and would otherwise stay up if this panel had gone.
            ServerManager::instance().HideWaitingAnim();
            // False marks a login without typed credentials, so the kept nickname and password are
            // not overwritten from the input fields.
            if (watch.Alive()) HandleLoginAnswer(text, false);
        });
    }
    if (tokens.empty()) ServerManager::instance().HideWaitingAnim();
}

void LoginPanel::FillKeptLogin() {
    // A missing key reads as 0, so nothing is filled in until a login has been stored with the
    // toggle on.
    if (Preferences::GetInt(kKeepConnectedKey, 0) != 1) return;
    if (inputLoginNickname) inputLoginNickname->SetText(Preferences::GetString(kUsernameKey));
    // The password lives in the credential store, apart from the nickname in the preferences. If
    // it cannot be loaded the field is left empty for the player to type; nothing is submitted
    // from here.
    if (inputLoginPassword) inputLoginPassword->SetText(Platform::CredentialStore::Load(kPasswordKey).value_or(""));
    if (keepConnectedToggle) keepConnectedToggle->SetIsOn(true);
}

void LoginPanel::Update() {
    // The overlay stops taps while a request runs; Enter must not send a second one either.
    if (!Engine::Input::EnterDown() || WaitingOverlay::Shared().IsShown()) return;
    switch (panelType_) {
    case PanelType::Login: return OnClickEnter();
    case PanelType::Signup: return OnClickSign();
    case PanelType::ForgetPassword: return OnClickConfirm();
    case PanelType::InsertNickname: return OnClickConfirmNickname();
    // Panels without a form of their own, such as a message or a refusal, treat Enter as a return
    // to the login form.
    default: return SetPanelType(PanelType::Login);
    }
}

// Field and box are independent: a field without the animation still gets its box, and an empty
// box reference gives a shake alone, which OnClickSign relies on.
void LoginPanel::Mark(const Engine::Weak<Engine::InputField>& field, const Engine::Weak<Engine::View>& box) {
    if (field) {
        if (auto* animation = field->GetComponent<InputFieldError>()) animation->Play();
    }
    SetActive(box, true);
}

void LoginPanel::ShowMessage(std::string text) {
    if (textMessage) textMessage->text = std::move(text);
    SetPanelType(PanelType::Message);
}

void LoginPanel::OnClickTabLogin() { SelectTab(PanelType::Login); }

void LoginPanel::OnClickTabSignup() { SelectTab(PanelType::Signup); }

// Switches the tab buttons and the form together. Calling SetPanelType directly changes the form
// but leaves the tab colours and taps as they were.
void LoginPanel::SelectTab(PanelType form) {
    const bool signup = form == PanelType::Signup;
    // The tab that is on takes no taps and reads white; the other one is orange.
    if (buttonTabLogin) buttonTabLogin->interactable = signup;
    if (buttonTabSignup) buttonTabSignup->interactable = !signup;
    if (textTabLogin) textTabLogin->view().color = signup ? Palette::kOrange : Palette::kWhite;
    if (textTabSignup) textTabSignup->view().color = signup ? Palette::kWhite : Palette::kOrange;
    SetPanelType(form);
}

void LoginPanel::OnClickEnter() {
    // The nickname result is remembered instead of returning at once, so one press marks both
    // fields when both are wrong. The error boxes are cleared only after both pass.
    const bool nicknameMissing = Field(inputLoginNickname).empty();
    if (nicknameMissing) Mark(inputLoginNickname, errorBoxLoginNickname);
    if (!LoginRules::IsValidPassword(Field(inputLoginPassword))) {
        Mark(inputLoginPassword, errorBoxLoginPassword);
        return;
    }
    if (nicknameMissing) return;
    SetActive(errorBoxLoginNickname, false);
    SetActive(errorBoxLoginPassword, false);
    ServerManager::instance().DoLogin(Field(inputLoginNickname), Field(inputLoginPassword),
                                      [this, watch = Watch()](std::optional<std::string> text) {
                                          if (watch.Alive()) HandleLoginAnswer(text, true);
                                      });
}

// Sorts a login answer from worst to best: no usable answer, refused, accepted but blocked by an
// account state, then complete. Token logins and typed logins share it, and passwordLogin tells
// them apart.
void LoginPanel::HandleLoginAnswer(const std::optional<std::string>& text, bool passwordLogin) {
    if (!text || text->empty()) return ShowMessage(LOGIN_ERROR_MESSAGE);
    const std::optional<Login> answer = Read<Login>(*text);
    if (!answer) return ShowMessage(LOGIN_ERROR_MESSAGE);
    if (!answer->Sucesso) return SetPanelType(PanelType::InvalidUser);
    // The Facebook case is tested first, so an account with both flags set gets the linking
    // instructions and not the activation notice.
    if (answer->ContaFacebook) return ShowMessage(LoginRules::WithEmail(FACEBOOK_INSTRUCTION_MESSAGE(), JogadorEmail(*answer)));
    if (answer->AtivacaoPendente) return ShowMessage(LoginRules::WithEmail(SIGNUP_NOT_ACTIVE_MESSAGE, JogadorEmail(*answer)));
    // Must come before Finish, whose callback may leave the scene that holds the input fields read
    // here.
    if (passwordLogin) StoreKeepConnected();
    Finish(*answer);
}

// Makes the stored data match the toggle. With it off, or absent, an earlier nickname and password
// are deleted as well, so unticking the box once is enough to forget them.
void LoginPanel::StoreKeepConnected() {
    if (keepConnectedToggle && keepConnectedToggle->isOn()) {
        Preferences::SetInt(kKeepConnectedKey, 1);
        Preferences::SetString(kUsernameKey, Field(inputLoginNickname));
        Platform::CredentialStore::Store(kPasswordKey, Field(inputLoginPassword));
    } else {
        Preferences::SetInt(kKeepConnectedKey, 0);
        Preferences::DeleteKey(kUsernameKey);
        Platform::CredentialStore::Remove(kPasswordKey);
    }
    SaveStore();
}

void LoginPanel::Finish(const Login& answer) {
    // The answer is put into Globals before the callback runs, so whatever the callback opens can
    // already read it.
    Globals::SetConfigData(answer);
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    // An answer without UserData still finishes the login; analytics then receives an empty
    // nickname and the id 0.
    analytics.CheckUserDev(answer.UserData ? answer.UserData->Apelido : std::string());
    analytics.Login(answer.UserData ? answer.UserData->IdRavaVizar : 0);
    if (LoginFinishedCallback) LoginFinishedCallback();
}

// Checks all four fields before giving up, so the player sees every problem from one press. The
// marked flag carries the result past the comparison of the two passwords.
void LoginPanel::OnClickSign() {
    bool marked = false;
    if (Field(inputSignupNickname).empty()) {
        Mark(inputSignupNickname, errorBoxSignupNickname);
        marked = true;
    }
    if (!LoginRules::IsValidEmail(Field(inputSignupEmail))) {
        Mark(inputSignupEmail, errorBoxSignupEmail);
        marked = true;
    }
    if (!LoginRules::IsValidPassword(Field(inputSignupPassword))) {
        Mark(inputSignupPassword, errorBoxSignupPassword);
        marked = true;
    }
    if (!LoginRules::IsValidPassword(Field(inputSignupPassword2))) {
        Mark(inputSignupPassword2, errorBoxSignupPassword2);
        marked = true;
    }
    // Both password fields shake but one box explains the mismatch, hence the empty box in the
    // first call. Two equal but invalid passwords get past this test and are stopped by marked.
    if (Field(inputSignupPassword) != Field(inputSignupPassword2)) {
        Mark(inputSignupPassword, {});
        Mark(inputSignupPassword2, errorBoxSignupPassword2);
        return;
    }
    if (marked) return;
    for (const auto* box : {&errorBoxSignupNickname, &errorBoxSignupEmail, &errorBoxSignupPassword, &errorBoxSignupPassword2}) {
        SetActive(*box, false);
    }
    // The address is copied for the callback, so the closing message names the one that was sent
    // even if the field is edited meanwhile.
    const std::string email = Field(inputSignupEmail);
    ServerManager::instance().DoCadastro(Field(inputSignupNickname), email, Field(inputSignupPassword),
                                         [this, watch = Watch(), email](std::optional<std::string> text) {
                                             if (watch.Alive()) HandleSignUpAnswer(text, email);
                                         });
}

// A successful sign-up does not log the player in; it ends on a message asking for activation by
// e-mail, so Finish is not called here.
void LoginPanel::HandleSignUpAnswer(const std::optional<std::string>& text, const std::string& email) {
    if (!text || text->empty()) return ShowMessage(LOGIN_ERROR_MESSAGE);
    const std::optional<Login> answer = Read<Login>(*text);
    if (!answer) return ShowMessage(LOGIN_ERROR_MESSAGE);
    if (!answer->Sucesso) return ShowRefusal(answer->Mensagem, true);
    if (answer->ContaFacebook) return ShowMessage(LoginRules::WithEmail(FACEBOOK_INSTRUCTION_MESSAGE(), email));
    ShowMessage(LoginRules::WithEmail(SIGNUP_NOT_FINISHED_MESSAGE(), email));
}

// Shows the server's reason in capitals. The text is stored first because the nickname panel
// copies it during the switch, and the nickname test runs on the original message, so its letter
// case still counts when anyLetterCase is false.
void LoginPanel::ShowRefusal(const std::string& message, bool anyLetterCase) {
    if (textMessage) textMessage->text = Platform::Text::TextNormalizer::ToUpper(message);
    SetPanelType(LoginRules::MentionsNickname(message, anyLetterCase) ? PanelType::UsedNickname : PanelType::Message);
}

void LoginPanel::OnClickForgetPassword() { SetPanelType(PanelType::ForgetPassword); }

void LoginPanel::OnClickConfirm() {
    const std::string email = Field(inputForgetPasswordEmail);
    if (!LoginRules::IsValidEmail(email)) return Mark(inputForgetPasswordEmail, errorBoxForgetPasswordEmail);
    SetActive(errorBoxForgetPasswordEmail, false);
    ServerManager::instance().DoResetPassword(email, [this, watch = Watch(), email](std::optional<std::string> text) {
        if (watch.Alive()) HandleResetAnswer(text, email);
    });
}

// Here a refusal leads to the invalid e-mail panel, whose back button returns to this form for
// another address.
void LoginPanel::HandleResetAnswer(const std::optional<std::string>& text, const std::string& email) {
    if (!text || text->empty()) return ShowMessage(LOGIN_ERROR_MESSAGE);
    const std::optional<Usuario::UsuarioResetPassword> answer = Read<Usuario::UsuarioResetPassword>(*text);
    if (!answer) return ShowMessage(LOGIN_ERROR_MESSAGE);
    if (!answer->Sucesso) return SetPanelType(PanelType::InvalidEmail);
    ShowMessage(LoginRules::WithEmail(CHANGE_PASSWORD_MESSAGE(), email));
}

// Works in two stages: the provider yields an access token, then the server is asked to log in
// with it. Both stages are asynchronous, so the watch is passed on and tested again in the second.
void LoginPanel::OnClickFacebook() {
    FacebookManager::instance().DoFBLogin(
        [this, watch = Watch()](std::optional<std::string> token) {
            if (!watch.Alive()) return;
            if (!token) return SetPanelType(PanelType::InvalidUser);
            // Kept in Globals because OnClickConfirmNickname needs the same token later, if the
            // server refuses this login and a nickname has to be chosen.
            Globals::playerTokenFacebook = *token;
            ServerManager::instance().DoLoginFB(*token, [this, watch](std::optional<std::string> text) {
                if (watch.Alive()) HandleFacebookAnswer(text);
            });
        },
        [this, watch = Watch()](std::optional<std::string> error) {
            // A missing or empty error text, as after a login that ended without a reason, is
            // replaced by the general login error.
            if (watch.Alive()) ShowMessage(error && !error->empty() ? *error : LOGIN_ERROR_MESSAGE);
        });
}

void LoginPanel::HandleFacebookAnswer(const std::optional<std::string>& text) {
    if (!text || text->empty()) return ShowMessage(LOGIN_ERROR_MESSAGE);
    const std::optional<Login> answer = Read<Login>(*text);
    if (!answer) return ShowMessage(LOGIN_ERROR_MESSAGE);
    // A refusal is not shown as an error here: it opens the nickname form, from which
    // OnClickConfirmNickname tries to create the account.
    if (!answer->Sucesso) return SetPanelType(PanelType::InsertNickname);
    Finish(*answer);
}

// Relies on the token left by OnClickFacebook; the nickname is the one thing the player adds.
void LoginPanel::OnClickConfirmNickname() {
    if (Field(inputInsertNickname).empty()) return Mark(inputInsertNickname, errorBoxInsertNickname);
    ServerManager::instance().DoCadastroFB(Field(inputInsertNickname), Globals::playerTokenFacebook,
                                           [this, watch = Watch()](std::optional<std::string> text) {
                                               if (watch.Alive()) HandleFacebookSignUpAnswer(text);
                                           });
}

void LoginPanel::HandleFacebookSignUpAnswer(const std::optional<std::string>& text) {
    if (!text || text->empty()) return ShowMessage(LOGIN_ERROR_MESSAGE);
    const std::optional<Login> answer = Read<Login>(*text);
    if (!answer) return ShowMessage(LOGIN_ERROR_MESSAGE);
    if (!answer->Sucesso) return ShowRefusal(answer->Mensagem, false);
    // Unlike the e-mail sign-up, a successful Facebook sign-up completes the login straight away.
    Finish(*answer);
}

void LoginPanel::OnClickBackInvalidEmail() { SetPanelType(PanelType::ForgetPassword); }

void LoginPanel::OnClickBackUsedNickname() { SetPanelType(PanelType::Signup); }

void LoginPanel::OnClickBack() {
    Kelto::Audio::Play("Click");
    SceneManager::instance().ChangeScene(SceneNames::kChooseMode, true);
}

void LoginPanel::OnClickDevTestAccount() {
    const std::vector<DevTestAccount>& accounts = ClientSettings::Current().devTestAccounts;
    // The first kDevAidIdleTaps taps do nothing, and with no configured accounts no tap ever does.
    // Taps are counted even then, since the increment comes first.
    if (++devAidTaps_ <= kDevAidIdleTaps || accounts.empty()) return;
    // After the idle taps the accounts are used in turn. With two accounts, the first active tap
    // gives index 0, the second 1 and the third 0 again. The fields are filled in but not
    // submitted.
    const DevTestAccount& account = accounts[static_cast<std::size_t>(devAidTaps_ - kDevAidIdleTaps - 1) % accounts.size()];
    if (inputLoginNickname) inputLoginNickname->SetText(account.nickname);
    if (inputLoginPassword) inputLoginPassword->SetText(account.password);
}

} // namespace Tavo::Ludara
