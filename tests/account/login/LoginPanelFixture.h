#pragma once
// The login panel from its template on the real presentation layer, with a fresh data folder,
// the state of a new client and a canned web API on loopback that the version check reaches.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "account/login/FacebookManager.h"
#include "account/login/InputFieldError.h"
#include "account/login/LoginPanel.h"
#include "account/login/LoginPanelTemplate.h"
#include "account/records/Usuario.h"
#include "account/records/UsuarioTavoLogin.h"
#include "account/records/UsuarioToken.h"
#include "app/analytics/AnalyticsManager.h"
#include "app/globals/Globals.h"
#include "app/globals/LaunchAddress.h"
#include "app/settings/ClientSettings.h"
#include "app/version/VersionController.h"
#include "app/waiting/WaitingOverlay.h"
#include "app/waiting/WaitingOverlayTemplate.h"
#include "engine/render/PresentationFixture.h"
#include "engine/ui/Text.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Toggle.h"
#include "net/webapi/CannedWebApi.h"
#include "platform/json/JsonMapping.h"
#include "platform/social/SocialLogin.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/TempDataFolder.h"
#include "support/RealTimeFrames.h"

namespace LoginTesting {

using namespace Tavo::Ludara;
using Panel = LoginPanel::PanelType;
using Platform::Preferences;
using WebApiTesting::Wrapped;

inline std::string LoginAnswer(bool sucesso, const std::string& mensagem = "", bool facebook = false, bool pending = false) {
    Usuario::UsuarioTavoLogin answer;
    answer.Sucesso = sucesso;
    answer.Mensagem = mensagem;
    answer.ContaFacebook = facebook;
    answer.AtivacaoPendente = pending;
    answer.Jogador = Usuario{};
    answer.Jogador->Email = "ana@mail.example.com";
    answer.UserData = Usuario::UserData{};
    answer.UserData->Apelido = "ana";
    answer.UserData->IdRavaVizar = 41;
    answer.TokenRavaVizar = "tok";
    return Wrapped(Platform::Json::ToJson(answer));
}

// Stands in for the social network, which cannot be reached from tests.
class FakeSocialLogin : public Platform::SocialLogin {
public:
    std::optional<Platform::SocialLoginResult> result;
    std::vector<std::string> permissions;
    void LogInWithReadPermissions(const std::vector<std::string>& asked, Done done) override {
        permissions = asked;
        done(result);
    }
};

class LoginPanelTest : public EngineTesting::PresentationTest {
public:
    static constexpr std::chrono::seconds kPatience{20};

    StorageTest::TempDataFolder data;
    WebApiTesting::CannedWebApi api;
    LoginPanel* panel = nullptr;
    int finished = 0;

    LoginPanelTest() {
        Globals::RestoreInitialState();
        VersionController::RestoreInitialState();
        LaunchAddress::url.clear();
        ClientSettings settings;
        settings.versionControllerUrl = api.BaseUrl();
        settings.supportEmail = "ajuda@ludara.example";
        settings.devTestAccounts = {{"teste1", "senha111"}, {"teste2", "senha222"}};
        ClientSettings::SetCurrent(settings);
        WaitingOverlayTemplate::Register(runtime.templates());
        LoginPanelTemplate::Register(runtime.templates());
        Platform::CredentialStore::Remove(LoginPanel::kPasswordKey);
    }
    ~LoginPanelTest() override {
        Platform::SocialLogin::Install(nullptr);
        Platform::CredentialStore::Remove(LoginPanel::kPasswordKey);
        ClientSettings::SetCurrent({});
        VersionController::RestoreInitialState();
        Globals::RestoreInitialState();
    }

    bool RunUntil(const std::function<bool()>& done) {
        return TestSupport::FramesUntil([this] { Frame(); }, done, kPatience);
    }
    static bool OverlayShown() { return WaitingOverlay::Shared().IsShown(); }
    void Settle() {
        Frame();
        ASSERT_TRUE(RunUntil([] { return !OverlayShown(); }));
        Frame();
    }

    LoginPanel& Open() {
        if (panel != nullptr) runtime.Destroy(panel->view());
        panel = runtime.templates().Create(LoginPanelTemplate::kName)->GetComponent<LoginPanel>();
        panel->LoginFinishedCallback = [this] { ++finished; };
        Settle();
        return *panel;
    }

    static void Type(const Engine::Weak<Engine::InputField>& field, const std::string& text) { field->SetText(text); }
    static bool Shown(const Engine::Weak<Engine::View>& box) { return box->activeSelf(); }
    static int Plays(const Engine::Weak<Engine::InputField>& field) { return field->GetComponent<InputFieldError>()->plays(); }
    void Press(Engine::Key key) {
        PressKey(key);
        Frame();
    }
    // Shift held down over the key, as a person types it.
    void PressShifted(Engine::Key key) {
        Engine::SdlPresenter::PostKey(Engine::Key::LeftShift, true);
        PressKey(key, {.shift = true});
        Frame();
        Engine::SdlPresenter::PostKey(Engine::Key::LeftShift, false);
        Frame();
    }
    std::string Message() const { return panel->textMessage->text; }
    std::size_t Sent(const std::string& path) const { return api.RequestsTo(path).size(); }
};

} // namespace LoginTesting
