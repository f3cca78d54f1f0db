// The game server against clients that break the rules, over real loopback sockets: every kind of
// bad input closes that one connection with one log line while the other sessions go on; idle,
// non-reading and surplus clients are closed or refused.

#include <gtest/gtest.h>

#include <thread>

#include "net/wire/Value.h"
#include "server/support/LogCapture.h"
#include "tests/net/support/RawGameSocket.h"
#include "tests/net/support/TestGameServer.h"

namespace {

using NetTest::RawGameSocket;
using NetTest::TestGameServer;
using Tavo::Wire::Object;
using namespace std::chrono_literals;

std::string Header(std::uint32_t length) {
    return {static_cast<char>(length >> 24), static_cast<char>(length >> 16), static_cast<char>(length >> 8),
            static_cast<char>(length)};
}

const Object kPing{{"k", "ext"}, {"cmd", "ping"}, {"room", nullptr}, {"params", Object{}}};

bool AnswersPing(RawGameSocket& socket) {
    socket.SendFrame(kPing);
    const auto answer = socket.ReadKind("ext");
    return answer && answer->GetString("cmd") == "ping";
}

TEST(GameServerLimits, BadInputClosesThatConnectionOnlyWithOneLogLine) {
    const struct {
        const char* what;
        bool loginFirst;
        std::string bytes;
        const char* logged;
    } cases[] = {
        {"a frame over the limit", false, Header(262145), "over the limit"},
        {"a length of 0", false, Header(0), "length 0"},
        {"bytes that are not MessagePack", false, Header(3) + "\xc1\xc1\xc1", "not MessagePack"},
        {"a map without k", true, Tavo::Wire::EncodeFrame(Object{{"cmd", "ping"}}), "without a string \"k\""},
        {"a first frame that is not login", false, Tavo::Wire::EncodeFrame(kPing), "not \"login\""},
        {"an unknown kind first", false, Tavo::Wire::EncodeFrame(Object{{"k", "hello"}}), "not \"login\""},
        {"a login with a number for zone", false,
         Tavo::Wire::EncodeFrame(Object{{"k", "login"}, {"zone", 1}, {"user", "a"}, {"pass", "b"}}), "\"zone\""},
        {"an ext with a number for cmd", true,
         Tavo::Wire::EncodeFrame(Object{{"k", "ext"}, {"cmd", 5}, {"params", Object{}}}), "\"cmd\""},
        {"a pub with a string room", true,
         Tavo::Wire::EncodeFrame(Object{{"k", "pub"}, {"room", "one"}, {"text", "oi"}}), "\"room\""},
        {"a second login", true,
         Tavo::Wire::EncodeFrame(Object{{"k", "login"}, {"zone", "Ludara"}, {"user", "x"}, {"pass", "secret"}}),
         "second \"login\""},
    };
    TestGameServer server;
    RawGameSocket bystander(server.port());
    ASSERT_EQ(bystander.Login("Ludara", "bystander")->GetString("k"), "loginOk");
    for (const auto& c : cases) {
        const ServerTest::LogCapture log;
        RawGameSocket offender(server.port());
        if (c.loginFirst) {
            ASSERT_EQ(offender.Login("Ludara", "offender")->GetString("k"), "loginOk") << c.what;
        }
        offender.SendBytes(c.bytes);
        EXPECT_TRUE(offender.ClosedByServer()) << c.what;
        EXPECT_TRUE(AnswersPing(bystander)) << "after " << c.what;
        const auto lines = log.Lines();
        ASSERT_EQ(lines.size(), 1u) << c.what;
        EXPECT_NE(lines[0].find("closed: protocol error"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
    }
}

TEST(GameServerLimits, UnknownKindsAndKeysAreIgnoredAndLoggedOnce) {
    TestGameServer server;
    const ServerTest::LogCapture log;
    RawGameSocket client(server.port());
    ASSERT_EQ(client.Login("Ludara", "ana")->GetString("k"), "loginOk");
    for (int i = 0; i < 3; ++i) {
        client.SendFrame(Object{{"k", "emote"}, {"face", ":)"}});
        client.SendFrame(Object{{"k", "ext"}, {"cmd", "ping"}, {"params", Object{}}, {"extra", 1}});
        ASSERT_TRUE(client.ReadKind("ext"));
    }
    const auto count = [&log](const std::string& text) {
        std::size_t n = 0;
        for (const auto& line : log.Lines()) n += line.find(text) != std::string::npos;
        return n;
    };
    EXPECT_EQ(count("unknown kind \"emote\""), 1u);
    EXPECT_EQ(count("unknown key \"ext.extra\""), 1u);
}

TEST(GameServerLimits, RefusedLoginsAndUnknownZonesGetALoginErrorAndAClose) {
    TestGameServer server;
    const struct {
        const char* zone;
        const char* pass;
        int code;
    } cases[] = {{"Ludara", "wrong", 7}, {"LudaraFriends", "", 7}, {"Elsewhere", "secret", 1}};
    for (const auto& c : cases) {
        RawGameSocket client(server.port());
        client.SendFrame(Object{{"k", "login"}, {"zone", c.zone}, {"user", "ana"}, {"pass", c.pass}, {"params", Object{}}});
        const auto answer = client.ReadFrame();
        ASSERT_TRUE(answer) << c.zone;
        EXPECT_EQ(answer->GetString("k"), "loginError");
        EXPECT_EQ(answer->GetInt("code"), c.code);
        EXPECT_TRUE(client.ClosedByServer()) << c.zone;
    }
    EXPECT_EQ(server.UsersIn("Ludara"), 0u);
}

TEST(GameServerLimits, AFaultyHandlerOrLoginCheckCostsOnlyThatRequest) {
    TestGameServer server;
    const ServerTest::LogCapture log;
    RawGameSocket client(server.port());
    ASSERT_EQ(client.Login("Ludara", "ana")->GetString("k"), "loginOk");
    client.SendFrame(Object{{"k", "ext"}, {"cmd", "fail"}, {"params", Object{}}});
    EXPECT_TRUE(AnswersPing(client));
    EXPECT_TRUE(log.Saw("\"fail\" failed: a handler's fault"));
    RawGameSocket faulty(server.port());
    EXPECT_EQ(faulty.Login("Ludara", "faulty")->GetString("k"), "loginError");
    EXPECT_TRUE(AnswersPing(client));
}

TEST(GameServerLimits, AClientThatStopsReadingIsClosedAtTheSendCap) {
    Tavo::Ludara::Server::GameServerOptions options;
    options.sendCap = 64 * 1024;
    TestGameServer server(options);
    const ServerTest::LogCapture log;
    RawGameSocket reader(server.port());
    reader.ShrinkReceiveBuffer();
    ASSERT_EQ(reader.Login("Ludara", "slow")->GetString("k"), "loginOk");
    const Object echo{{"k", "ext"}, {"cmd", "echo"}, {"params", Object{{"pad", std::string(60000, 'x')}}}};
    // Loopback buffers take a few megabytes before the server's queue starts to grow.
    for (int i = 0; i < 2000 && !log.Saw("not reading"); ++i) reader.SendFrame(echo);
    EXPECT_TRUE(log.Saw("the client is not reading"));
    EXPECT_TRUE(reader.ClosedByServer());
    EXPECT_EQ(server.UsersIn("Ludara"), 0u);
}

TEST(GameServerLimits, ASilentSessionIsClosedAfterTheIdleTimeout) {
    Tavo::Ludara::Server::GameServerOptions options;
    options.idleTimeout = 300ms;
    TestGameServer server(options);
    RawGameSocket silent(server.port());
    RawGameSocket talker(server.port());
    ASSERT_EQ(talker.Login("Ludara", "talker")->GetString("k"), "loginOk");
    ASSERT_EQ(silent.Login("Ludara", "silent")->GetString("k"), "loginOk");
    for (int i = 0; i < 6; ++i) {  // 600 ms of pings at twice the timeout's pace
        std::this_thread::sleep_for(100ms);
        ASSERT_TRUE(AnswersPing(talker)) << i;
    }
    EXPECT_TRUE(silent.ClosedByServer(1s));
    EXPECT_TRUE(AnswersPing(talker));
}

TEST(GameServerLimits, ConnectionsPastTheSessionCapAreRefusedCleanly) {
    Tavo::Ludara::Server::GameServerOptions options;
    options.maxSessions = 2;
    TestGameServer server(options);
    RawGameSocket first(server.port());
    RawGameSocket second(server.port());
    ASSERT_EQ(first.Login("Ludara", "a")->GetString("k"), "loginOk");
    ASSERT_EQ(second.Login("Ludara", "b")->GetString("k"), "loginOk");
    RawGameSocket third(server.port());
    const auto refusal = third.ReadFrame();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->GetString("k"), "loginError");
    EXPECT_EQ(refusal->GetInt("code"), 3);
    EXPECT_TRUE(third.ClosedByServer());
    EXPECT_EQ(server.server().SessionCount(), 2u);
    EXPECT_TRUE(AnswersPing(first));
}

} // namespace
