// The HTTP service on real loopback ports: binding, stopping, the method filter and the log.
#include <gtest/gtest.h>

#include <string>

#include "server/http/HttpService.h"
#include "server/support/LogCapture.h"
#include "server/support/RawHttp.h"

namespace Tavo::Ludara::Server {
namespace {

using ServerTest::Send;
using ServerTest::SendRaw;

void StartOnFreePort(HttpService& http) {
    std::string error;
    ASSERT_TRUE(http.Bind("127.0.0.1", 0, error)) << error;
    http.Start();
}

void AddHelloRoute(HttpService& http) {
    http.Routes().Get("/hello", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("olá", "text/plain");
    });
}

TEST(HttpServiceTest, ServesOnAFreePortUntilStopped) {
    HttpService http;
    AddHelloRoute(http);
    StartOnFreePort(http);
    ASSERT_NE(http.Port(), 0);
    EXPECT_TRUE(http.Running());
    EXPECT_EQ(Send(http.Port(), "GET", "/hello").body, "olá");

    http.Stop();
    EXPECT_FALSE(http.Running());
    EXPECT_TRUE(ServerTest::ConnectionRefused(http.Port()));
    http.Stop();
}

TEST(HttpServiceTest, ATakenPortIsAnError) {
    HttpService first;
    StartOnFreePort(first);
    HttpService second;
    std::string error;
    EXPECT_FALSE(second.Bind("127.0.0.1", first.Port(), error));
    EXPECT_NE(error.find(std::to_string(first.Port())), std::string::npos) << error;
}

TEST(HttpServiceTest, MethodsNotAllowedAre405AndTheConnectionStaysInStep) {
    HttpService http;
    AddHelloRoute(http);
    StartOnFreePort(http);
    // The refused request's body is consumed, so the next request on the same connection is read
    // from its own first byte rather than from the leftover body.
    ServerTest::RawConnection connection(http.Port());
    const std::string body = "GET /smuggled HTTP/1.1\r\n\r\n";
    connection.Send("POST /hello HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(body.size()) +
                    "\r\n\r\n" + body);
    const ServerTest::RawResponse refused = connection.ReceiveResponse();
    EXPECT_EQ(refused.status, 405);
    EXPECT_EQ(refused.headers.at("allow"), "GET, HEAD");

    connection.Send(ServerTest::RequestText("GET", "/hello"));
    const ServerTest::RawResponse next = connection.ReceiveUntilClosed();
    EXPECT_EQ(next.status, 200);
    EXPECT_EQ(next.body, "olá");
    EXPECT_TRUE(next.trailing.empty()) << next.trailing;
}

TEST(HttpServiceTest, AnAllowedMethodReachesItsRoute) {
    HttpService http;
    http.Routes().Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.body, "text/plain");
    });
    http.AllowMethod("POST");
    StartOnFreePort(http);
    const std::string post = "POST /echo HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                             "Content-Length: 5\r\n\r\nnovas";
    const ServerTest::RawResponse response = SendRaw(http.Port(), post);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "novas");
    EXPECT_EQ(Send(http.Port(), "POST", "/elsewhere").status, 404);
    EXPECT_EQ(Send(http.Port(), "PUT", "/echo").headers.at("allow"), "GET, HEAD, POST");
}

TEST(HttpServiceTest, EveryRequestIsLoggedInOneLine) {
    const ServerTest::LogCapture log;
    HttpService http;
    AddHelloRoute(http);
    StartOnFreePort(http);
    Send(http.Port(), "GET", "/hello?x=1");
    Send(http.Port(), "HEAD", "/hello");
    Send(http.Port(), "GET", "/missing");
    Send(http.Port(), "DELETE", "/hello");
    http.Stop();

    EXPECT_TRUE(log.Saw("GET /hello?x=1 200 " + std::to_string(std::string("olá").size())));
    EXPECT_TRUE(log.Saw("HEAD /hello 200 0"));
    EXPECT_TRUE(log.Saw("GET /missing 404 "));
    EXPECT_TRUE(log.Saw("DELETE /hello 405 "));
}

} // namespace
} // namespace Tavo::Ludara::Server
