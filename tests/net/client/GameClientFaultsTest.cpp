// The client object when the connection breaks, through the fault-injecting proxy: a cut, a
// stall caught by the silence after a ping, a half-closed connection, bytes one at a time, a
// server that sends garbage, and a main thread that stops processing events.

#include <thread>

#include "tests/net/client/ClientFixture.h"
#include "tests/net/support/FaultProxy.h"

namespace {

using Tavo::Net::EventType;
using Tavo::Wire::Object;
using namespace std::chrono_literals;

class GameClientFaults : public NetTest::ClientFixture {
public:
    NetTest::FaultProxy proxy{server.port()};

    std::string LostReason() const { return Last(EventType::ConnectionLost)->params.GetString("reason").value_or(""); }
};

TEST_F(GameClientFaults, ACutIsALostConnection) {
    auto client = MakeClient();
    ASSERT_TRUE(ConnectAndLogin(*client, proxy.port(), "ana"));
    proxy.Cut();
    ASSERT_TRUE(PumpUntil(*client, [&] { return Has(EventType::ConnectionLost); }));
    EXPECT_FALSE(client->IsConnected());
    EXPECT_EQ(LostReason(), "closed by the server");
}

TEST_F(GameClientFaults, AStalledServerIsLostOnceSilentForTheTimeoutAfterAPing) {
    Tavo::Net::GameClientOptions options;
    options.silenceTimeout = 300ms;
    auto client = MakeClient(options);
    ASSERT_TRUE(ConnectAndLogin(*client, proxy.port(), "ana"));
    // Answered pings keep the connection whatever the pace.
    for (int i = 0; i < 3; ++i) {
        events.clear();
        client->SendExtension("ping", std::nullopt, {});
        ASSERT_TRUE(PumpUntil(*client, [&] { return Has(EventType::ExtensionResponse); }));
        std::this_thread::sleep_for(200ms);
    }
    proxy.SetStalled(true);
    events.clear();
    const auto sent = std::chrono::steady_clock::now();
    client->SendExtension("ping", std::nullopt, {});
    ASSERT_TRUE(PumpUntil(*client, [&] { return Has(EventType::ConnectionLost); }));
    EXPECT_GE(std::chrono::steady_clock::now() - sent, 300ms);
    EXPECT_EQ(LostReason(), "timeout");
    EXPECT_FALSE(Has(EventType::ExtensionResponse));
}

TEST_F(GameClientFaults, ALoginIntoAStalledLinkIsLostAfterTheSilence) {
    Tavo::Net::GameClientOptions options;
    options.silenceTimeout = 300ms;
    auto client = MakeClient(options);
    proxy.SetStalled(true);
    client->Connect("127.0.0.1", proxy.port());
    ASSERT_TRUE(PumpUntil(*client, [&] { return Has(EventType::Connection); }));
    ASSERT_EQ(Last(EventType::Connection)->params.GetBool("success"), true);  // the proxy took it
    client->Login("ana", NetTest::kPassword, "Ludara", {});
    ASSERT_TRUE(PumpUntil(*client, [&] { return Has(EventType::ConnectionLost); }));
    EXPECT_EQ(LostReason(), "timeout");
}

TEST_F(GameClientFaults, AHalfClosedConnectionIsLost) {
    auto client = MakeClient();
    ASSERT_TRUE(ConnectAndLogin(*client, proxy.port(), "ana"));
    proxy.HalfClose();
    ASSERT_TRUE(PumpUntil(*client, [&] { return Has(EventType::ConnectionLost); }));
    EXPECT_EQ(LostReason(), "closed by the server");
}

TEST_F(GameClientFaults, BytesOneAtATimeMakeTheSameMessages) {
    proxy.SetByteAtATime(true);
    auto client = MakeClient();
    ASSERT_TRUE(ConnectAndLogin(*client, proxy.port(), "ana"));
    client->SendExtension("echo", std::nullopt, Object{{"text", std::string(3000, 'z')}});
    ASSERT_TRUE(PumpUntil(*client, [&] { return Has(EventType::ExtensionResponse); }));
    EXPECT_EQ(Last(EventType::ExtensionResponse)->params.GetObject("params")->GetString("text")->size(), 3000u);
}

// A server of one connection that sends the given bytes once the client is in.
class GarbageServer {
public:
    explicit GarbageServer(std::string bytes)
        : acceptor_(io_, {boost::asio::ip::address_v4::loopback(), 0}), bytes_(std::move(bytes)) {
        thread_ = std::thread([this] {
            boost::asio::ip::tcp::socket socket(io_);
            acceptor_.accept(socket);
            boost::asio::write(socket, boost::asio::buffer(bytes_));
            std::this_thread::sleep_for(500ms);
        });
    }
    ~GarbageServer() { thread_.join(); }
    std::uint16_t port() const { return acceptor_.local_endpoint().port(); }

private:
    boost::asio::io_context io_;
    boost::asio::ip::tcp::acceptor acceptor_;
    std::string bytes_;
    std::thread thread_;
};

TEST_F(GameClientFaults, AMalformedFrameFromTheServerIsAProtocolError) {
    const std::string cases[] = {
        std::string("\0\0\0\0", 4),                                            // length 0
        std::string("\0\0\0\2\x91\x01", 6),                                    // not a map
        Tavo::Wire::EncodeFrame(Object{{"k", "join"}, {"room", "nope"}}),      // a known kind, mistyped
        Tavo::Wire::EncodeFrame(Object{{"kind", "ext"}}),                      // no "k"
    };
    for (const auto& bytes : cases) {
        GarbageServer garbage(bytes);
        events.clear();
        logLines.clear();
        auto client = MakeClient();
        client->Connect("127.0.0.1", garbage.port());
        ASSERT_TRUE(PumpUntil(*client, [&] { return Has(EventType::ConnectionLost); }));
        EXPECT_EQ(LostReason(), "protocol error");
        bool logged = false;
        for (const auto& line : logLines) logged = logged || line.find("protocol error") != std::string::npos;
        EXPECT_TRUE(logged);
    }
}

TEST_F(GameClientFaults, AMainThreadThatStopsProcessingCannotGrowTheQueueWithoutEnd) {
    Tavo::Net::GameClientOptions options;
    options.maxQueuedEvents = 8;
    auto client = MakeClient(options);
    ASSERT_TRUE(ConnectAndLogin(*client, server.port(), "ana"));
    for (int i = 0; i < 50; ++i) client->SendExtension("echo", std::nullopt, {});
    std::this_thread::sleep_for(300ms);
    events.clear();
    client->ProcessEvents();
    ASSERT_TRUE(Has(EventType::ConnectionLost));
    EXPECT_EQ(LostReason(), "event queue full");
    EXPECT_LE(events.size(), 9u);
}

TEST_F(GameClientFaults, UnknownKindsFromTheServerAreIgnoredAndLoggedOnce) {
    GarbageServer chatty(Tavo::Wire::EncodeFrame(Object{{"k", "news"}}) + Tavo::Wire::EncodeFrame(Object{{"k", "news"}}) +
                         Tavo::Wire::EncodeFrame(Object{{"k", "ext"}, {"cmd", "after"}, {"params", Object{}}}));
    auto client = MakeClient();
    client->Connect("127.0.0.1", chatty.port());
    ASSERT_TRUE(PumpUntil(*client, [&] { return Has(EventType::ExtensionResponse); }));
    std::size_t mentions = 0;
    for (const auto& line : logLines) mentions += line.find("\"news\"") != std::string::npos;
    EXPECT_EQ(mentions, 1u);
    EXPECT_TRUE(client->IsConnected());
}

} // namespace
