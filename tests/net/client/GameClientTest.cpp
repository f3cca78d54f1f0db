// The client object against the project's server: connecting, logging in, extension round trips,
// the rooms and variables it keeps, and a disconnect after which nothing more is delivered.

#include "tests/net/client/ClientFixture.h"

namespace {

using Tavo::Net::EventType;
using Tavo::Wire::Object;

class GameClientTest : public NetTest::ClientFixture {};

TEST_F(GameClientTest, LogsInAndAnswersAreDeliveredInArrivalOrder) {
    auto client = MakeClient();
    ASSERT_TRUE(ConnectAndLogin(*client, server.port(), "ana"));
    EXPECT_EQ(Last(EventType::Connection)->params.GetBool("success"), true);
    EXPECT_TRUE(client->IsConnected());
    ASSERT_NE(client->MySelf(), nullptr);
    EXPECT_EQ(client->MySelf()->name, "ana");
    EXPECT_TRUE(client->IsItMe(*client->MySelf()));
    EXPECT_EQ(Last(EventType::Login)->params.GetString("zone"), "Ludara");

    events.clear();
    for (int i = 0; i < 20; ++i) client->SendExtension("echo", std::nullopt, Object{{"n", i}});
    ASSERT_TRUE(PumpUntil(*client, [&] { return events.size() == 20; }));
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(events[i].type, EventType::ExtensionResponse);
        EXPECT_EQ(events[i].params.GetString("cmd"), "echo");
        EXPECT_EQ(events[i].params.GetObject("params")->GetInt("n"), i);
    }
}

TEST_F(GameClientTest, TheLastJoinedRoomFollowsItsUsersAndVariables) {
    auto ana = MakeClient();
    ASSERT_TRUE(ConnectAndLogin(*ana, server.port(), "ana"));
    ana->SendExtension("join", std::nullopt, {});
    ASSERT_TRUE(PumpUntil(*ana, [&] { return Has(EventType::RoomJoin); }));
    ASSERT_NE(ana->LastJoinedRoom(), nullptr);
    EXPECT_EQ(ana->LastJoinedRoom()->name, "lobby");

    // A second client, processed apart: its events are not recorded.
    Tavo::Net::GameClient bia;
    bool biaIn = false;
    bia.AddEventListener(EventType::Connection, [&](const auto&) { bia.Login("bia", NetTest::kPassword, "Ludara", {}); });
    bia.AddEventListener(EventType::Login, [&](const auto&) { bia.SendExtension("join", std::nullopt, {}); });
    bia.AddEventListener(EventType::RoomJoin, [&](const auto&) { biaIn = true; });
    bia.Connect("127.0.0.1", server.port());
    ASSERT_TRUE(PumpUntil(bia, [&] { return biaIn; }));
    ASSERT_TRUE(PumpUntil(*ana, [&] { return Has(EventType::UserEnterRoom); }));
    ASSERT_EQ(ana->LastJoinedRoom()->users.size(), 2u);
    const int biaId = bia.MySelf()->id;
    EXPECT_FALSE(ana->IsItMe(*ana->FindUser(biaId)));

    bia.SetUserVariables(Object{{"avatar", 9}});
    ASSERT_TRUE(PumpUntil(*ana, [&] { return Has(EventType::UserVariablesUpdate); }));
    EXPECT_EQ(ana->FindUser(biaId)->vars.GetInt("avatar"), 9);
    EXPECT_EQ(Last(EventType::UserVariablesUpdate)->params.GetObject("user")->GetString("name"), "bia");

    ana->SendExtension("roomVar", std::nullopt, Object{{"value", 3}});
    ASSERT_TRUE(PumpUntil(*ana, [&] { return Has(EventType::RoomVariablesUpdate); }));
    EXPECT_EQ(ana->LastJoinedRoom()->vars.GetInt("state"), 3);

    bia.SendPublicMessage(ana->LastJoinedRoom()->id, "oi");
    ASSERT_TRUE(PumpUntil(*ana, [&] { return Has(EventType::PublicMessage); }));
    EXPECT_EQ(Last(EventType::PublicMessage)->params.GetString("message"), "oi");
    EXPECT_EQ(Last(EventType::PublicMessage)->params.GetObject("sender")->GetString("name"), "bia");

    bia.Disconnect();
    ASSERT_TRUE(PumpUntil(*ana, [&] { return Has(EventType::UserExitRoom); }));
    EXPECT_EQ(ana->LastJoinedRoom()->users.size(), 1u);
    ana->SendExtension("leave", std::nullopt, {});
    ASSERT_TRUE(PumpUntil(*ana, [&] { return ana->LastJoinedRoom() == nullptr; }));
}

TEST_F(GameClientTest, NothingOfADisconnectedConnectionIsDelivered) {
    auto client = MakeClient();
    ASSERT_TRUE(ConnectAndLogin(*client, server.port(), "ana"));
    client->SendExtension("echo", std::nullopt, {});
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the answer is queued by now
    events.clear();
    client->Disconnect();
    EXPECT_FALSE(client->IsConnected());
    EXPECT_EQ(client->MySelf(), nullptr);
    client->ProcessEvents();
    EXPECT_TRUE(events.empty());

    // The same object connects again.
    ASSERT_TRUE(ConnectAndLogin(*client, server.port(), "ana"));
}

TEST_F(GameClientTest, AFailedConnectionIsAConnectionEventWithoutSuccess) {
    auto client = MakeClient();
    const std::uint16_t closedPort = NetTest::UnusedPort();
    client->Connect("127.0.0.1", closedPort);
    ASSERT_TRUE(PumpUntil(*client, [&] { return Has(EventType::Connection); }));
    EXPECT_EQ(Last(EventType::Connection)->params.GetBool("success"), false);
    EXPECT_FALSE(client->IsConnected());
    EXPECT_THROW(client->Connect("", 9933), std::invalid_argument);
    EXPECT_THROW(client->Connect("127.0.0.1", 70000), std::invalid_argument);
}

TEST_F(GameClientTest, ALoginErrorCarriesTheServersCodeAndMessage) {
    auto client = MakeClient();
    client->Connect("127.0.0.1", server.port());
    ASSERT_TRUE(PumpUntil(*client, [&] { return Has(EventType::Connection); }));
    client->Login("ana", "wrong", "Ludara", {});
    ASSERT_TRUE(PumpUntil(*client, [&] { return Has(EventType::LoginError); }));
    EXPECT_EQ(Last(EventType::LoginError)->params.GetInt("errorCode"), 7);
    EXPECT_EQ(Last(EventType::LoginError)->params.GetString("errorMessage"), "wrong password");
    ASSERT_TRUE(PumpUntil(*client, [&] { return Has(EventType::ConnectionLost); }));
}

} // namespace
