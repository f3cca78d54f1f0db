// The web API on a real loopback port, asked with the project's own HTTP client: the version
// endpoint, the whole account cycle through the e-mailed links, refusals, the lock-out and
// malformed bodies. Answers are unwrapped and read with a plain JSON parser, as a foreign client
// would.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <memory>

#include "server/accounts/AccountMails.h"
#include "server/accounts/GameEconomy.h"
#include "server/http/HttpService.h"
#include "server/store/SqliteAccountStore.h"
#include "server/support/ApiClient.h"
#include "server/support/LogCapture.h"
#include "server/support/Outbox.h"
#include "server/support/RawHttp.h"
#include "server/support/ScratchFolder.h"
#include "server/web/WebApi.h"

namespace Tavo::Ludara::Server {
namespace {

using nlohmann::json;

class WebApiTest : public ::testing::Test {
protected:
    WebApiTest() {
        std::string error;
        if (!http_.Bind("127.0.0.1", 0, error)) throw std::runtime_error(error);
        base_ = "http://127.0.0.1:" + std::to_string(http_.Port()) + "/";
        AccountPolicy policy;
        policy.hashCost = HashCost{256, 1, 1};
        policy.linkBase = base_;
        service_ = std::make_unique<AccountService>(store_, mailer_, policy);
        PublicAddresses addresses;
        addresses.fallbackBase = base_;
        addresses.game = GameAddress{"10.0.0.5", 9933};
        web_ = std::make_unique<WebApi>(*service_, addresses);
        web_->Mount(http_.Routes());
        http_.Start();
    }

    ~WebApiTest() override { http_.Stop(); }

    // The answer's text, unwrapped from its JSON string and parsed.
    json Call(const std::string& path, const json& body, const std::string& token = "") {
        const Platform::Http::HttpResponse response = client_.Post(base_ + path, body.dump(), token);
        EXPECT_TRUE(response.Ok()) << path << ": " << response.error;
        const json wrapped = json::parse(response.Text());
        EXPECT_TRUE(wrapped.is_string()) << response.Text();
        return json::parse(wrapped.get<std::string>());
    }

    json SignUp(const std::string& nickname, const std::string& email, const std::string& password) {
        return Call("cadastro/", {{"Apelido", nickname}, {"Email", email}, {"Senha", password}});
    }

    json Login(const std::string& nickname, const std::string& password) {
        return Call("login/", {{"Apelido", nickname}, {"Senha", password}, {"plataforma", 1}, {"versao", "4.0.0"}});
    }

    std::string LastLink(std::string_view path) {
        const std::vector<std::string> mails = ServerTest::OutboxMessages(scratch_.Path() / "outbox");
        EXPECT_FALSE(mails.empty());
        return mails.empty() ? ""
                             : base_ + std::string(path.substr(1)) + "?c=" +
                                   ServerTest::LinkCode(mails.back(), std::string(path));
    }

    // Every byte of the database and its journal, to look for what must never be stored.
    std::string DatabaseBytes() const {
        std::string bytes;
        for (const char* name : {"accounts.db", "accounts.db-wal"}) {
            std::ifstream in(scratch_.Path() / name, std::ios::binary);
            bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return bytes;
    }

    ServerTest::ScratchFolder scratch_;
    ServerTest::LogCapture log_;
    SqliteAccountStore store_{scratch_.Path() / "accounts.db"};
    Mailer mailer_{scratch_.Path() / "outbox", "suporte@ludara.test"};
    std::unique_ptr<AccountService> service_;
    std::unique_ptr<WebApi> web_;
    HttpService http_;
    std::string base_;
    ServerTest::ApiClient client_;
};

TEST_F(WebApiTest, VersionGivesTheConnectionSettings) {
    const json version = Call("version/", {{"isDev", false}, {"platform", 3}, {"versionNumber", "4.0.0"}});
    EXPECT_EQ(version["webapiUrl"], base_);
    EXPECT_EQ(version["serverIp"], "10.0.0.5");
    EXPECT_EQ(version["serverPort"], 9933);
    EXPECT_EQ(version["zoneName"], "Ludara");
    EXPECT_EQ(version["zoneNameFriends"], "LudaraFriends");
    EXPECT_EQ(version["versionNumber"], "4.0.0");
    EXPECT_EQ(version["isBlocked"], false);
}

TEST_F(WebApiTest, SignUpActivationLoginTokenLoginPasswordChangeAndLoginAgain) {
    const json created = SignUp("Joana", "joana@example.com", "segredo1");
    EXPECT_EQ(created["Sucesso"], true) << created;
    const json pending = Login("joana", "segredo1");
    EXPECT_EQ(pending["Sucesso"], true);
    EXPECT_EQ(pending["AtivacaoPendente"], true);
    EXPECT_EQ(pending["Jogador"]["Email"], "joana@example.com");

    const Platform::Http::HttpResponse activation = client_.Get(LastLink(kActivationPath));
    EXPECT_EQ(activation.status, 200);
    EXPECT_NE(activation.Text().find("Cadastro ativado"), std::string::npos);
    EXPECT_NE(activation.Text().find("Joana"), std::string::npos);

    const json login = Login("joana", "segredo1");
    ASSERT_EQ(login["Sucesso"], true) << login;
    EXPECT_EQ(login["AtivacaoPendente"], false);
    const std::string token = login["Jogador"]["Token"];
    const json byToken = Call("token/", {{"AccessToken", token}, {"Versao", "4.0.0"}, {"Plataforma", 1}}, token);
    EXPECT_EQ(byToken["Sucesso"], true);
    EXPECT_EQ(byToken["UserData"]["Apelido"], "Joana");

    EXPECT_EQ(Call("alterarsenha/", {{"Email", "joana@example.com"}})["Sucesso"], true);
    const std::string link = LastLink(kPasswordPath);
    const Platform::Http::HttpResponse form = client_.Get(link);
    EXPECT_EQ(form.status, 200);
    EXPECT_NE(form.Text().find("name=\"senha\""), std::string::npos);
    const std::string code = link.substr(link.find("?c=") + 3);
    const Platform::Http::HttpResponse different =
        client_.PostForm(base_ + "conta/senha", "c=" + code + "&senha=novasenha&senha2=outrasenha");
    EXPECT_NE(different.Text().find("diferentes"), std::string::npos);
    const Platform::Http::HttpResponse done =
        client_.PostForm(base_ + "conta/senha", "c=" + code + "&senha=nova+senha&senha2=nova+senha");
    EXPECT_NE(done.Text().find("Senha alterada"), std::string::npos) << done.Text();
    EXPECT_EQ(client_.Get(link).status, 404) << "the link is used";

    EXPECT_EQ(Login("joana", "segredo1")["Sucesso"], false);
    EXPECT_EQ(Login("joana", "nova senha")["Sucesso"], true);
    EXPECT_EQ(Call("token/", {{"AccessToken", token}})["Sucesso"], false) << "the old session ended";

    const std::string stored = DatabaseBytes();
    ASSERT_FALSE(stored.empty());
    for (const std::string& secret : {std::string("segredo1"), std::string("nova senha"), token}) {
        EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
        EXPECT_FALSE(log_.Saw(secret)) << secret;
    }
}

TEST_F(WebApiTest, TheLoginAnswerCarriesWhatTheClientReads) {
    ASSERT_EQ(service_->AddAccount("Joana", "joana@example.com", "segredo1", true).created, true);
    const json login = Login("Joana", "segredo1");
    const json& player = login["Jogador"];
    EXPECT_EQ(player["Token"].get<std::string>().size(), 43u);
    EXPECT_EQ(player["Email"], "joana@example.com");
    EXPECT_EQ(player["Bonus"], true);
    EXPECT_EQ(player["NuBonusDiario"], 1);
    EXPECT_TRUE(player["DtBonusDiario"].is_string());
    EXPECT_TRUE(player["Senha"].is_null());

    const json& data = login["UserData"];
    EXPECT_GT(data["Id"], 0);
    EXPECT_EQ(data["IdRavaVizar"], data["Id"].get<int>() + GameEconomy::kTavoIdOffset);
    EXPECT_EQ(data["Apelido"], "Joana");
    EXPECT_EQ(data["IdPatente"], 1);
    EXPECT_EQ(data["Avatar"], "Photo00.jpg");
    EXPECT_EQ(data["Pontos"], 0);
    EXPECT_EQ(data["Nivel"]["IdNivel"], 1);
    EXPECT_EQ(data["Extrato"]["NuSaldoMoeda"], GameEconomy::kStartingEnergy + GameEconomy::kDailyBonus[0]);
    EXPECT_EQ(data["UserGameData"]["Rating"].size(), 5u);
    EXPECT_TRUE(data["Cla"].is_null());

    const json& config = login["Config"];
    EXPECT_EQ(config["valorJogoRapido"], GameEconomy::kMatchCost);
    EXPECT_EQ(config["limiteMoedas"], GameEconomy::kEnergyCap);
    for (int day = 1; day <= 5; ++day) {
        EXPECT_EQ(config["NuBonus" + std::to_string(day)], GameEconomy::kDailyBonus[static_cast<std::size_t>(day - 1)]);
    }
    EXPECT_EQ(config["Niveis"].size(), GameEconomy::kLevels.size());
    EXPECT_EQ(config["Patentes"][0]["Id"], 1);
    EXPECT_EQ(config["ListaAvatar"].size(), static_cast<std::size_t>(GameEconomy::kAvatarCount));
    EXPECT_EQ(config["avatarURL"], base_ + "avatar/");
    EXPECT_EQ(config["gameIconsURL"], base_ + "icons/");
    EXPECT_LE(GameEconomy::kMatchCost * 3, data["Extrato"]["NuSaldoMoeda"].get<int>()) << "a few matches' worth";
}

TEST_F(WebApiTest, UsedNicknamesAreRefusedWithTheWordTheClientLooksFor) {
    ASSERT_EQ(SignUp("joão", "joao@example.com", "segredo1")["Sucesso"], true);
    for (const char* variant : {"JOAO", "João", "joao"}) {
        const json refused = SignUp(variant, std::string("outro@example.com"), "segredo1");
        EXPECT_EQ(refused["Sucesso"], false) << variant;
        EXPECT_NE(refused["Mensagem"].get<std::string>().find("apelido"), std::string::npos) << refused;
    }
    EXPECT_EQ(store_.List().size(), 1u);
}

TEST_F(WebApiTest, WrongPasswordsLockTheNicknameAndUnknownEmailsAreRefused) {
    ASSERT_TRUE(service_->AddAccount("Joana", "joana@example.com", "segredo1", true).created);
    EXPECT_EQ(Login("ninguem", "segredo1")["Sucesso"], false);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Login("joana", "errada")["Sucesso"], false);
    EXPECT_EQ(Login("joana", "segredo1")["Sucesso"], false);
    EXPECT_TRUE(log_.Saw("locked for 15 minutes"));

    const json reset = Call("alterarsenha/", {{"Email", "ninguem@example.com"}});
    EXPECT_EQ(reset["Sucesso"], false);
    EXPECT_TRUE(reset["Email"].is_null()) << "nothing about the address comes back";
}

TEST_F(WebApiTest, EmailedLinksNameThisServerWhateverHostTheRequestClaims) {
    ASSERT_TRUE(service_->AddAccount("Joana", "joana@example.com", "segredo1", true).created);
    const std::string body = R"({"Email":"joana@example.com"})";
    const ServerTest::RawResponse answer =
        ServerTest::SendRaw(http_.Port(), "POST /alterarsenha/ HTTP/1.1\r\nHost: evil.example\r\nConnection: close\r\n"
                                          "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    EXPECT_EQ(answer.status, 200);
    const std::vector<std::string> mails = ServerTest::OutboxMessages(scratch_.Path() / "outbox");
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].find("evil.example"), std::string::npos);
    EXPECT_NE(mails[0].find(base_ + "conta/senha?c="), std::string::npos) << mails[0];
}

TEST_F(WebApiTest, SocialLoginsRefuseClearly) {
    for (const char* path : {"loginfb/", "cadastrofb/"}) {
        const json answer = Call(path, {{"FBAccessToken", "x"}, {"Apelido", "Joana"}});
        EXPECT_EQ(answer["Sucesso"], false);
        EXPECT_NE(answer["Mensagem"].get<std::string>().find("Facebook"), std::string::npos);
    }
}

TEST_F(WebApiTest, MalformedBodiesAreRefusedAndWriteNothing) {
    for (const std::string& body : {std::string("not json"), std::string(""), std::string("{\"Apelido\":"),
                                    std::string("{\"Apelido\":\"\\ud800\"}")}) {
        const Platform::Http::HttpResponse response = client_.Post(base_ + "cadastro/", body);
        EXPECT_EQ(response.status, 400) << body;
    }
    const std::string huge(60'000, 'a');
    const json refusedBodies[] = {
        json::array({1, 2}),
        json("texto"),
        json{{"Apelido", 5}, {"Email", "a@example.com"}, {"Senha", "segredo1"}},
        json{{"Apelido", huge}, {"Email", "a@example.com"}, {"Senha", "segredo1"}},
        json{{"Apelido", "ana\u0001"}, {"Email", "a@example.com"}, {"Senha", "segredo1"}},
        json{{"Apelido", "ana"}, {"Email", "a@example.com\r\nBcc: b@example.com"}, {"Senha", "segredo1"}},
        json{{"Email", "a@example.com"}, {"Senha", "segredo1"}},
        json::object(),
    };
    for (const json& body : refusedBodies) {
        const json answer = Call("cadastro/", body);
        EXPECT_EQ(answer["Sucesso"], false) << body.dump().substr(0, 80);
        EXPECT_FALSE(answer["Mensagem"].get<std::string>().empty());
    }
    // One line for each request, saying why it was refused.
    std::size_t lines = 0;
    for (const std::string& line : log_.Lines()) lines += line.find("POST /cadastro/") != std::string::npos;
    EXPECT_EQ(lines, 4 + std::size(refusedBodies));
    EXPECT_TRUE(log_.Saw("POST /cadastro/ 400 32 (a body of 8 bytes that is not JSON)"));
    EXPECT_TRUE(log_.Saw("expected a text, found a number"));
    EXPECT_TRUE(log_.Saw("(refused: O apelido deve ter"));
    EXPECT_EQ(Call("login/", json::array())["Sucesso"], false);
    EXPECT_EQ(Call("token/", {{"AccessToken", huge}})["Sucesso"], false);
    EXPECT_EQ(client_.Post(base_ + "login/", std::string(70'000, ' ')).status, 413);
    EXPECT_TRUE(store_.List().empty());
    EXPECT_TRUE(ServerTest::OutboxMessages(scratch_.Path() / "outbox").empty());
}

} // namespace
} // namespace Tavo::Ludara::Server
