// The match endpoints of the program's web API and what a recorded match changes in the next
// logins: players made and matches recorded through the program's own account stack on its data
// folder, beside the running program, asked over loopback with the project's HTTP client.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "net/support/RawGameSocket.h"
#include "server/accounts/GameEconomy.h"
#include "server/app/AccountStack.h"
#include "server/support/ApiClient.h"
#include "server/support/ServerProcess.h"
#include "support/ScratchFolder.h"

namespace Tavo::Ludara::Server {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// What a login gives a test: the token to send with requests, and the plain account id, to which
// kTavoIdOffset is added where a player id is needed.
struct Player {
    std::string token;
    std::int64_t id = 0;
};

// Two processes work on one data folder: the test records matches through stack_, and the running
// server must find them there when it answers client_. Nothing is handed over between them except
// through the stored data.
class MatchWebTest : public ::testing::Test {
protected:
    // The order counts: the accounts are added before the server starts, and the logins come last
    // because they need both. A failed open is thrown, since a constructor cannot use the fatal
    // assertions, and the test then fails with the message.
    MatchWebTest() {
        std::filesystem::create_directories(scratch_.Path() / "decks");
        AccountOptions options;
        options.dataFolder = scratch_.Path() / "data";
        // The server below gets the same 256 as --hash-memory; so low a cost keeps the accounts
        // and the many logins of each test quick.
        options.hashMemoryKib = 256;
        std::string error;
        // The port in this URL is not the server's: the requests below take their address from
        // BaseUrl().
        stack_ = AccountStack::Open(options, "http://127.0.0.1:8080/", error);
        if (!stack_) throw std::runtime_error(error);
        for (const char* nick : {"ana", "bia", "cid"}) {
            stack_->Accounts().AddAccount(nick, std::string(nick) + "@example.com", "segredo1", true);
        }
        // Port 0 lets the system pick free ports, so tests can run side by side; BaseUrl() and
        // GamePort() tell which ones were chosen.
        server_.emplace(LUDARA_SERVER_PROGRAM,
                        std::vector<std::string>{"--http", "127.0.0.1:0", "--game", "127.0.0.1:0", "--decks",
                                                 (scratch_.Path() / "decks").string(), "--data",
                                                 options.dataFolder.string(), "--hash-memory", "256"},
                        scratch_.Path() / "server.err");
        ana_ = LogIn("ana");
        bia_ = LogIn("bia");
        cid_ = LogIn("cid");
    }

    // The answer is JSON packed in a JSON string, so it is parsed twice: the first pass yields the
    // text, the second the object with Jogador and UserData.
    json Login(const std::string& nick) {
        const json body = {{"Apelido", nick}, {"Senha", "segredo1"}, {"plataforma", 1}, {"versao", "4.0.0"}};
        const Platform::Http::HttpResponse answer = client_.Post(server_->BaseUrl() + "login/", body.dump());
        return json::parse(json::parse(answer.body).get<std::string>());
    }

    Player LogIn(const std::string& nick) {
        const json login = Login(nick);
        return Player{login["Jogador"]["Token"], login["UserData"]["Id"]};
    }

    // The seats of these tests neither abandon nor belong to bots, hence the two closing false
    // values.
    SeatResult Seat(const Player& player, int points, bool winner) {
        return SeatResult{static_cast<int>(player.id + GameEconomy::kTavoIdOffset), player.id, points, winner, false,
                          false};
    }

    Platform::Http::HttpResponse Rate(const std::string& token, json ratings) {
        return client_.Post(server_->BaseUrl() + "AddRating/", ratings.dump(), token);
    }

    // The ids in a rating are plain account ids, without the offset that the history request
    // needs.
    static json Rating(const std::string& room, const Player& author, const Player& rated, int stars) {
        return {{"idRoom", room}, {"idUsuarioAutor", author.id}, {"idUsuario", rated.id}, {"idRating", stars}};
    }

    // The counts of the login answer's rating kinds, "UMA" to "CINCO".
    std::vector<int> RatingsShownAtLogin(const std::string& nick) {
        // Logs in anew each time, so the counts are those stored by now. The tokens taken in the
        // constructor stay usable after such a login, and the tests go on sending them.
        const json login = Login(nick);
        std::vector<int> counts;
        for (const json& item : login["UserData"]["UserGameData"]["Rating"]) counts.push_back(item["Total"]);
        return counts;
    }

    // The folder is declared first so that it is destroyed last, after the server and the stack
    // that use it. server_ is optional because its arguments exist only once the constructor has
    // run part of its body.
    TestSupport::ScratchFolder scratch_;
    std::unique_ptr<AccountStack> stack_;
    std::optional<ServerTest::ServerProcess> server_;
    ServerTest::ApiClient client_;
    Player ana_, bia_, cid_;
};

TEST_F(MatchWebTest, RatingsAreStoredForTheTokensAccountBetweenPlayersOfTheMatchOnly) {
    // Recorded in the test's own process while the server is already running, so the ratings below
    // also show that the server sees matches added after its start.
    stack_->Recorder().Record(MatchResult{"R_5", {Seat(ana_, 3, true), Seat(bia_, 1, false)}, 120s, 4});
    struct Case {
        const char* what;
        std::string token;
        json body;
        int status;
        std::string answer;
    };
    // The status tells whether the request could be handled: 401 without a token, 400 for a body
    // that is not a list. A refused rating is still a 200, and the answer is the number stored, so
    // "0" means that nothing was kept.
    const Case cases[] = {
        {"a valid rating", ana_.token, json::array({Rating("R_5", ana_, bia_, 4)}), 200, "1"},
        {"no token", "", json::array({Rating("R_5", ana_, bia_, 5)}), 401, ""},
        {"another's token", bia_.token, json::array({Rating("R_5", ana_, bia_, 5)}), 200, "0"},
        {"a forged author", ana_.token, json::array({Rating("R_5", bia_, ana_, 1)}), 200, "0"},
        {"out of range", ana_.token, json::array({Rating("R_5", ana_, bia_, 0), Rating("R_5", ana_, bia_, 6)}), 200,
         "0"},
        {"not in the match", cid_.token, json::array({Rating("R_5", cid_, ana_, 1)}), 200, "0"},
        {"an unknown room", ana_.token, json::array({Rating("R_6", ana_, bia_, 1)}), 200, "0"},
        {"not a list of ratings", ana_.token, json{{"idRoom", "R_5"}}, 400, ""},
        {"the other player's own", bia_.token, json::array({Rating("R_5", bia_, ana_, 5)}), 200, "1"},
    };
    // The cases run in order on the same store; only the first and the last leave a rating.
    for (const Case& c : cases) {
        const Platform::Http::HttpResponse response = Rate(c.token, c.body);
        EXPECT_EQ(response.status, c.status) << c.what;
        // Only a 200 carries a count, so the body of an error is not compared.
        if (c.status == 200) {
            EXPECT_EQ(response.Text(), c.answer) << c.what;
        }
    }
    // Only ana's 4 stars reached bia, at index 3, and only bia's 5 stars reached ana, at index 4.
    EXPECT_EQ(RatingsShownAtLogin("bia"), (std::vector<int>{0, 0, 0, 1, 0}));
    EXPECT_EQ(RatingsShownAtLogin("ana"), (std::vector<int>{0, 0, 0, 0, 1}));

    // A second rating of the same player for the same match replaces the first.
    EXPECT_EQ(Rate(ana_.token, json::array({Rating("R_5", ana_, bia_, 2)})).Text(), "1");
    // The single count moves from index 3 to index 1; an added rating would have left both at 1.
    EXPECT_EQ(RatingsShownAtLogin("bia"), (std::vector<int>{0, 1, 0, 0, 0}));
}

TEST_F(MatchWebTest, TheNextLoginsShowWhatTheMatchesLeft) {
    // Two wins with three points earn 60 experience each. The 120 are past the 100 of level 2, and
    // with two victories they are past the 1 victory and 50 experience of rank 2.
    for (const char* room : {"R_1", "R_2"}) {
        stack_->Recorder().Record(MatchResult{room, {Seat(ana_, 3, true), Seat(bia_, 1, false)}, 90s, 4});
    }
    const json data = Login("ana")["UserData"];
    EXPECT_EQ(data["Vitorias"], 2);
    EXPECT_EQ(data["Pontos"], 2 * GameEconomy::ExperienceFor(3, true, false));
    EXPECT_EQ(data["Nivel"]["IdNivel"], 2);
    EXPECT_EQ(data["IdPatente"], 2);
    EXPECT_EQ(data["UserGameData"]["VitoriasTotal"], 2);

    // The game login carries the token in place of a password. That token was issued before the
    // matches, yet level and patente must be the new ones, so they cannot come from what was known
    // when it was issued.
    NetTest::RawGameSocket socket(server_->GamePort());
    socket.SendFrame(Wire::Object{{"k", "login"}, {"zone", "Ludara"}, {"user", "ana"}, {"pass", ""},
                                  {"params", Wire::Object{{"Token", ana_.token}}}});
    const std::optional<Wire::Object> answer = socket.ReadKind("loginOk");
    ASSERT_TRUE(answer);
    const std::optional<Wire::Object> vars = answer->GetObject("user")->GetObject("vars");
    EXPECT_EQ(vars->GetInt("level"), 2);
    EXPECT_EQ(vars->GetInt("patente"), 2);

    // bia asks about ana, so a player may read another's history, and the rows are told from the
    // side of the player asked about. The id needs the offset here, and the answer is JSON in a
    // JSON string, as at login.
    const json history = json::parse(
        json::parse(client_
                        .Post(server_->BaseUrl() + "UserDetailsPartidas/",
                              json{{"id", ana_.id + GameEconomy::kTavoIdOffset}}.dump(), bia_.token)
                        .body)
            .get<std::string>());
    ASSERT_EQ(history.size(), 2u);
    // The match recorded last comes first.
    EXPECT_EQ(history[0]["IdRoom"], "R_2");
    EXPECT_EQ(history[0]["Vencedor"], true);
    EXPECT_EQ(history[0]["Posicao"], 1);
    ASSERT_EQ(history[0]["Jogadores"].size(), 2u);
    EXPECT_EQ(history[0]["Jogadores"][1]["Apelido"], "bia");
    // Without a token the request ends at 401.
    EXPECT_EQ(client_.Post(server_->BaseUrl() + "UserDetailsPartidas/", json{{"id", 1}}.dump()).status, 401);
}

} // namespace
} // namespace Tavo::Ludara::Server
