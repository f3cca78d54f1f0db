// The chat of both waiting rooms against the project's game server over real sockets: ana's line
// goes out as a public message and comes back in her colour, another player's arrives in his, a
// message holding markup shows its characters, and leaving the room removes the chat.

#include "app/analytics/AnalyticsManager.h"
#include "match/controller/MatchColors.h"
#include "match/records/LudaraColor.h"
#include "online/chat/ChatPanel.h"
#include "online/rooms/WaitingRoomTemplates.h"
#include "tests/net/lobby/LobbyFixture.h"

namespace {

using namespace LobbyTesting;
using Tavo::Ludara::ChatPanel;
using Tavo::Ludara::LudaraColor;

// Plays the chat from login to the shown line: a player's colour goes to the server as a variable,
// the player joins a room, and messages come back through the server into the roll. Replies take
// an unknown number of frames, so the tests run frames until a condition holds instead of waiting
// a fixed time. Expected colours are looked up by the same number that was sent as the variable.
constexpr int kAna = 101;

// Builds the variables a player publishes. `colour` is the number that ColourOf later turns into
// the expected line colour.
Object Player(int tavoId, int colour) { return Object{{"idTavo", tavoId}, {"color", colour}, {"patente", 1}}; }

// Copies the record's colour part by part into the engine's type, so that it can be compared with
// a line's colour.
Engine::Color ColourOf(int number) {
    const auto color = LudaraColor::Get(number)->color;
    return {color.r, color.g, color.b, color.a};
}

class ChatInRoomTest : public LobbyTest {
public:
    ChatInRoomTest() : LobbyTest(false) {
        Tavo::Ludara::WaitingRoomTemplates::Register(runtime.templates());
        // These globals outlive a test, so they are set anew for each one, before the login.
        Globals::playerIdRavaVizar = kAna;
        Globals::hasClickedPrivateGame = false;
    }
    ChatPanel& EnterAs(int colour, const std::string& room) {
        LogIn();
        // The colour is published before the join, so it is already set when the player enters the
        // room.
        Ask("vars", Player(kAna, colour));
        JoinRoom(room);
        EXPECT_TRUE(FramesUntil([] { return TavoSFS::Current()->LastJoinedRoom() != nullptr; }));
        runner.RunFrames(2);
        ChatPanel* chat = runtime.FindObjectOfType<ChatPanel>();
        EXPECT_NE(chat, nullptr);
        return *chat;
    }
    // Looks for `text` anywhere in the roll, so other lines around it do not matter. It gives
    // false if the text has not come by the time FramesUntil gives up.
    bool Shows(const ChatPanel& chat, const std::string& text) {
        return FramesUntil([&] { return chat.chatText->Text().find(text) != std::string::npos; });
    }
    // The colour of the roll's line that reads `text`.
    static std::optional<Engine::Color> LineColour(const ChatPanel& chat, const std::string& text) {
        // Each child of the roll is one line, with the text in its component and the colour on its
        // view. The text must match in full, without a line break, and the first match wins. With
        // no match the empty result differs from any colour, so a comparison fails.
        const Engine::View& content = chat.chatText->view();
        for (std::size_t i = 0; i < content.ChildCount(); ++i) {
            const Engine::View& line = content.GetChild(i);
            if (line.GetComponent<Engine::Text>()->text == text) return line.color;
        }
        return std::nullopt;
    }
    static long Sent() {
        const auto events = Tavo::Ludara::AnalyticsManager::Instance().queue().Front(100000);
        return std::count_if(events.begin(), events.end(), [](const auto& event) { return event.name == "SendChatMessage"; });
    }
};

TEST_F(ChatInRoomTest, ALineGoesOutAndComesBackInTheSendersColour) {
    ChatPanel& chat = EnterAs(3, "R_1");
    auto& bia = Guest("bia", Player(202, 1), "R_1");
    // The event queue is shared by the whole process and may hold earlier messages, so the test
    // compares counts before and after.
    const long sent = Sent();

    // The log tab is opened first; otherwise the later check that sending shows the chat tab would
    // prove nothing.
    chat.OnClickBtLog();
    chat.inputField->SetText("boa sorte a todos");
    chat.OnClickSend();
    EXPECT_TRUE(chat.inputField->text().empty());
    EXPECT_TRUE(chat.isChatActive) << "sending shows the chat tab";
    EXPECT_EQ(Sent(), sent + 1);
    ASSERT_TRUE(Shows(chat, "> ana:\nboa sorte a todos\n"));
    EXPECT_EQ(LineColour(chat, "> ana:"), ColourOf(3));

    bia.SendPublicMessage(bia.LastJoinedRoom()->id, "<color=red>valeu</color> <b>ana</b>");
    ASSERT_TRUE(Shows(chat, "> bia:\n<color=red>valeu</color> <b>ana</b>\n"));
    EXPECT_EQ(LineColour(chat, "> bia:"), ColourOf(1));
    // Only the name line takes the sender's colour; the message below it stays white.
    EXPECT_EQ(LineColour(chat, "<color=red>valeu</color> <b>ana</b>"), Engine::Color::White());
}

TEST_F(ChatInRoomTest, ThePrivateRoomHasItsChatAndLeavingRemovesIt) {
    ChatPanel& chat = EnterAs(0, "P_1");
    EXPECT_EQ(chat.view().tag, ChatPanel::kTag);
    EXPECT_NE(runtime.FindWithTag(ChatPanel::kTag), nullptr);
    Ask("leaveRoom", Object{{"id", Lobby().LastJoinedRoom()->id}});
    // The chat goes only after the server has handled the request, so its absence is polled for.
    EXPECT_TRUE(FramesUntil([this] { return runtime.FindWithTag(ChatPanel::kTag) == nullptr; }));
}

} // namespace
