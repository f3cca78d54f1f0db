// The HTTP service on real loopback ports: binding, stopping, routing, the method filter, the
// log and the limits that protect it from slow, silent, idle, oversized, header-bombing and too
// many clients; pipelining, half-closed clients and the listen backlog.
#include <dirent.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "server/http/HttpService.h"
#include "server/http/LogSafeText.h"
#include "server/support/LogCapture.h"
#include "server/support/RawHttp.h"

namespace Tavo::Ludara::Server {
namespace {

using namespace std::chrono_literals;
using ServerTest::Send;
using ServerTest::SendRaw;

// Cuts the three time limits to 300 ms so that a test can wait for a timeout to happen; every
// other limit keeps its default, so sizes and the connection cap are those of a plain HttpLimits.
HttpLimits ShortLimits() {
    HttpLimits limits;
    limits.headTime = 300ms;
    limits.bodyTime = 300ms;
    limits.idleTime = 300ms;
    return limits;
}

// Each test gets its own service, port and log. The service exists only after Start (or after a
// test builds one itself), and Port() dereferences it, so nothing may ask for the port earlier.
class HttpServiceTest : public ::testing::Test {
protected:
    // Routes are added before Bind and Start, so no request can arrive while the table is still
    // being filled. A failed ASSERT here leaves only this helper: the calling test runs on with a
    // service that was never started.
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
        // Port 0 lets the system pick a free port, so tests running side by side do not collide;
        // Port() then tells which one it was.
        ASSERT_TRUE(http_->Bind("127.0.0.1", 0, error)) << error;
        http_->Start();
    }

    std::uint16_t Port() const { return http_->Port(); }

    // Declared before http_, and so destroyed after it: what the service logs while it is being
    // destroyed still finds the capture alive.
    ServerTest::LogCapture log_;
    std::unique_ptr<HttpService> http_;
};

TEST_F(HttpServiceTest, ServesOnAFreePortUntilStopped) {
    Start();
    ASSERT_NE(Port(), 0);
    EXPECT_TRUE(http_->Running());
    EXPECT_EQ(Send(Port(), "GET", "/hello").body, "olá");

    // The port is still read after Stop, so the refusal check counts on the service reporting its
    // former number. The second Stop below checks that stopping twice does no harm.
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
    // The message has to name the port, so that whoever reads it knows which one was taken.
    EXPECT_NE(error.find(std::to_string(Port())), std::string::npos) << error;
}

TEST_F(HttpServiceTest, RoutesByExactPathAndLongestPrefix) {
    Start();
    // The query is not part of Path(): the handler gets "/files/a/b" and "?x=1" is gone from the
    // answer.
    EXPECT_EQ(Send(Port(), "GET", "/files/a/b?x=1").body, "prefix /files/a/b");
    EXPECT_EQ(Send(Port(), "GET", "/hello?x=1").body, "olá");
    // "/hello" was added without the prefix option, so a longer path under it is unknown. An
    // unknown path gives 404 for POST too, not 405.
    EXPECT_EQ(Send(Port(), "GET", "/hello/more").status, 404);
    EXPECT_EQ(Send(Port(), "POST", "/elsewhere").status, 404);
}

TEST_F(HttpServiceTest, MethodsNotAllowedAre405AndTheConnectionStaysInStep) {
    Start();
    // The refused request's body is consumed, so the next request on the same connection is read
    // from its own first byte rather than from the leftover body.
    ServerTest::RawConnection connection(Port());
    // The body is itself shaped like a request. If its 26 bytes stayed unread, the server would
    // take them for the next request and answer them before the real GET below.
    const std::string body = "GET /smuggled HTTP/1.1\r\n\r\n";
    connection.Send("PUT /hello HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(body.size()) +
                    "\r\n\r\n" + body);
    const ServerTest::RawResponse refused = connection.ReceiveResponse();
    EXPECT_EQ(refused.status, 405);
    // The list covers more than the one GET route registered for /hello: it also names POST, which
    // only /echo has, and HEAD, for which no route was added.
    EXPECT_EQ(refused.headers.at("allow"), "GET, HEAD, POST");

    connection.Send(ServerTest::RequestText("GET", "/hello"));
    // Reading up to the close, instead of for one response, also brings in anything sent after the
    // answer; a second answer would show up in trailing.
    const ServerTest::RawResponse next = connection.ReceiveUntilClosed();
    EXPECT_EQ(next.status, 200);
    EXPECT_EQ(next.body, "olá");
    EXPECT_TRUE(next.trailing.empty()) << next.trailing;
}

TEST_F(HttpServiceTest, BlockingRoutesAnswerOnAKeptAliveConnection) {
    Start();
    ServerTest::RawConnection connection(Port());
    // Two bodies of different length, 5 and 7 bytes, go over one connection, so anything left over
    // from the first request would spoil the second answer.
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
    // Only a head is read here because a 100 response has no body. It is an interim answer: the
    // same request still gets its final 200 once the five bytes have come.
    const ServerTest::RawResponse invitation = connection.ReceiveHead();
    EXPECT_EQ(invitation.status, 100);
    connection.Send("novas");
    const ServerTest::RawResponse answer = connection.ReceiveResponse();
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, "novas");
}

TEST_F(HttpServiceTest, AHandlerThatThrowsAnswers500AndTheServerGoesOn) {
    // Builds the service by hand because Start registers a fixed set of routes and these handlers
    // must be there before the service runs.
    http_ = std::make_unique<HttpService>();
    http_->Routes().Add("GET", "/throws", [](const IncomingRequest&) -> HttpAnswer { throw std::runtime_error("x"); });
    // Throws an int, which a catch of std::exception alone would let through, and does so on a
    // blocking route, so both kinds of route are covered.
    http_->Routes().Add("GET", "/blocking", [](const IncomingRequest&) -> HttpAnswer { throw 7; },
                        RouteOptions{.blocking = true});
    std::string error;
    ASSERT_TRUE(http_->Bind("127.0.0.1", 0, error)) << error;
    http_->Start();
    EXPECT_EQ(Send(Port(), "GET", "/throws").status, 500);
    EXPECT_EQ(Send(Port(), "GET", "/blocking").status, 500);
    // Asking again after both failures shows that neither exception ended the server or broke the
    // route.
    EXPECT_EQ(Send(Port(), "GET", "/throws").status, 500);
    EXPECT_TRUE(log_.Saw("HTTP handler for /throws failed: x"));
}

TEST_F(HttpServiceTest, EveryRequestIsLoggedInOneLineWithQueryValuesHidden) {
    Start();
    Send(Port(), "GET", "/hello?c=segredo&x");
    Send(Port(), "HEAD", "/hello");
    Send(Port(), "GET", "/missing");
    Send(Port(), "DELETE", "/hello");
    // The log is read only after Stop, so the checks do not race a line written after its client
    // already had the answer.
    http_->Stop();

    // The value of c becomes "*" while x, which has no value, stays as it is. The last number is
    // the body size in bytes, not letters: "olá" takes 4 in UTF-8.
    EXPECT_TRUE(log_.Saw("GET /hello?c=*&x 200 " + std::to_string(std::string("olá").size())));
    EXPECT_FALSE(log_.Saw("segredo"));
    // A HEAD answer is logged with 0 bytes, although its Content-Length header gives the size of
    // the full body.
    EXPECT_TRUE(log_.Saw("HEAD /hello 200 0"));
    EXPECT_TRUE(log_.Saw("GET /missing 404 "));
    EXPECT_TRUE(log_.Saw("DELETE /hello 405 "));
}

TEST_F(HttpServiceTest, HeadGivesTheLengthWithoutTheBody) {
    Start();
    const ServerTest::RawResponse response = Send(Port(), "HEAD", "/hello");
    EXPECT_EQ(response.status, 200);
    // The length is that of the body GET would send, while no body bytes follow; a client that got
    // them would read them as the start of its next response.
    EXPECT_EQ(response.headers.at("content-length"), std::to_string(std::string("olá").size()));
    EXPECT_TRUE(response.body.empty());
    EXPECT_TRUE(response.trailing.empty());
}

TEST_F(HttpServiceTest, OversizedBodiesAndHeadsAreRefused) {
    Start();
    // One byte past the limit: 65,537 is refused with 413, while the 65,536 bytes sent next are
    // accepted and echoed whole.
    const std::string big(64 * 1024 + 1, 'x');
    const ServerTest::RawResponse body = SendRaw(
        Port(), "POST /echo HTTP/1.1\r\nHost: a\r\nContent-Length: " + std::to_string(big.size()) + "\r\n\r\n" + big);
    EXPECT_EQ(body.status, 413);
    const std::string fits(64 * 1024, 'x');
    // SendRaw reads to the end of the connection, so an accepted request has to ask for the close;
    // the refused ones here do not ask.
    EXPECT_EQ(SendRaw(Port(), "POST /echo HTTP/1.1\r\nHost: a\r\nConnection: close\r\nContent-Length: " +
                                  std::to_string(fits.size()) + "\r\n\r\n" + fits)
                  .body.size(),
              fits.size());
    // The field value alone is 20 KiB, more than the 16 KiB a head may take, so the size refuses
    // it and not the number of fields.
    const ServerTest::RawResponse head =
        SendRaw(Port(), "GET /hello HTTP/1.1\r\nHost: a\r\nX-Big: " + std::string(20 * 1024, 'y') + "\r\n\r\n");
    EXPECT_EQ(head.status, 431);
    EXPECT_EQ(SendRaw(Port(), "GET /hello HTTP/9\r\n\r\n").status, 400);
}

TEST_F(HttpServiceTest, SlowSendersAreClosed) {
    Start(ShortLimits());
    // A head that never ends and a body that never comes.
    ServerTest::RawConnection slowHead(Port());
    // The blank line that ends a head is missing, so the server can never start on this request.
    slowHead.Send("GET /hello HTTP/1.1\r\nHost: a\r\n");
    ServerTest::RawConnection slowBody(Port());
    // Announces 10 bytes and sends 3, which puts the connection past its head and under the body
    // limit instead.
    slowBody.Send("POST /echo HTTP/1.1\r\nHost: a\r\nContent-Length: 10\r\n\r\nabc");
    const auto started = std::chrono::steady_clock::now();
    // The connections are dropped without any response, so reading one throws.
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
    // Polled, not checked once, because the client can see the close before the server has updated
    // its count.
    EXPECT_TRUE(ServerTest::WaitFor([&] { return http_->OpenConnections() == 0; }));
}

TEST_F(HttpServiceTest, BeyondTheConnectionCapNewConnectionsAreClosed) {
    HttpLimits limits;
    limits.maxConnections = 3;
    Start(limits);
    std::vector<std::unique_ptr<ServerTest::RawConnection>> held;
    for (int i = 0; i < 3; ++i) held.push_back(std::make_unique<ServerTest::RawConnection>(Port()));
    // A client's connect can succeed before the server has accepted the socket, so the test waits
    // for the count to reach 3; otherwise the next client might still find room.
    ASSERT_TRUE(ServerTest::WaitFor([&] { return http_->OpenConnections() == 3; }));
    EXPECT_THROW(Send(Port(), "GET", "/hello"), std::runtime_error);
    // The open ones are still served.
    held[0]->Send(ServerTest::RequestText("GET", "/hello"));
    EXPECT_EQ(held[0]->ReceiveResponse().status, 200);
    held.clear();
    // The freed places must be counted first, or the last request could be turned away by the cap
    // as the fourth client was.
    ASSERT_TRUE(ServerTest::WaitFor([&] { return http_->OpenConnections() == 0; }));
    EXPECT_EQ(Send(Port(), "GET", "/hello").status, 200);
}

// Builds a head with exactly the given number of fields, for 2 or more: Host and Connection are
// two of them, so the loop starts at 2. For 100 it adds 98 short ones.
std::string HeadWithFields(std::size_t fields) {
    std::string head = "GET /hello HTTP/1.1\r\nHost: a\r\n";
    for (std::size_t i = 2; i < fields; ++i) head += "a:b\r\n";
    return head + "Connection: close\r\n\r\n";
}

TEST_F(HttpServiceTest, SlowAndSilentConnectionsDoNotHoldOtherClients) {
    Start();  // the real limits: 10 s for a head
    // More than any pool of threads: silent sockets and heads sent a line at a time.
    std::vector<std::unique_ptr<ServerTest::RawConnection>> held;
    for (int i = 0; i < 140; ++i) held.push_back(std::make_unique<ServerTest::RawConnection>(Port()));
    for (int i = 0; i < 14; ++i) {
        held.push_back(std::make_unique<ServerTest::RawConnection>(Port()));
        held.back()->Send("GET /hello HTTP/1.1\r\n");
    }
    // All 154 connections, 140 silent and 14 with half a head, must be open at the same time
    // before the others are served. The test has to get through its checks within the 10 s head
    // limit, or the held ones start to close.
    ASSERT_TRUE(ServerTest::WaitFor([&] { return http_->OpenConnections() == held.size(); }));
    // Indexes from 140 on are the half-sent heads; each gets one more line and still no end, so
    // they stay unfinished.
    for (std::size_t i = 140; i < held.size(); ++i) held[i]->Send("X-Slow: 1\r\n");

    for (int i = 0; i < 5; ++i) EXPECT_EQ(Send(Port(), "GET", "/hello").status, 200);
    // Still held open while the others were answered (the last of which may not be gone yet).
    EXPECT_GE(http_->OpenConnections(), held.size());
}

TEST_F(HttpServiceTest, ASilentNewConnectionIsClosedAtTheHeadLimitNotTheIdleOne) {
    HttpLimits limits = ShortLimits();
    // If a new connection were given the idle time, the wait below would run into the 30 s guard
    // instead of ending after about 300 ms.
    limits.idleTime = std::chrono::minutes(10);  // beyond the raw connection's 30 s guard
    Start(limits);
    ServerTest::RawConnection silent(Port());
    EXPECT_EQ(silent.WaitUntilClosed(), "");
    // A kept-alive connection still gets its longer idle time: it is open after the head limit.
    ServerTest::RawConnection kept(Port());
    kept.Send("GET /hello HTTP/1.1\r\nHost: a\r\n\r\n");
    EXPECT_EQ(kept.ReceiveResponse().status, 200);
    // 900 ms, three times the head limit: a connection still measured by that limit after its
    // first answer would be gone by now.
    std::this_thread::sleep_for(3 * limits.headTime);
    kept.Send(ServerTest::RequestText("GET", "/hello"));
    EXPECT_EQ(kept.ReceiveResponse().status, 200);
}

TEST_F(HttpServiceTest, HeadsPastTheFieldCountAreRefusedWith431AndClosed) {
    Start();
    const struct {
        std::size_t fields;
        int status;
    } cases[] = {{100, 200}, {101, 431}, {2000, 431}};
    for (const auto& c : cases) {
        const ServerTest::RawResponse response = SendRaw(Port(), HeadWithFields(c.fields));
        EXPECT_EQ(response.status, c.status) << c.fields;
        // Closed after the refusal: nothing more arrived and SendRaw saw the end.
        EXPECT_TRUE(response.trailing.empty());
    }
    // One line for each of the two refused heads, 101 and 2000; the accepted one leaves none.
    EXPECT_EQ(log_.LinesWith("431: too many header fields"), 2u);
}

TEST_F(HttpServiceTest, AHeaderBombIsCutOffAtTheHeadLimit) {
    Start();
    // 3,000,000 "a:b" fields, 15 MB: the server answers 431 after its 16 KiB and stops reading.
    std::string bomb = "GET /hello HTTP/1.1\r\nHost: a\r\n";
    // Each field is 5 bytes long, so the whole 15 MB is reserved once instead of growing step by
    // step.
    bomb.reserve(bomb.size() + 3'000'000 * 5);
    for (int i = 0; i < 3'000'000; ++i) bomb += "a:b\r\n";
    ServerTest::RawConnection connection(Port());
    // Sending needs its own thread: the server stops reading early, so a send on the main thread
    // could block or fail before the response was read. The exception must be caught inside, since
    // one that leaves a thread ends the process.
    std::thread sender([&] {
        try {
            connection.Send(bomb);
        } catch (const std::runtime_error&) {
            // The server closes long before the last byte: the rest cannot be sent.
        }
    });
    const ServerTest::RawResponse response = connection.ReceiveResponse();
    // The thread uses bomb and connection by reference, so it has to finish before they go out of
    // scope.
    sender.join();
    EXPECT_EQ(response.status, 431);
    EXPECT_TRUE(ServerTest::WaitFor([&] { return http_->OpenConnections() == 0; }));
    EXPECT_EQ(Send(Port(), "GET", "/hello").status, 200);
}

TEST_F(HttpServiceTest, HugeTargetsAreLoggedCutShortInOneLine) {
    Start();
    const std::string target = "/files/" + std::string(8 * 1024, 'b') + "?c=segredo";
    ServerTest::RawConnection connection(Port());
    for (int i = 0; i < 8; ++i) {
        connection.Send("GET " + target + " HTTP/1.1\r\nHost: a\r\n\r\n");
        EXPECT_EQ(connection.ReceiveResponse().status, 200);
    }
    http_->Stop();
    EXPECT_EQ(log_.LinesWith("bbbb"), 8u);
    // "/files/" takes 7 characters of the limit, so the rest of it is filled with the letter b.
    // The size logged after the cut is that of the whole target, query included: 7 + 8192 + 10 =
    // 8209 bytes.
    const std::string shown = "/files/" + std::string(kMaxLoggedTarget - 7, 'b');
    EXPECT_EQ(log_.LinesWith("GET " + shown + "...(" + std::to_string(target.size()) + " bytes) 200 "), 8u);
    for (const std::string& line : log_.Lines()) EXPECT_LT(line.size(), 300u) << line.substr(0, 300);
}

TEST_F(HttpServiceTest, RefusalsAreLoggedOncePerRequestAndLimitedPerPeer) {
    HttpLimits limits;
    // All 30 requests still get their 404; only the log lines stop after five, those for /missing0
    // to /missing4.
    limits.refusalLinesPerPeer = 5;
    Start(limits);
    ServerTest::RawConnection connection(Port());
    for (int i = 0; i < 30; ++i) {
        connection.Send("GET /missing" + std::to_string(i) + " HTTP/1.1\r\nHost: a\r\n\r\n");
        EXPECT_EQ(connection.ReceiveResponse().status, 404);
    }
    EXPECT_EQ(Send(Port(), "GET", "/hello").status, 200);
    http_->Stop();
    // Within one window (a minute): the first five refusals only; answered requests always.
    EXPECT_EQ(log_.LinesWith(" 404 "), 5u);
    EXPECT_EQ(log_.LinesWith("/missing0 404"), 1u);
    EXPECT_TRUE(log_.Saw("127.0.0.1 GET /hello 200 "));
}

TEST_F(HttpServiceTest, PipelinedRequestsAreAnsweredInOrder) {
    Start();
    ServerTest::RawConnection connection(Port());
    std::string burst;
    // All five requests leave in one send, each with its own path. The prefix route puts the path
    // in the body, so an answer out of turn would be noticed.
    for (const char* name : {"a", "b", "c", "d"}) burst += "GET /files/" + std::string(name) + " HTTP/1.1\r\nHost: a\r\n\r\n";
    burst += ServerTest::RequestText("GET", "/files/e");
    connection.Send(burst);
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        EXPECT_EQ(connection.ReceiveResponse().body, "prefix /files/" + std::string(name));
    }
}

TEST_F(HttpServiceTest, AClientThatHalfClosesAfterSendingGetsItsAnswers) {
    Start();
    // Runs once with a plain route and once with a blocking one. Two copies are sent before the
    // client ends its sending side, so both must be answered after the server can see that end.
    for (const std::string& request :
         {std::string("GET /hello HTTP/1.1\r\nHost: a\r\n\r\n"),
          std::string("POST /echo HTTP/1.1\r\nHost: a\r\nContent-Length: 5\r\n\r\nnovas")}) {
        ServerTest::RawConnection connection(Port());
        connection.Send(request + request);
        connection.CloseSending();
        EXPECT_EQ(connection.ReceiveResponse().status, 200) << request;
        EXPECT_EQ(connection.ReceiveResponse().status, 200) << request;
        EXPECT_EQ(connection.WaitUntilClosed(), "");
    }
}

// The backlog the system holds for this process's socket listening on the port (tcp_info of a
// listening socket carries it), or -1 when there is none.
int ListenBacklog(std::uint16_t port) {
    DIR* folder = opendir("/proc/self/fd");
    if (folder == nullptr) return -1;
    int backlog = -1;
    while (const dirent* entry = readdir(folder)) {
        // The entries "." and ".." give 0 here, so the fd <= 2 test drops them together with the
        // standard streams.
        const int fd = std::atoi(entry->d_name);
        sockaddr_in address{};
        socklen_t length = sizeof address;
        int listening = 0;
        socklen_t flagLength = sizeof listening;
        // The order matters: getsockname fails on descriptors that are not sockets, and the port
        // is meaningful only once the family is known. SO_ACCEPTCONN then leaves out accepted
        // connections, which share the listener's local port.
        if (fd <= 2 || getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            address.sin_family != AF_INET || ntohs(address.sin_port) != port ||
            getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &flagLength) != 0 || listening == 0) {
            continue;
        }
        tcp_info info{};
        socklen_t infoLength = sizeof info;
        // For a listening socket Linux reports the maximum backlog in this field, which otherwise
        // counts segments.
        if (getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &infoLength) == 0) backlog = static_cast<int>(info.tcpi_sacked);
    }
    closedir(folder);
    return backlog;
}

TEST_F(HttpServiceTest, TheListenBacklogIsTheSystemsMaximum) {
    Start();
    int most = 0;
    // The kernel cuts any larger listen value down to this one, so equality means the service
    // asked for at least that much. An unreadable file leaves 0 and stops the test at the next
    // line.
    std::ifstream("/proc/sys/net/core/somaxconn") >> most;
    ASSERT_GT(most, 0);
    EXPECT_EQ(ListenBacklog(Port()), most);
}

} // namespace
} // namespace Tavo::Ludara::Server
