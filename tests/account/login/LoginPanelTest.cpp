#include <gtest/gtest.h>

#include "account/login/LoginPanelFixture.h"

namespace LoginTesting {
namespace {

TEST_F(LoginPanelTest, StartsOnTheLoginFormOnceTheVersionCheckIsDone) {
    Open();
    EXPECT_EQ(panel->panelType(), Panel::Login);
    EXPECT_TRUE(VersionController::versionConfig);
    for (std::size_t i = 0; i < LoginPanel::kPanelCount; ++i) EXPECT_EQ(panel->panels[i]->activeSelf(), i == 0) << i;
    EXPECT_FALSE(Globals::triedToGetVersionController);
}

TEST_F(LoginPanelTest, AFailedVersionCheckLeavesForTheModeChoice) {
    api.VersionDown();
    Open();
    EXPECT_TRUE(Globals::triedToGetVersionController);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(LoginPanelTest, TheLoginFormChecksItsFieldsBeforeSending) {
    Open();
    api.Answer("login", LoginAnswer(false));
    const struct {
        const char* nickname;
        const char* password;
        bool nicknameMarked, passwordMarked, sent;
    } cases[] = {
        {"ana", "12345", false, true, false},
        {"", "123456", true, false, false},
        {"", "", true, true, false},
        {"ana", "123456", false, false, true},
    };
    for (const auto& c : cases) {
        Open();
        const std::size_t before = Sent("login");
        Type(panel->inputLoginNickname, c.nickname);
        Type(panel->inputLoginPassword, c.password);
        panel->OnClickEnter();
        EXPECT_EQ(Shown(panel->errorBoxLoginNickname), c.nicknameMarked) << c.nickname << "/" << c.password;
        EXPECT_EQ(Plays(panel->inputLoginNickname), c.nicknameMarked ? 1 : 0);
        EXPECT_EQ(Shown(panel->errorBoxLoginPassword), c.passwordMarked) << c.nickname << "/" << c.password;
        Settle();
        EXPECT_EQ(Sent("login") - before, c.sent ? 1u : 0u) << c.nickname << "/" << c.password;
    }
}

TEST_F(LoginPanelTest, LoginAnswersLeadToTheirPanels) {
    const std::string active = "VOCÊ AINDA NÃO ATIVOU SEU CADASTRO. PARA ATIVÁ-LO, SIGA AS INSTRUÇÕES QUE ENVIAMOS PARA\nana@mail.example.com";
    const struct {
        std::string answer;
        Panel panel;
        std::string message;
    } cases[] = {
        {LoginAnswer(false), Panel::InvalidUser, ""},
        {LoginAnswer(true, "", false, true), Panel::Message, active},
        {"<!DOCTYPE html><p>502</p>", Panel::Message, LoginPanel::LOGIN_ERROR_MESSAGE},
        {Wrapped(""), Panel::Message, LoginPanel::LOGIN_ERROR_MESSAGE},
    };
    for (const auto& c : cases) {
        Open();
        api.Answer("login", c.answer);
        Type(panel->inputLoginNickname, "ana");
        Type(panel->inputLoginPassword, "segredo");
        panel->OnClickEnter();
        Settle();
        EXPECT_EQ(panel->panelType(), c.panel) << c.answer;
        if (!c.message.empty()) {
            EXPECT_EQ(Message(), c.message);
        }
        EXPECT_EQ(finished, 0);
    }
    Open();
    api.Answer("login", LoginAnswer(true, "", true));
    Type(panel->inputLoginNickname, "ana");
    Type(panel->inputLoginPassword, "segredo");
    panel->OnClickEnter();
    Settle();
    EXPECT_NE(Message().find("\nana@mail.example.com\n"), std::string::npos) << Message();
    EXPECT_TRUE(Message().ends_with("REMETENTE\najuda@ludara.example")) << Message();
}

TEST_F(LoginPanelTest, ASuccessfulLoginFillsTheStateReportsItAndFinishes) {
    Open();
    api.Answer("login", LoginAnswer(true));
    Type(panel->inputLoginNickname, "ana");
    Type(panel->inputLoginPassword, "segredo");
    panel->OnClickEnter();
    Settle();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Globals::playerNickname, "ana");
    const auto events = AnalyticsManager::Instance().queue().Front(10);
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2].name, "TavoLogin");
    EXPECT_EQ(events[events.size() - 2].value, 41);
    EXPECT_EQ(events.back().kind, "progression");
    EXPECT_EQ(events.back().progression02, "4.0.0");
}

TEST_F(LoginPanelTest, KeepConnectedRemembersTheLoginUntilItIsTurnedOff) {
    Open();
    api.Answer("login", LoginAnswer(true));
    Type(panel->inputLoginNickname, "ana");
    Type(panel->inputLoginPassword, "segredo");
    panel->keepConnectedToggle->SetIsOn(true);
    panel->OnClickEnter();
    Settle();
    EXPECT_EQ(Preferences::GetInt(LoginPanel::kKeepConnectedKey), 1);
    EXPECT_EQ(Preferences::GetString(LoginPanel::kUsernameKey), "ana");
    EXPECT_FALSE(Preferences::HasKey(LoginPanel::kPasswordKey)) << "never in the plain preferences";
    EXPECT_EQ(Platform::CredentialStore::Load(LoginPanel::kPasswordKey), "segredo");

    const std::size_t sent = Sent("login");
    Open();
    EXPECT_EQ(panel->inputLoginNickname->text(), "ana");
    EXPECT_EQ(panel->inputLoginPassword->text(), "segredo");
    EXPECT_TRUE(panel->keepConnectedToggle->isOn());
    EXPECT_EQ(Sent("login"), sent) << "nothing is sent until the button is pressed";

    panel->keepConnectedToggle->SetIsOn(false);
    panel->OnClickEnter();
    Settle();
    EXPECT_EQ(Preferences::GetInt(LoginPanel::kKeepConnectedKey, -1), 0);
    EXPECT_FALSE(Preferences::HasKey(LoginPanel::kUsernameKey));
    EXPECT_EQ(Platform::CredentialStore::Load(LoginPanel::kPasswordKey), std::nullopt);
    Open();
    EXPECT_EQ(panel->inputLoginNickname->text(), "");
}

TEST_F(LoginPanelTest, SignUpChecksEveryFieldAndMarksDifferentPasswords) {
    Open();
    panel->OnClickTabSignup();
    EXPECT_EQ(panel->panelType(), Panel::Signup);
    Type(panel->inputSignupNickname, "ana");
    Type(panel->inputSignupEmail, "ana@mail");
    Type(panel->inputSignupPassword, "123");
    Type(panel->inputSignupPassword2, "456");
    panel->OnClickSign();
    EXPECT_TRUE(Shown(panel->errorBoxSignupEmail));
    EXPECT_EQ(Plays(panel->inputSignupPassword), 2) << "too short, and different";
    EXPECT_EQ(Plays(panel->inputSignupPassword2), 2);
    EXPECT_TRUE(Shown(panel->errorBoxSignupPassword2));
    EXPECT_FALSE(Shown(panel->errorBoxSignupNickname));
    Settle();
    EXPECT_EQ(Sent("cadastro"), 0u);
}

TEST_F(LoginPanelTest, SignUpAnswersNameTheTypedEmailOrTheServersMessage) {
    const struct {
        std::string answer;
        Panel panel;
        std::string message;
    } cases[] = {
        {LoginAnswer(true), Panel::Message,
         "PARA CONCLUIR O SEU CADASTRO, VOCÊ PRECISA ATIVÁ-LO ATRAVÉS DO E-MAIL QUE ENVIAMOS PARA\nbia@mail.example.org\n\nSE "
         "VOCÊ NÃO RECEBÊ-LO APÓS ALGUNS MINUTOS, VERIFIQUE SUA CAIXA DE SPAM OU FAÇA UMA BUSCA PELO REMETENTE\n"
         "ajuda@ludara.example"},
        {LoginAnswer(false, "Apelido já está em uso."), Panel::UsedNickname, "APELIDO JÁ ESTÁ EM USO."},
        {LoginAnswer(false, "E-mail já cadastrado."), Panel::Message, "E-MAIL JÁ CADASTRADO."},
    };
    for (const auto& c : cases) {
        Open();
        api.Answer("cadastro", c.answer);
        panel->OnClickTabSignup();
        Type(panel->inputSignupNickname, "bia");
        Type(panel->inputSignupEmail, "bia@mail.example.org");
        Type(panel->inputSignupPassword, "segredo");
        Type(panel->inputSignupPassword2, "segredo");
        panel->OnClickSign();
        Settle();
        EXPECT_EQ(panel->panelType(), c.panel) << c.answer;
        EXPECT_EQ(Message(), c.message);
        if (c.panel == Panel::UsedNickname) {
            EXPECT_EQ(panel->textUsedNickname->text, c.message);
        }
    }
    auto sent = Platform::Json::FromJson<Usuario>(api.RequestsTo("cadastro").back().body);
    EXPECT_EQ(sent->Apelido, "bia");
    EXPECT_EQ(sent->Email, "bia@mail.example.org");
    EXPECT_EQ(sent->Senha, "segredo");
    EXPECT_EQ(finished, 0) << "a sign-up never logs in";
}

TEST_F(LoginPanelTest, APasswordChangeForAnUnknownEmailShowsItsPanel) {
    Open();
    panel->OnClickForgetPassword();
    Type(panel->inputForgetPasswordEmail, "nada");
    panel->OnClickConfirm();
    EXPECT_TRUE(Shown(panel->errorBoxForgetPasswordEmail));
    api.Answer("alterarsenha", Wrapped(R"({"Sucesso":false})"));
    Type(panel->inputForgetPasswordEmail, "ninguem@mail.example.com");
    panel->OnClickConfirm();
    Settle();
    EXPECT_EQ(panel->panelType(), Panel::InvalidEmail);
    panel->OnClickBackInvalidEmail();
    EXPECT_EQ(panel->panelType(), Panel::ForgetPassword);
}

TEST_F(LoginPanelTest, WithoutASocialLoginItsMessageIsShown) {
    Open();
    panel->OnClickFacebook();
    EXPECT_EQ(panel->panelType(), Panel::Message);
    EXPECT_EQ(Message(), FacebookManager::kUnavailable);
}

TEST_F(LoginPanelTest, AFirstSocialLoginAsksForANicknameSentWithTheKeptToken) {
    auto social = std::make_unique<FakeSocialLogin>();
    FakeSocialLogin& fake = *social;
    fake.result = Platform::SocialLoginResult{};
    fake.result->loggedIn = true;
    fake.result->accessToken = "fb-token";
    Platform::SocialLogin::Install(std::move(social));
    Open();
    api.Answer("loginfb", LoginAnswer(false));
    panel->OnClickFacebook2();
    Settle();
    EXPECT_EQ(fake.permissions, (std::vector<std::string>{"public_profile", "email", "user_friends"}));
    EXPECT_EQ(panel->panelType(), Panel::InsertNickname);

    // Here the nickname rule is case-sensitive: a capital "Apelido" is some other refusal.
    api.Answer("cadastrofb", LoginAnswer(false, "Apelido já está em uso."));
    Type(panel->inputInsertNickname, "ana");
    panel->OnClickConfirmNickname();
    Settle();
    EXPECT_EQ(panel->panelType(), Panel::Message);
    auto sent = Platform::Json::FromJson<Usuario>(api.RequestsTo("cadastrofb").back().body);
    EXPECT_EQ(sent->FBAccessToken, "fb-token");

    fake.result = Platform::SocialLoginResult{};
    fake.result->cancelled = true;
    fake.result->rawResult = "{\"cancelled\":true}";
    panel->OnClickFacebook();
    EXPECT_EQ(Message(), "{\"cancelled\":true}");
}

TEST_F(LoginPanelTest, ALaunchAddressWithATokenLogsInOnStart) {
    LaunchAddress::url = "ludara://entrar?origem=email&access_token=abc123";
    api.Answer("token", LoginAnswer(true));
    Open();
    ASSERT_TRUE(RunUntil([this] { return finished == 1; }));
    auto sent = Platform::Json::FromJson<Usuario::UsuarioToken>(api.RequestsTo("token").at(0).body);
    EXPECT_EQ(sent->AccessToken, "abc123");
    EXPECT_FALSE(OverlayShown());
}

TEST_F(LoginPanelTest, EnterConfirmsAndTabMovesAlongTheForm) {
    Open();
    api.Answer("login", LoginAnswer(false));
    Type(panel->inputLoginNickname, "ana");
    Type(panel->inputLoginPassword, "segredo");
    Press(Engine::Key::Enter);
    Settle();
    EXPECT_EQ(panel->panelType(), Panel::InvalidUser);
    Press(Engine::Key::KeypadEnter);
    EXPECT_EQ(panel->panelType(), Panel::Login);

    panel->OnClickTabSignup();
    panel->inputSignupNickname->ActivateInputField();
    Frame();
    Press(Engine::Key::Tab);
    EXPECT_TRUE(panel->inputSignupEmail->isFocused());
    PressShifted(Engine::Key::Tab);
    EXPECT_TRUE(panel->inputSignupNickname->isFocused()) << "Shift+Tab goes back";
    PressShifted(Engine::Key::Tab);
    EXPECT_TRUE(panel->inputSignupPassword2->isFocused()) << "round the cycle";
}

TEST_F(LoginPanelTest, TheDeveloperAidStepsThroughTheTestAccountsAfterThreeTaps) {
    Open();
    for (int i = 0; i < LoginPanel::kDevAidIdleTaps; ++i) panel->OnClickDevTestAccount();
    EXPECT_EQ(panel->inputLoginNickname->text(), "");
    const char* expected[] = {"teste1", "teste2", "teste1"};
    for (const char* nickname : expected) {
        panel->OnClickDevTestAccount();
        EXPECT_EQ(panel->inputLoginNickname->text(), nickname);
    }
    EXPECT_EQ(panel->inputLoginPassword->text(), "senha111");
}

} // namespace
} // namespace LoginTesting
