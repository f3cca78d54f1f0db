// The game zones admit a player only with the session token of a web API login: the program
// started as a user would, an account made with the operator's command, a login over HTTP, then
// zone logins over the game wire with that token, a wrong one and none.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "net/support/RawGameSocket.h"
#include "server/app/SessionLogin.h"
#include "server/support/ApiClient.h"
#include "server/support/ServerProcess.h"
#include "support/ScratchFolder.h"

namespace Tavo::Ludara::Server {
namespace {

// Starts the server program with free ports and a scratch data folder, then follows a player from
// the web login to the game zones. The account is made by the command line before the server
// starts, and both use the same data folder. WebLogin yields the session token, and ZoneLogin
// sends it in a frame over a raw socket and reads the single answer. One test expects admission
// with the account's values, the other a refusal and a closed connection.
class GameLoginTest : public ::testing::Test {
protected:
    GameLoginTest() {
        std::filesystem::create_directories(scratch_.Path() / "decks");
        AddAccount("Joana", "joana@example.com", "segredo1");
        // Emplaced in the body, not in an initializer, so that the account exists before the
        // server starts. Port 0 lets the system choose; BaseUrl and GamePort tell which ports were
        // taken.
        server_.emplace(LUDARA_SERVER_PROGRAM,
                        std::vector<std::string>{"--http", "127.0.0.1:0", "--game", "127.0.0.1:0", "--decks",
                                                 (scratch_.Path() / "decks").string(), "--data", Data(),
                                                 "--hash-memory", "256"},
                        scratch_.Path() / "server.err");
    }

    std::string Data() const { return (scratch_.Path() / "data").string(); }

    // Nick and email go into a shell command unquoted, so pass only plain words. The function is
    // separate from the constructor and returns void because the fatal assertions need that.
    void AddAccount(const std::string& nick, const std::string& email, const std::string& password) {
        const std::string command = std::string(LUDARA_SERVER_PROGRAM) + " account add " + nick + " " + email +
                                    " --active --hash-memory 256 --data '" + Data() + "' >/dev/null";
        // Mode "w" connects the pipe to the command's standard input, where the password is
        // written as one line instead of appearing among the arguments.
        FILE* pipe = ::popen(command.c_str(), "w");
        ASSERT_NE(pipe, nullptr);
        std::fputs((password + "\n").c_str(), pipe);
        // pclose flushes the password, closes the pipe and waits for the command to end, so after
        // this line the account has been stored or the assertion has failed.
        ASSERT_EQ(::pclose(pipe), 0) << command;
    }

    // The web API's login answer, unwrapped from its JSON string.
    nlohmann::json WebLogin(const std::string& nick, const std::string& password) {
        const nlohmann::json body = {{"Apelido", nick}, {"Senha", password}, {"plataforma", 1}, {"versao", "4.0.0"}};
        const Platform::Http::HttpResponse answer = client_.Post(server_->BaseUrl() + "login/", body.dump());
        // Parsed twice because the body is a JSON string holding JSON: the first pass yields text
        // such as {"Sucesso":true}, the second the object itself.
        return nlohmann::json::parse(nlohmann::json::parse(answer.body).get<std::string>());
    }

    // The user is fixed and the password empty, so between calls only the zone and params can
    // change the outcome.
    std::optional<Wire::Object> ZoneLogin(NetTest::RawGameSocket& socket, const char* zone, Wire::Object params) {
        socket.SendFrame(Wire::Object{{"k", "login"}, {"zone", zone}, {"user", "Joana"}, {"pass", ""},
                                      {"params", std::move(params)}});
        return socket.ReadFrame();
    }

    // Declared before server_, so the server process object is destroyed first and the folder
    // outlasts it.
    TestSupport::ScratchFolder scratch_;
    std::optional<ServerTest::ServerProcess> server_;
    ServerTest::ApiClient client_;
};

TEST_F(GameLoginTest, TheWebLoginsTokenAdmitsThePlayerToBothZonesWithTheAccountsVariables) {
    const nlohmann::json login = WebLogin("joana", "segredo1");
    ASSERT_EQ(login["Sucesso"], true) << login.dump();
    const std::string token = login["Jogador"]["Token"];

    // One token serves both zones, each over a new connection, so a zone login must not use it up.
    for (const char* zone : {"Ludara", "LudaraFriends"}) {
        NetTest::RawGameSocket socket(server_->GamePort());
        const std::optional<Wire::Object> answer = ZoneLogin(socket, zone, Wire::Object{{"Token", token}});
        ASSERT_TRUE(answer) << zone;
        ASSERT_EQ(answer->GetString("k"), "loginOk") << zone;
        const std::optional<Wire::Object> user = answer->GetObject("user");
        ASSERT_TRUE(user);
        EXPECT_EQ(user->GetString("name"), "Joana") << "the account's own spelling, not the one typed";
        const std::optional<Wire::Object> vars = user->GetObject("vars");
        ASSERT_TRUE(vars);
        // The ids and the coin balance must equal those of the web login's answer; idTavo on the
        // wire corresponds to IdRavaVizar there.
        EXPECT_EQ(vars->GetLong("id"), login["UserData"]["Id"].get<std::int64_t>());
        EXPECT_EQ(vars->GetLong("idTavo"), login["UserData"]["IdRavaVizar"].get<std::int64_t>());
        EXPECT_EQ(vars->GetLong("coins"), login["UserData"]["Extrato"]["NuSaldoMoeda"].get<std::int64_t>());
        EXPECT_TRUE(vars->GetInt("level"));
        EXPECT_TRUE(vars->GetInt("patente"));
        // For level, patente and avatar no value is compared; the checks ask only that the answer
        // holds them.
        EXPECT_TRUE(vars->GetString("avatar"));
    }
}

TEST_F(GameLoginTest, AWrongOrMissingTokenIsRefusedAndTheConnectionClosed) {
    // The cases are a long text that no login issued, a one-letter text, a number where text
    // belongs, and no token at all; all must meet the same error code.
    const Wire::Object cases[] = {Wire::Object{{"Token", std::string(64, 'a')}}, Wire::Object{{"Token", "x"}},
                                  Wire::Object{{"Token", 7}}, Wire::Object{}};
    for (const Wire::Object& params : cases) {
        // Each case needs its own connection, since the server closes it after a refusal.
        NetTest::RawGameSocket socket(server_->GamePort());
        const std::optional<Wire::Object> answer = ZoneLogin(socket, "Ludara", params);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->GetString("k"), "loginError");
        EXPECT_EQ(answer->GetInt("code"), kInvalidSessionCode);
        // Checked after the error frame has been read: the client must learn the reason before the
        // connection ends.
        EXPECT_TRUE(socket.ClosedByServer());
    }
}

} // namespace
} // namespace Tavo::Ludara::Server
