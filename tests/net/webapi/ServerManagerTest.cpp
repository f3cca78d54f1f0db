/*
 * Drives ServerManager against the canned web API and checks both ends of a call: what its
 * callback receives and what reached the server. A test sets an answer, starts a call with a
 * callback that writes into an Outcome, and runs frames until that callback has run. The settings
 * in VersionController decide the route: while they are absent a call runs the version check
 * first, so tests that aren't about that check fill them in by hand.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "account/records/Usuario.h"
#include "account/records/UsuarioToken.h"
#include "app/records/Version.h"
#include "engine/core/View.h"
#include "engine/ui/Text.h"
#include "net/webapi/ServerManager.h"
#include "net/webapi/WebApiFixture.h"
#include "platform/json/JsonMapping.h"

namespace {

using Tavo::Ludara::Globals;
using Tavo::Ludara::ServerManager;
using Tavo::Ludara::Usuario;
using Tavo::Ludara::VersionController;
using WebApiTesting::Wrapped;

class ServerManagerTest : public WebApiTesting::WebApiTest {
public:
    // An empty text is a valid result, the one a failed call gives, so `called` tells it apart
    // from a callback that has not run yet.
    struct Outcome {
        bool called = false;
        std::optional<std::string> text;
    };

    // The callback keeps a reference, so the Outcome must outlive the call; tests declare it
    // before the call and wait with Finish.
    ServerManager::Callback Into(Outcome& outcome) {
        return [&outcome](std::optional<std::string> text) {
            EXPECT_FALSE(outcome.called) << "a callback runs exactly once";
            outcome.called = true;
            outcome.text = std::move(text);
        };
    }
    // A failed ASSERT leaves only this helper, not the test that called it; the test goes on with
    // the Outcome as it is.
    void Finish(const Outcome& outcome) { ASSERT_TRUE(RunUntil([&] { return outcome.called; })); }

    Outcome Login(const std::string& answer, int status = 200) {
        // The answer is in place before the call starts, so the request cannot meet a 404.
        api.Answer("login", answer, status);
        Outcome outcome;
        ServerManager::instance().DoLogin("ana", "segredo", Into(outcome));
        Finish(outcome);
        return outcome;
    }
};

TEST_F(ServerManagerTest, AnswersAreDecodedAsWhatTheyAre) {
    // Quotes and backslashes inside the document's own texts survive the unwrapping.
    const std::string document = R"({"Sucesso":true,"Mensagem":"a\"b c:\\temp"})";
    struct Case {
        std::string answer;
        int status;
        std::optional<std::string> expected;
    };
    // One layer of JSON string is taken off when there is one, and other JSON passes as it stands.
    // A wrapped empty text gives "", which is a success and differs from no value. HTML counts as
    // a failure even inside a wrapped string with status 200, and status 500 discards a body that
    // would otherwise be good.
    const Case cases[] = {
        {Wrapped(document), 200, document},
        {"42", 200, "42"},
        {"true", 200, "true"},
        {document, 200, document},  // a plain document passes unchanged
        {Wrapped(""), 200, ""},
        {"<!DOCTYPE html><html>erro</html>", 200, std::nullopt},
        {Wrapped("<p><!DOCTYPE html></p>"), 200, std::nullopt},
        {Wrapped(document), 500, std::nullopt},
    };
    // Only the first round runs the version check; later ones find the settings loaded. The
    // overlay has to be gone after failures as well as successes.
    for (const Case& c : cases) {
        const Outcome outcome = Login(c.answer, c.status);
        EXPECT_EQ(outcome.text, c.expected) << c.answer << " with status " << c.status;
        EXPECT_FALSE(OverlayShown());
    }
    // Taking the text without a check relies on the first case above, which expects this same
    // answer to give a value.
    auto read = Platform::Json::FromJson<Usuario::UsuarioTavoLogin>(*Login(Wrapped(document)).text);
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read->Mensagem, "a\"b c:\\temp");
}

TEST_F(ServerManagerTest, TheFirstCallRunsTheVersionCheckAndSendsTheLoginRecord) {
    ASSERT_FALSE(VersionController::versionConfig);
    Outcome outcome;
    ServerManager::instance().DoLogin("ana", "segredo", Into(outcome));
    EXPECT_TRUE(OverlayShown()) << "the overlay covers the screen while the call runs";
    // No frame has been run since DoLogin; Finish runs the first, after this answer is set.
    api.Answer("login", Wrapped("{}"));
    Finish(outcome);
    ASSERT_TRUE(VersionController::versionConfig);
    EXPECT_EQ(VersionController::versionConfig->webapiUrl, api.BaseUrl());

    const auto versions = api.RequestsTo("version");
    ASSERT_EQ(versions.size(), 1u);
    // The check posts a Version record of its own, so the request body is read with the same type
    // as the answer.
    auto sent = Platform::Json::FromJson<Tavo::Ludara::Version>(versions[0].body);
    ASSERT_TRUE(sent);
    EXPECT_FALSE(sent->isDev);
    EXPECT_EQ(sent->platform, 3);
    EXPECT_EQ(sent->versionNumber, "4.0.0");

    const auto logins = api.RequestsTo("login");
    ASSERT_EQ(logins.size(), 1u);
    auto body = Platform::Json::FromJson<Usuario>(logins[0].body);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->Apelido, "ana");
    EXPECT_EQ(body->Senha, "segredo");
    EXPECT_EQ(body->plataforma, Tavo::Ludara::Plataforma::WEB);
    EXPECT_EQ(logins[0].headers.find("Content-Type")->second, "application/json");
    // (Before login the token header goes out empty; the test server drops empty headers, and the
    // HTTP client's own tests show that it sends them.)

    Globals::playerToken = "t0k3n";
    // A second call in the same test: it carries the token set just above, and the settings from
    // the first call are still there.
    Login(Wrapped("{}"));
    // The log is oldest first, so back() is the call just made.
    const auto second = api.RequestsTo("login").back();
    EXPECT_EQ(second.headers.find("viravuz")->second, "t0k3n");
    EXPECT_EQ(Platform::Json::FromJson<Usuario>(second.body)->versao, "4.0.0") << "the version the check answered";
    EXPECT_EQ(api.RequestsTo("version").size(), 1u) << "the settings are loaded once";
}

TEST_F(ServerManagerTest, AFailedVersionCheckEndsTheCallWithoutSendingIt) {
    // The login answer is ready on the server, so an empty result can only come from the failed
    // check, and the empty request list confirms that the login was not sent.
    api.VersionDown();
    const Outcome outcome = Login(Wrapped("{}"));
    EXPECT_EQ(outcome.text, std::nullopt);
    EXPECT_FALSE(VersionController::versionConfig);
    EXPECT_TRUE(api.RequestsTo("login").empty());
    EXPECT_FALSE(OverlayShown());
}

TEST_F(ServerManagerTest, ACallThatIsNeverAnsweredTimesOutLikeATransportError) {
    // Far below the 20 seconds RunUntil waits, so the client's own timeout ends the call and not
    // the test's guard.
    VersionController::requestTimeout = std::chrono::milliseconds(300);
    api.Hang("login");
    Outcome outcome;
    ServerManager::instance().DoLogin("ana", "segredo", Into(outcome));
    Finish(outcome);
    EXPECT_EQ(outcome.text, std::nullopt);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(ServerManagerTest, CallsShareOneOverlayThatTheFirstToEndRemoves) {
    // Settings filled in by hand skip the version check, so both calls go straight to their
    // endpoints.
    VersionController::versionConfig = Tavo::Ludara::Version{};
    VersionController::versionConfig->webapiUrl = api.BaseUrl();
    VersionController::requestTimeout = std::chrono::milliseconds(400);
    api.Hang("UserDetails");
    api.Answer("login", Wrapped("{}"));
    Outcome slow;
    Outcome quick;
    // The held call starts first and brings up the overlay. The login and the explicit request for
    // another text then find it shown, which must give neither a second overlay nor a new text.
    ServerManager::instance().GetFriendDetails(7, Into(slow));
    ServerManager::instance().DoLogin("ana", "segredo", Into(quick));
    ServerManager::instance().ShowWaitingAnim("Reconectando...");
    runner.RunFrames(1);
    ASSERT_EQ(runtime.FindAllWithTag(Tavo::Ludara::WaitingOverlayTemplate::kTag).size(), 1u);
    const Engine::View& overlay = *Tavo::Ludara::WaitingOverlay::Shared().waitingAnimation.Get();
    EXPECT_EQ(overlay.GetComponentInChildren<Engine::Text>(true)->text, "") << "a shown overlay keeps its text";
    Finish(quick);
    EXPECT_FALSE(OverlayShown()) << "the first call to end removes the shared overlay";
    // The login is answered at once while the other call is held until its 400 ms run out, so it
    // is still pending here although the overlay is gone.
    EXPECT_FALSE(slow.called);
    Finish(slow);
    EXPECT_EQ(slow.text, std::nullopt);
}

TEST_F(ServerManagerTest, AReportCallsBackAtOnceWithoutTheNetwork) {
    Outcome outcome;
    ServerManager::instance().SendReportPlayer(1, 2, 3, "ofensivo", Into(outcome));
    // No frame has run yet, so the callback must have run inside SendReportPlayer itself.
    EXPECT_TRUE(outcome.called);
    EXPECT_EQ(outcome.text, "");
    EXPECT_FALSE(OverlayShown());
    // A few frames give a request that was merely put off the chance to show up in the log.
    runner.RunFrames(3);
    EXPECT_TRUE(api.Requests().empty());
}

TEST_F(ServerManagerTest, EndpointsPostTheirBodiesToTheirPaths) {
    VersionController::versionConfig = Tavo::Ludara::Version{};
    VersionController::versionConfig->webapiUrl = api.BaseUrl();
    ServerManager& manager = ServerManager::instance();
    // Bodies are compared as text, so the order of members, null values and the form of numbers
    // all count.
    struct Case {
        std::function<void(ServerManager::Callback)> call;
        std::string path;
        std::string body;
    };
    // 9000000000 does not fit in 32 bits, so a narrowed id would show in the body. The quotes in
    // the clan name must come out escaped. The two rankings differ in "Versao": "4.0.0" for one
    // and null for the other.
    const Case cases[] = {
        {[&](auto done) { manager.GetClanRanking(9000000000, done); }, "RankingCla", "9000000000"},
        {[&](auto done) { manager.SearchClan("Os \"Bravos\"", done); }, "Cla/SearchClan", R"("Os \"Bravos\"")"},
        {[&](auto done) { manager.GetFriendDetails(12, done); }, "UserDetails", R"({"id":12})"},
        {[&](auto done) { manager.GetRanking(5, done, "ranking"); }, "ranking",
         R"({"IdUsuario":5,"Quantidade":0,"Pagina":0,"Versao":"4.0.0"})"},
        {[&](auto done) { manager.GetRankingTorneio(5, done); }, "rankingTorneio",
         R"({"IdUsuario":5,"Quantidade":0,"Pagina":0,"Versao":null})"},
        {[&](auto done) { manager.DoLoginToken("abc", done); }, "token",
         R"({"AccessToken":"abc","Versao":"4.0.0","Plataforma":1})"},
    };
    for (const Case& c : cases) {
        // A bare true is no JSON string, so it reaches the callback unchanged.
        api.Answer(c.path, "true");
        Outcome outcome;
        c.call(Into(outcome));
        Finish(outcome);
        EXPECT_EQ(outcome.text, "true") << c.path;
        const auto seen = api.RequestsTo(c.path);
        ASSERT_FALSE(seen.empty()) << c.path;
        EXPECT_EQ(seen.back().body, c.body) << c.path;
    }
}

} // namespace
