#include "platform/http/HttpClient.h"

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Lifetime.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/http/HttpTestServer.h"
#include "platform/http/MainThreadPump.h"

namespace Platform::Http {
namespace {

using Testing::HttpTestServer;
using Testing::PumpUntil;
using Testing::WaitUntil;

class HttpClientTest : public testing::Test {
protected:
    // Sends one GET and waits for its answer on the "main thread".
    HttpResponse Fetch(std::string url, HttpOptions options = {}) {
        std::optional<HttpResponse> answer;
        client->Get(std::move(url), {}, [&](HttpResponse response) { answer = std::move(response); },
                    std::nullopt, options);
        EXPECT_TRUE(PumpUntil(queue, [&] { return answer.has_value(); }));
        return answer.value_or(HttpResponse{});
    }

    HttpTestServer server;
    Testing::RefusingPort refusingPort;
    MainThreadQueue queue;
    std::unique_ptr<HttpClient> client = std::make_unique<HttpClient>(queue);
};

TEST_F(HttpClientTest, GetDeliversStatusAndBody) {
    // The scheme is matched without regard to case, as in any address.
    const std::string upperScheme = "HTTP" + server.Url("/text").substr(4);
    for (const std::string& url : {server.Url("/text"), upperScheme}) {
        const HttpResponse response = Fetch(url);
        EXPECT_TRUE(response.Ok()) << url << ": " << response.error;
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.Text(), "olá, mundo");
        EXPECT_EQ(response.error, "");
    }
}

struct FailureCase {
    const char* name;
    std::function<std::string(const HttpTestServer&, int refusingPort)> url;
    HttpOptions options;
    HttpFailure failure;
    long status;
    const char* body; // nullptr: not checked
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class HttpFailureTest : public HttpClientTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(HttpFailureTest, TellsTransportErrorsFromErrorStatuses) {
    const FailureCase& c = GetParam();
    const HttpResponse response = Fetch(c.url(server, refusingPort.Port()), c.options);
    EXPECT_FALSE(response.Ok());
    EXPECT_EQ(response.failure, c.failure) << response.error;
    EXPECT_EQ(response.status, c.status);
    EXPECT_FALSE(response.error.empty());
    EXPECT_EQ(response.IsTransportError(), c.failure != HttpFailure::HttpStatus);
    if (c.body != nullptr) {
        EXPECT_EQ(response.Text(), c.body);
    }
}

HttpOptions WithTotalTimeout(int milliseconds) {
    HttpOptions options;
    options.totalTimeout = std::chrono::milliseconds(milliseconds);
    return options;
}

// Long enough a total that only the stall can end the request.
HttpOptions WithStallTimeout(int seconds) {
    HttpOptions options = WithTotalTimeout(30'000);
    options.stallTimeout = std::chrono::seconds(seconds);
    return options;
}

std::string RefusedUrl(const HttpTestServer&, int port) {
    return "http://127.0.0.1:" + std::to_string(port) + "/text";
}

// The test server's /text under another host name or scheme.
std::string SameServerAs(const std::string& host, const HttpTestServer& server, const std::string& scheme = "http") {
    std::string url = server.Url("/text");
    url.replace(0, url.find(':', url.find("//")), scheme + "://" + host);
    return url;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HttpFailureTest,
    testing::Values(
        FailureCase{"NotFoundKeepsBody", [](auto& s, int) { return s.Url("/missing"); }, {},
                    HttpFailure::HttpStatus, 404, "não encontrado"},
        FailureCase{"HtmlErrorPage", [](auto& s, int) { return s.Url("/html-error"); }, {},
                    HttpFailure::HttpStatus, 503,
                    "<!DOCTYPE html><html><body>Service Unavailable</body></html>"},
        FailureCase{"ConnectionRefused", RefusedUrl, {}, HttpFailure::Network, 0, ""},
        FailureCase{"SilentServerTimesOut", [](auto& s, int) { return s.Url("/gate"); },
                    WithTotalTimeout(300), HttpFailure::TimedOut, 0, ""},
        FailureCase{"StalledServerIsGivenUp", [](auto& s, int) { return s.Url("/gate"); },
                    WithStallTimeout(1), HttpFailure::TimedOut, 0, ""},
        FailureCase{"RedirectLoopStops", [](auto& s, int) { return s.Url("/loop"); }, {},
                    HttpFailure::Network, 302, ""},
        FailureCase{"RedirectToFileRefused", [](auto& s, int) { return s.Url("/to-file"); }, {},
                    HttpFailure::Network, 302, ""},
        // The same server under another name is another host: a redirect may not leave its origin.
        FailureCase{"RedirectToAnotherHostRefused",
                    [](auto& s, int) { return s.Url("/elsewhere?to=" + SameServerAs("localhost", s)); }, {},
                    HttpFailure::Network, 302, ""},
        FailureCase{"RedirectToAnotherPortRefused",
                    [](auto& s, int port) { return s.Url("/elsewhere?to=" + RefusedUrl(s, port)); }, {},
                    HttpFailure::Network, 302, ""},
        FailureCase{"RedirectToAnotherSchemeRefused",
                    [](auto& s, int) { return s.Url("/elsewhere?to=" + SameServerAs("127.0.0.1", s, "https")); }, {},
                    HttpFailure::Network, 302, ""}));

TEST_F(HttpClientTest, FollowsRedirectsWithinTheLimit) {
    const HttpResponse response = Fetch(server.Url("/redirect/" + std::to_string(kMaxRedirects)));
    EXPECT_TRUE(response.Ok()) << response.error;
    EXPECT_EQ(response.Text(), "chegou");
    const HttpResponse absolute = Fetch(server.Url("/elsewhere?to=" + SameServerAs("127.0.0.1", server)));
    EXPECT_TRUE(absolute.Ok()) << absolute.error;
    EXPECT_EQ(Fetch(server.Url("/redirect/" + std::to_string(kMaxRedirects + 1))).failure,
              HttpFailure::Network);
}

struct InvalidCase {
    const char* url; // a leading "/" is a path on the test server; PORT stands for its port
    HttpHeaders headers;
};

void PrintTo(const InvalidCase& c, std::ostream* out) {
    *out << '"' << c.url << '"';
    for (const auto& [name, value] : c.headers) {
        *out << " [" << name << "]";
    }
}

class InvalidRequestTest : public HttpClientTest, public testing::WithParamInterface<InvalidCase> {};

TEST_P(InvalidRequestTest, IsRefusedWithoutTouchingTheNetwork) {
    std::string url = GetParam().url;
    if (url.starts_with("/")) {
        url = server.Url(url);
    } else if (url.find("PORT") != std::string::npos) {
        url.replace(url.find("PORT"), 4, std::to_string(server.Port()));
    }
    std::optional<HttpResponse> answer;
    client->Get(url, GetParam().headers, [&](HttpResponse response) { answer = std::move(response); });
    EXPECT_FALSE(answer.has_value()) << "callbacks never run before the call returns";
    ASSERT_TRUE(PumpUntil(queue, [&] { return answer.has_value(); }));
    EXPECT_EQ(answer->failure, HttpFailure::InvalidRequest);
    EXPECT_FALSE(answer->error.empty());
    EXPECT_EQ(server.RequestsSeen(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InvalidRequestTest,
    testing::Values(InvalidCase{"ftp://127.0.0.1:PORT/text", {}},
                    InvalidCase{"file:///etc/passwd", {}}, InvalidCase{"127.0.0.1:PORT/text", {}},
                    InvalidCase{"http://", {}}, InvalidCase{"", {}},
                    InvalidCase{"http://127.0.0.1:PORT/te xt", {}},
                    // A line break in a value would add a header of the caller's choosing.
                    InvalidCase{"/text", {{"viravuz", "token\r\nX-Injected: 1"}}},
                    InvalidCase{"/text", {{"Bad Name", "x"}}}, InvalidCase{"/text", {{"", "x"}}}));

TEST_F(HttpClientTest, LargeBodyArrivesByteExact) {
    const std::vector<std::uint8_t> expected = Testing::PatternBytes(Testing::kLargeBodyBytes);
    for (const char* path : {"/large", "/large-chunked"}) {
        const HttpResponse response = Fetch(server.Url(path));
        EXPECT_TRUE(response.Ok()) << path << ": " << response.error;
        EXPECT_TRUE(response.body == expected) << path << ": " << response.body.size() << " bytes";
    }
}

TEST_F(HttpClientTest, ProgressCountsTheBytesAsTheyArrive) {
    for (const auto& [path, expectedSize] : {std::pair{"/large", Testing::kLargeBodyBytes}, std::pair{"/large-chunked", std::size_t{0}}}) {
        HttpOptions options;
        options.progress = std::make_shared<Platform::Http::TransferProgress>();
        const HttpResponse response = Fetch(server.Url(path), options);
        EXPECT_TRUE(response.Ok()) << path << ": " << response.error;
        EXPECT_EQ(options.progress->received.load(), Testing::kLargeBodyBytes) << path;
        EXPECT_EQ(options.progress->expected.load(), expectedSize) << path << ": known only with a length";
    }
}

struct LimitCase {
    const char* path;
    std::size_t maxBodyBytes;
    HttpFailure failure;
};

void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.path << " " << c.maxBodyBytes; }

class BodyLimitTest : public HttpClientTest, public testing::WithParamInterface<LimitCase> {};

TEST_P(BodyLimitTest, RefusesAnswersAboveTheLimit) {
    HttpOptions options;
    options.maxBodyBytes = GetParam().maxBodyBytes;
    const HttpResponse response = Fetch(server.Url(GetParam().path), options);
    EXPECT_EQ(response.failure, GetParam().failure) << response.error;
    if (GetParam().failure == HttpFailure::BodyTooLarge) {
        EXPECT_TRUE(response.body.empty()) << "a cut-off body is never handed on";
    } else {
        EXPECT_EQ(response.body.size(), Testing::kLargeBodyBytes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BodyLimitTest,
    testing::Values(LimitCase{"/large", 1024 * 1024, HttpFailure::BodyTooLarge},
                    LimitCase{"/large-chunked", 1024 * 1024, HttpFailure::BodyTooLarge},
                    LimitCase{"/large-chunked", Testing::kLargeBodyBytes - 1,
                              HttpFailure::BodyTooLarge},
                    LimitCase{"/large", Testing::kLargeBodyBytes, HttpFailure::None},
                    LimitCase{"/large-chunked", Testing::kLargeBodyBytes, HttpFailure::None}));

TEST_F(HttpClientTest, PostServerSeesBodyAndHeaders) {
    const std::string body = R"({"Apelido":"joão","Senha":"segredo","plataforma":1})";
    std::optional<HttpResponse> answer;
    client->Post(server.Url("/echo"), body,
                 {{"Content-Type", "application/json"}, {"viravuz", "abc.123-token"}},
                 [&](HttpResponse response) { answer = std::move(response); });
    ASSERT_TRUE(PumpUntil(queue, [&] { return answer.has_value(); }));

    EXPECT_TRUE(answer->Ok()) << answer->error;
    EXPECT_EQ(answer->status, 201);
    EXPECT_EQ(answer->Text(), "recebido: " + body);
    const HttpTestServer::SeenPost seen = server.LastPost();
    EXPECT_EQ(seen.body, body);
    ASSERT_EQ(seen.headers.count("Content-Type"), 1u);
    EXPECT_EQ(seen.headers.find("Content-Type")->second, "application/json");
    ASSERT_EQ(seen.headers.count("viravuz"), 1u);
    EXPECT_EQ(seen.headers.find("viravuz")->second, "abc.123-token");
}

struct HeaderLineCase {
    const char* value;
    const char* line; // as it must appear on the wire
};

void PrintTo(const HeaderLineCase& c, std::ostream* out) { *out << '"' << c.line << '"'; }

class HeaderLineTest : public HttpClientTest, public testing::WithParamInterface<HeaderLineCase> {};

TEST_P(HeaderLineTest, HeaderIsSentEvenWhenEmpty) {
    // Before login the token header goes out with an empty value; it must not be dropped.
    Testing::RawRecordingServer raw;
    bool answered = false;
    client->Post("http://127.0.0.1:" + std::to_string(raw.Port()) + "/login/", "{}",
                 {{"viravuz", GetParam().value}}, [&](HttpResponse) { answered = true; });
    ASSERT_TRUE(PumpUntil(queue, [&] { return answered; }));
    const std::string head = raw.RecordedHead();
    EXPECT_NE(head.find(std::string("\r\n") + GetParam().line + "\r\n"), std::string::npos)
        << head;
}

INSTANTIATE_TEST_SUITE_P(Values, HeaderLineTest,
                         testing::Values(HeaderLineCase{"abc", "viravuz: abc"},
                                         HeaderLineCase{"", "viravuz:"}));

TEST_F(HttpClientTest, FiftyRequestsInFlightAreAllAnswered) {
    constexpr int kCount = 50;
    std::vector<std::optional<std::string>> bodies(kCount);
    int answered = 0;
    for (int i = 0; i < kCount; ++i) {
        client->Get(server.Url("/item/" + std::to_string(i)), {}, [&, i](HttpResponse response) {
            EXPECT_TRUE(response.Ok()) << response.error;
            bodies[i] = response.Text();
            ++answered;
        });
    }
    ASSERT_TRUE(PumpUntil(queue, [&] { return answered == kCount; }));
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(bodies[i], "item " + std::to_string(i));
    }
    EXPECT_GT(server.MaxConcurrentItems(), 1) << "requests ran one after another";
    EXPECT_EQ(client->Pending(), 0u);
}

TEST_F(HttpClientTest, AnswersComeInCompletionOrder) {
    std::vector<std::string> order;
    client->Get(server.Url("/gate"), {}, [&](HttpResponse) { order.push_back("slow"); });
    ASSERT_TRUE(WaitUntil([&] { return server.GateWaiters() == 1; }));
    client->Get(server.Url("/text"), {}, [&](HttpResponse) { order.push_back("fast"); });
    ASSERT_TRUE(PumpUntil(queue, [&] { return order.size() == 1; }));
    server.OpenGate();
    ASSERT_TRUE(PumpUntil(queue, [&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"fast", "slow"}));
}

class OwnerTest : public HttpClientTest, public testing::WithParamInterface<bool> {};

TEST_P(OwnerTest, CallbackRunsOnlyWhileItsOwnerLives) {
    const bool ownerEnds = GetParam();
    Lifetime owner;
    bool called = false;
    client->Get(server.Url("/text"), {}, [&](HttpResponse) { called = true; }, owner.Watch());
    if (ownerEnds) {
        owner.End();
    }
    // The answer is on the queue once the worker posted it; one drain then decides.
    ASSERT_TRUE(WaitUntil([&] { return queue.Pending() > 0; }));
    queue.Drain();
    EXPECT_EQ(called, !ownerEnds);
    EXPECT_EQ(client->Pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(OwnerEnds, OwnerTest, testing::Bool());

TEST_F(HttpClientTest, CancelledAnswerAlreadyQueuedIsDropped) {
    bool called = false;
    const RequestId id = client->Get(server.Url("/text"), {}, [&](HttpResponse) { called = true; });
    ASSERT_TRUE(WaitUntil([&] { return queue.Pending() > 0; }));
    client->Cancel(id);
    queue.Drain();
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, CancelAbortsTheTransfer) {
    bool called = false;
    const RequestId id = client->Get(server.Url("/endless"), {}, [&](HttpResponse) { called = true; });
    ASSERT_TRUE(WaitUntil([&] { return server.StreamsStarted() == 1; }));
    client->Cancel(id);
    // The server notices that the client hung up; without the abort the stream would go on.
    ASSERT_TRUE(PumpUntil(queue, [&] { return server.StreamsLeft() == 1; }));
    EXPECT_FALSE(called);
    EXPECT_EQ(client->Pending(), 0u);
}

TEST_F(HttpClientTest, CallbackMayStartAnotherRequest) {
    std::optional<HttpResponse> second;
    client->Get(server.Url("/text"), {}, [&](HttpResponse) {
        client->Get(server.Url("/missing"), {}, [&](HttpResponse r) { second = std::move(r); });
    });
    ASSERT_TRUE(PumpUntil(queue, [&] { return second.has_value(); }));
    EXPECT_EQ(second->status, 404);
}

TEST_F(HttpClientTest, DestroyingTheClientMidFlightDeliversNothing) {
    int called = 0;
    for (int i = 0; i < 3; ++i) {
        client->Get(server.Url("/gate"), {}, [&](HttpResponse) { ++called; });
        client->Get(server.Url("/endless"), {}, [&](HttpResponse) { ++called; });
    }
    ASSERT_TRUE(WaitUntil([&] { return server.GateWaiters() == 3 && server.StreamsStarted() == 3; }));
    client.reset();
    server.OpenGate();
    // Every stream sees its client hang up: the transfers were really stopped.
    ASSERT_TRUE(PumpUntil(queue, [&] { return server.StreamsLeft() == 3; }));
    queue.Drain();
    EXPECT_EQ(called, 0);
}

TEST_F(HttpClientTest, DestroyingTheClientDropsQueuedAnswers) {
    bool called = false;
    client->Get(server.Url("/text"), {}, [&](HttpResponse) { called = true; });
    ASSERT_TRUE(WaitUntil([&] { return queue.Pending() > 0; }));
    client.reset();
    queue.Drain();
    EXPECT_FALSE(called);
}

} // namespace
} // namespace Platform::Http
