// Rooms, users and variables as the server sends them: who receives "join", "enter", "exit",
// "count", "uvars", "rvars" and "pub", which variables a client may write, and a second login of
// one account replacing the first session.

#include <gtest/gtest.h>

#include "net/wire/Value.h"
#include "tests/net/support/RawGameSocket.h"
#include "tests/net/support/TestGameServer.h"

namespace {

using NetTest::RawGameSocket;
using NetTest::TestGameServer;
using Tavo::Wire::Object;
using namespace std::chrono_literals;

Object Ext(const std::string& cmd, Object params = {}) {
    return {{"k", "ext"}, {"cmd", cmd}, {"room", nullptr}, {"params", std::move(params)}};
}

class GameServerRooms : public ::testing::Test {
public:
    TestGameServer server;
    RawGameSocket ana{server.port()};
    RawGameSocket bia{server.port()};
    int anaId = 0;
    int biaId = 0;
    int room = 0;

    // Both in the room "lobby", ana first; every message of the joins is read.
    void JoinBoth() {
        anaId = *ana.Login("Ludara", "ana")->GetObject("user")->GetInt("id");
        biaId = *bia.Login("Ludara", "bia")->GetObject("user")->GetInt("id");
        ana.SendFrame(Ext("join"));
        room = *ana.ReadKind("join")->GetObject("room")->GetInt("id");
        ASSERT_EQ(ana.ReadKind("count")->GetInt("users"), 1);
        bia.SendFrame(Ext("join"));
    }
};

TEST_F(GameServerRooms, JoiningSendsJoinToTheJoinerEnterToTheOthersAndCountToAll) {
    JoinBoth();
    const auto enter = ana.ReadFrame();
    ASSERT_TRUE(enter);
    EXPECT_EQ(enter->GetString("k"), "enter");
    EXPECT_EQ(enter->GetInt("room"), room);
    EXPECT_EQ(enter->GetObject("user")->GetString("name"), "bia");

    const auto join = bia.ReadKind("join");
    ASSERT_TRUE(join);
    const auto users = join->GetObject("room")->GetObjectArray("users");
    ASSERT_EQ(users->size(), 2u);
    EXPECT_EQ(users->at(0).GetString("name"), "ana");
    EXPECT_EQ(users->at(0).GetObject("vars")->GetInt("avatar"), 1);  // set by the zone at login
    EXPECT_EQ(ana.ReadKind("count")->GetInt("users"), 2);
    EXPECT_EQ(bia.ReadKind("count")->GetInt("users"), 2);
}

TEST_F(GameServerRooms, PublicMessagesReachTheRoomAndOnlyFromAMember) {
    JoinBoth();
    RawGameSocket outsider(server.port());
    outsider.Login("Ludara", "cid");
    outsider.SendFrame(Object{{"k", "pub"}, {"room", room}, {"text", "intruso"}});
    bia.SendFrame(Object{{"k", "pub"}, {"room", room}, {"text", "olá"}});
    for (RawGameSocket* member : {&ana, &bia}) {
        const auto pub = member->ReadKind("pub");
        ASSERT_TRUE(pub);
        EXPECT_EQ(pub->GetInt("sender"), biaId);
        EXPECT_EQ(pub->GetString("text"), "olá");
    }
    EXPECT_FALSE(outsider.ReadKind("pub", 200ms));
}

TEST_F(GameServerRooms, AClientWritesOnlyTheVariablesItsZoneAllowsAndTheRoomHearsOfIt) {
    JoinBoth();
    RawGameSocket outsider(server.port());
    outsider.Login("Ludara", "cid");
    bia.SendFrame(Object{{"k", "uvars"}, {"vars", Object{{"avatar", 5}, {"level", 99}}}});
    for (RawGameSocket* member : {&ana, &bia}) {
        const auto uvars = member->ReadKind("uvars");
        ASSERT_TRUE(uvars);
        EXPECT_EQ(uvars->GetInt("user"), biaId);
        EXPECT_EQ(*uvars->GetObject("vars"), (Object{{"avatar", 5}}));
        EXPECT_EQ(uvars->GetIntArray("changed"), std::nullopt);  // names, not numbers
    }
    EXPECT_FALSE(outsider.ReadKind("uvars", 200ms));

    ana.SendFrame(Ext("roomVar", Object{{"value", "playing"}}));
    for (RawGameSocket* member : {&ana, &bia}) {
        const auto rvars = member->ReadKind("rvars");
        ASSERT_TRUE(rvars);
        EXPECT_EQ(rvars->GetObject("vars")->GetString("state"), "playing");
    }
}

TEST_F(GameServerRooms, LeavingOrDisconnectingSendsExitToEveryMember) {
    JoinBoth();
    bia.SendFrame(Ext("leave"));
    for (RawGameSocket* member : {&ana, &bia}) {
        const auto exit = member->ReadKind("exit");
        ASSERT_TRUE(exit);
        EXPECT_EQ(exit->GetInt("user"), biaId);
    }
    bia.SendFrame(Ext("join"));
    ASSERT_TRUE(ana.ReadKind("enter"));
    bia.SendFrame(Object{{"k", "bye"}});
    EXPECT_TRUE(bia.ClosedByServer());
    const auto exit = ana.ReadKind("exit");
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit->GetInt("user"), biaId);
    EXPECT_EQ(ana.ReadKind("count")->GetInt("users"), 1);
}

TEST_F(GameServerRooms, ASecondLoginOfTheSameAccountReplacesTheFirstSession) {
    JoinBoth();
    RawGameSocket again(server.port());
    const auto login = again.Login("Ludara", "bia");
    ASSERT_EQ(login->GetString("k"), "loginOk");
    EXPECT_NE(login->GetObject("user")->GetInt("id"), biaId);
    EXPECT_TRUE(bia.ClosedByServer());
    EXPECT_EQ(ana.ReadKind("exit")->GetInt("user"), biaId);
    EXPECT_EQ(server.UsersIn("Ludara"), 2u);
    // The same name in the other zone is another session altogether.
    RawGameSocket friends(server.port());
    EXPECT_EQ(friends.Login("LudaraFriends", "bia")->GetString("k"), "loginOk");
    EXPECT_FALSE(again.ClosedByServer(200ms));
}

} // namespace
