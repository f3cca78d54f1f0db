// Public messages in a ranked room over the wire, between the project's client objects: what
// the limits let through reaches the room with the sender's colour at hand, the rest nowhere.
#include "server/game/lobby/LobbyFixture.h"

namespace LobbyTest {
namespace {

std::vector<std::string> MessagesFrom(const Player& receiver, int senderId) {
    std::vector<std::string> texts;
    for (const GameEvent& event : receiver.events) {
        if (event.type != EventType::PublicMessage) continue;
        if (event.params.GetObject("sender")->GetInt("id") == senderId) texts.push_back(*event.params.GetString("message"));
    }
    return texts;
}

class LobbyChatTest : public LobbyFixture {};

TEST_F(LobbyChatTest, TheRoomReceivesCappedMessagesWithTheSendersColourAndNotTheRefusedOnes) {
    Player& ana = Join("ana");
    Player& bia = Join("bia");
    PlayRanked(ana);
    PlayRanked(bia);
    ASSERT_NE(bia.Room(), nullptr);
    const int room = bia.Room()->id;
    const int anaId = ana.client->MySelf()->id;

    std::string longText;
    for (int i = 0; i < 250; ++i) longText += "é";
    // Six attempts: the control character counts towards the rate and the sixth is over it.
    for (const std::string& text : {longText, std::string("bip\x07"), std::string("oi 1"), std::string("oi 2"),
                                    std::string("oi 3"), std::string("oi 4")}) {
        ana.client->SendPublicMessage(room, text);
    }
    Settle();

    const std::vector<std::string> heard = MessagesFrom(bia, anaId);
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[0], longText.substr(0, 400)) << "200 code points of two bytes";
    EXPECT_EQ(heard[1], "oi 1");
    EXPECT_EQ(heard[3], "oi 3");
    EXPECT_EQ(MessagesFrom(ana, anaId).size(), 4u) << "the sender hears its own lines from the server";

    const auto pub = std::find_if(bia.events.begin(), bia.events.end(),
                                  [](const GameEvent& event) { return event.type == EventType::PublicMessage; });
    ASSERT_NE(pub, bia.events.end());
    const auto colour = pub->params.GetObject("sender")->GetObject("vars")->GetInt("color");
    ASSERT_TRUE(colour) << "the receiver colours the line by the sender's variable";
    EXPECT_EQ(*colour, ana.Var("color"));
}

} // namespace
} // namespace LobbyTest
