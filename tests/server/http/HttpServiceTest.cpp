// The HTTP service on real loopback ports: binding, stopping, routing, the method filter, the
// log and the limits that protect it from slow, idle, oversized and too many clients.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "server/http/HttpService.h"
#include "server/support/LogCapture.h"
#include "server/support/RawHttp.h"

namespace Tavo::Ludara::Server {
namespace {

using namespace std::chrono_literals;
using ServerTest::Send;
using ServerTest::SendRaw;

HttpLimits ShortLimits() {
    HttpLimits limits;
    limits.headTime = 300ms;
    limits.bodyTime = 300ms;
    limits.idleTime = 300ms;
    return limits;
}

class HttpServiceTest : public ::testing::Test {
protected:
    void Start(HttpLimits limits = {}) {
        http_ = std::make_unique<HttpService>(limits);
        http_->Routes().Add("GET", "/hello", [](const IncomingRequest&) { return HttpAnswer::Text(200, "olá"); });
        http_->Routes().Add("POST", "/echo", [](const IncomingRequest& request) {
            return HttpAnswer::Text(200, request.body);
        }, RouteOptions{.blocking = true});
        http_->Routes().Add("GET", "/files/", [](const IncomingRequest& request) {
            return HttpAnswer::Text(200, "prefix " + std::string(request.Path()));
        }, RouteOptions{.prefix = true});
        std::string error;
        ASSERT_TRUE(http_->Bind("127.0.0.1", 0, error)) << error;
        http_->Start();
    }

    std::uint16_t Port() const { return http_->Port(); }

    ServerTest::LogCapture log_;
    std::unique_ptr<HttpService> http_;
};

TEST_F(HttpServiceTest, ServesOnAFreePortUntilStopped) {
    Start();
    ASSERT_NE(Port(), 0);
    EXPECT_TRUE(http_->Running());
    EXPECT_EQ(Send(Port(), "GET", "/hello").body, "olá");

    http_->Stop();
    EXPECT_FALSE(http_->Running());
    EXPECT_TRUE(ServerTest::ConnectionRefused(Port()));
    http_->Stop();
}

TEST_F(HttpServiceTest, ATakenPortIsAnError) {
    Start();
    HttpService second;
    std::string error;
    EXPECT_FALSE(second.Bind("127.0.0.1", Port(), error));
    EXPECT_NE(error.find(std::to_string(Port())), std::string::npos) << error;
}

TEST_F(HttpServiceTest, RoutesByExactPathAndLongestPrefix) {
    Start();
    EXPECT_EQ(Send(Port(), "GET", "/files/a/b?x=1").body, "prefix /files/a/b");
    EXPECT_EQ(Send(Port(), "GET", "/hello?x=1").body, "olá");
    EXPECT_EQ(Send(Port(), "GET", "/hello/more").status, 404);
    EXPECT_EQ(Send(Port(), "POST", "/elsewhere").status, 404);
}

TEST_F(HttpServiceTest, MethodsNotAllowedAre405AndTheConnectionStaysInStep) {
    Start();
    // The refused request's body is consumed, so the next request on the same connection is read
    // from its own first byte rather than from the leftover body.
    ServerTest::RawConnection connection(Port());
    const std::string body = "GET /smuggled HTTP/1.1\r\n\r\n";
    connection.Send("PUT /hello HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(body.size()) +
                    "\r\n\r\n" + body);
    const ServerTest::RawResponse refused = connection.ReceiveResponse();
    EXPECT_EQ(refused.status, 405);
    EXPECT_EQ(refused.headers.at("allow"), "GET, HEAD, POST");

    connection.Send(ServerTest::RequestText("GET", "/hello"));
    const ServerTest::RawResponse next = connection.ReceiveUntilClosed();
    EXPECT_EQ(next.status, 200);
    EXPECT_EQ(next.body, "olá");
    EXPECT_TRUE(next.trailing.empty()) << next.trailing;
}

TEST_F(HttpServiceTest, BlockingRoutesAnswerOnAKeptAliveConnection) {
    Start();
    ServerTest::RawConnection connection(Port());
    for (const std::string text : {"novas", "de novo"}) {
        connection.Send("POST /echo HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(text.size()) +
                        "\r\n\r\n" + text);
        const ServerTest::RawResponse response = connection.ReceiveResponse();
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.body, text);
    }
}

TEST_F(HttpServiceTest, ABodyAnnouncedWithExpectIsInvitedThenAnswered) {
    Start();
    ServerTest::RawConnection connection(Port());
    connection.Send("POST /echo HTTP/1.1\r\nHost: a\r\nExpect: 100-continue\r\nContent-Length: 5\r\n\r\n");
    const ServerTest::RawResponse invitation = connection.ReceiveHead();
    EXPECT_EQ(invitation.status, 100);
    connection.Send("novas");
    const ServerTest::RawResponse answer = connection.ReceiveResponse();
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, "novas");
}

TEST_F(HttpServiceTest, AHandlerThatThrowsAnswers500AndTheServerGoesOn) {
    http_ = std::make_unique<HttpService>();
    http_->Routes().Add("GET", "/throws", [](const IncomingRequest&) -> HttpAnswer { throw std::runtime_error("x"); });
    http_->Routes().Add("GET", "/blocking", [](const IncomingRequest&) -> HttpAnswer { throw 7; },
                        RouteOptions{.blocking = true});
    std::string error;
    ASSERT_TRUE(http_->Bind("127.0.0.1", 0, error)) << error;
    http_->Start();
    EXPECT_EQ(Send(Port(), "GET", "/throws").status, 500);
    EXPECT_EQ(Send(Port(), "GET", "/blocking").status, 500);
    EXPECT_EQ(Send(Port(), "GET", "/throws").status, 500);
    EXPECT_TRUE(log_.Saw("HTTP handler for /throws failed: x"));
}

TEST_F(HttpServiceTest, EveryRequestIsLoggedInOneLineWithQueryValuesHidden) {
    Start();
    Send(Port(), "GET", "/hello?c=segredo&x");
    Send(Port(), "HEAD", "/hello");
    Send(Port(), "GET", "/missing");
    Send(Port(), "DELETE", "/hello");
    http_->Stop();

    EXPECT_TRUE(log_.Saw("GET /hello?c=*&x 200 " + std::to_string(std::string("olá").size())));
    EXPECT_FALSE(log_.Saw("segredo"));
    EXPECT_TRUE(log_.Saw("HEAD /hello 200 0"));
    EXPECT_TRUE(log_.Saw("GET /missing 404 "));
    EXPECT_TRUE(log_.Saw("DELETE /hello 405 "));
}

TEST_F(HttpServiceTest, HeadGivesTheLengthWithoutTheBody) {
    Start();
    const ServerTest::RawResponse response = Send(Port(), "HEAD", "/hello");
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.headers.at("content-length"), std::to_string(std::string("olá").size()));
    EXPECT_TRUE(response.body.empty());
    EXPECT_TRUE(response.trailing.empty());
}

TEST_F(HttpServiceTest, OversizedBodiesAndHeadsAreRefused) {
    Start();
    const std::string big(64 * 1024 + 1, 'x');
    const ServerTest::RawResponse body = SendRaw(
        Port(), "POST /echo HTTP/1.1\r\nHost: a\r\nContent-Length: " + std::to_string(big.size()) + "\r\n\r\n" + big);
    EXPECT_EQ(body.status, 413);
    const std::string fits(64 * 1024, 'x');
    EXPECT_EQ(SendRaw(Port(), "POST /echo HTTP/1.1\r\nHost: a\r\nConnection: close\r\nContent-Length: " +
                                  std::to_string(fits.size()) + "\r\n\r\n" + fits)
                  .body.size(),
              fits.size());
    const ServerTest::RawResponse head =
        SendRaw(Port(), "GET /hello HTTP/1.1\r\nHost: a\r\nX-Big: " + std::string(20 * 1024, 'y') + "\r\n\r\n");
    EXPECT_EQ(head.status, 431);
    EXPECT_EQ(SendRaw(Port(), "GET /hello HTTP/9\r\n\r\n").status, 400);
}

TEST_F(HttpServiceTest, SlowSendersAreClosed) {
    Start(ShortLimits());
    // A head that never ends and a body that never comes.
    ServerTest::RawConnection slowHead(Port());
    slowHead.Send("GET /hello HTTP/1.1\r\nHost: a\r\n");
    ServerTest::RawConnection slowBody(Port());
    slowBody.Send("POST /echo HTTP/1.1\r\nHost: a\r\nContent-Length: 10\r\n\r\nabc");
    const auto started = std::chrono::steady_clock::now();
    EXPECT_THROW(slowHead.ReceiveResponse(), std::runtime_error);
    EXPECT_THROW(slowBody.ReceiveResponse(), std::runtime_error);
    // Closed well before the 30 s guard of the raw connection.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
    EXPECT_EQ(Send(Port(), "GET", "/hello").status, 200);
}

TEST_F(HttpServiceTest, KeptAliveConnectionsEndAfterTheIdleLimit) {
    Start(ShortLimits());
    ServerTest::RawConnection connection(Port());
    connection.Send("GET /hello HTTP/1.1\r\nHost: a\r\n\r\n");
    EXPECT_EQ(connection.ReceiveResponse().status, 200);
    // Nothing more is sent: the server closes the connection by itself.
    EXPECT_EQ(connection.WaitUntilClosed(), "");
    EXPECT_TRUE(ServerTest::WaitFor([&] { return http_->OpenConnections() == 0; }));
}

TEST_F(HttpServiceTest, BeyondTheConnectionCapNewConnectionsAreClosed) {
    HttpLimits limits;
    limits.maxConnections = 3;
    Start(limits);
    std::vector<std::unique_ptr<ServerTest::RawConnection>> held;
    for (int i = 0; i < 3; ++i) held.push_back(std::make_unique<ServerTest::RawConnection>(Port()));
    ASSERT_TRUE(ServerTest::WaitFor([&] { return http_->OpenConnections() == 3; }));
    EXPECT_THROW(Send(Port(), "GET", "/hello"), std::runtime_error);
    // The open ones are still served.
    held[0]->Send(ServerTest::RequestText("GET", "/hello"));
    EXPECT_EQ(held[0]->ReceiveResponse().status, 200);
    held.clear();
    ASSERT_TRUE(ServerTest::WaitFor([&] { return http_->OpenConnections() == 0; }));
    EXPECT_EQ(Send(Port(), "GET", "/hello").status, 200);
}

} // namespace
} // namespace Tavo::Ludara::Server
