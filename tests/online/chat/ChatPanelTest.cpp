// The chat panel from its template, played headless: the slide in and out (ignored while it
// runs), the tabs, the badges, the roll's lines (a sender's name once per run of messages, system
// lines, the size cap) and player text drawn as typed, never as markup.

#include <gtest/gtest.h>

#include "online/OnlineWidgetsFixture.h"
#include "online/chat/ChatPanel.h"
#include "online/chat/ChatPanelTemplate.h"

namespace {

using namespace OnlineTesting;
using Tavo::Ludara::ChatPanel;
using Tavo::Ludara::MatchColor;

// Builds the chat panel alone, with no server behind it, and feeds it messages directly to check
// the slide, tabs, rolls, badges and sending. A null sender marks a system line. The slide and the
// badges take time, so the tests wait before reading a final position or scale, and look in the
// middle of a slide on purpose. Analytics events live in a shared queue and are compared as
// differences, which is also how a sent line is noticed here.
class ChatPanelTest : public OnlineWidgetsTest {
public:
    ChatPanel* chat = nullptr;

    ChatPanelTest() {
        // The size is set before the panel is built, so the widths and positions read later belong
        // to a 1920x1080 screen.
        target->Resize(1920, 1080);
        Engine::View& root = MakeView(ChatPanel::kTemplateName);
        Tavo::Ludara::ChatPanelTemplate::Build(root);
        chat = root.GetComponent<ChatPanel>();
        Frame();
    }
    static Tavo::Wire::User User(const std::string& name) { return {.id = 1, .name = name, .vars = {}}; }
    // The default colour is the one that the markup test expects on the name line, so the two have
    // to change together.
    void Say(const std::string& name, const std::string& message, MatchColor color = MatchColor::FromBytes(19, 189, 211)) {
        const Tavo::Wire::User user = User(name);
        chat->UpdateChatRoll(&user, color, message);
    }
    float PanelX() const { return chat->chatPanel->anchoredPosition.x; }
    float Badge(const Engine::Weak<Engine::View>& badge) const { return badge->localScale.x; }
};

TEST_F(ChatPanelTest, OpensAndClosesBySlidingItsWidthAndIgnoresTapsWhileSliding) {
    // The closed position is measured, not assumed, and the later checks are relative to it: open
    // is `parked` minus the panel's width, so the panel moves left to open.
    const float parked = PanelX();
    const float width = chat->chatPanel->RectSize().x;
    EXPECT_FALSE(chat->backdrop->activeSelf());
    Tavo::Ludara::AnalyticsManager::Instance().abriuChat = false;  // a fresh run of the application
    const long opened = Events("ClickAbrirChat");
    Tap(*chat->view().Find("OnClickOpenPanel"));
    EXPECT_TRUE(chat->isChatOpen);
    EXPECT_TRUE(chat->backdrop->activeSelf());
    Wait(0.2);
    chat->OnClickClosePanel();  // mid-slide: ignored
    EXPECT_TRUE(chat->isChatOpen);
    // Together with the 0.2 seconds above this makes 0.5 since the tap, enough for the slide to
    // end. Had the close call been obeyed, the panel would not be at its open position now.
    Wait(0.3);
    EXPECT_NEAR(PanelX(), parked - width, 0.5);
    EXPECT_TRUE(chat->inputField->isFocused());
    EXPECT_EQ(Events("ClickAbrirChat"), opened + 1);

    Tap(*chat->backdrop.Get());
    EXPECT_FALSE(chat->isChatOpen);
    Wait(0.2);
    chat->OnClickOpenPanel();  // mid-slide: ignored
    EXPECT_FALSE(chat->isChatOpen);
    EXPECT_TRUE(chat->backdrop->activeSelf()) << "the backdrop goes when the slide ends";
    Wait(0.3);
    EXPECT_NEAR(PanelX(), parked, 0.5);
    EXPECT_FALSE(chat->backdrop->activeSelf());
    // This opening is accepted, since the slide has ended, but the count stays at one more than
    // before: the flag cleared at the top is set by then.
    chat->OnClickOpenPanel();
    EXPECT_EQ(Events("ClickAbrirChat"), opened + 1) << "sent once per run of the application";
}

TEST_F(ChatPanelTest, TheTabsSwapTheRollsAndTheirColours) {
    EXPECT_TRUE(chat->chatRoll->activeSelf());
    EXPECT_FALSE(chat->logRoll->activeSelf());
    chat->OnClickBtLog();
    EXPECT_FALSE(chat->isChatActive);
    EXPECT_FALSE(chat->chatRoll->activeSelf());
    EXPECT_TRUE(chat->logRoll->activeSelf());
    EXPECT_EQ(chat->buttonChat->color, ChatPanel::disabledColor);
    EXPECT_EQ(chat->buttonLog->color, ChatPanel::enabledColor);
    // A button for the tab already shown must not toggle back to the other one.
    chat->OnClickBtLog();  // already active: nothing changes
    EXPECT_TRUE(chat->logRoll->activeSelf());
    chat->OnClickBtChat();
    EXPECT_TRUE(chat->chatRoll->activeSelf());
    EXPECT_EQ(chat->buttonLog->color, ChatPanel::disabledColor);
    EXPECT_EQ(chat->buttonChat->color, ChatPanel::enabledColor);
}

TEST_F(ChatPanelTest, ASendersNameShowsOncePerRunAndAgainAfterASystemLine) {
    Say("ANA", "oi");
    Say("ANA", "tudo bem?");
    Say("BETO", "oi ana");
    // A system line ends the run of messages. BETO wrote last before it, yet his name is shown
    // again for "voltou?".
    chat->UpdateChatRoll(nullptr, MatchColor{}, "CAIO desconectou");
    Say("BETO", "voltou?");
    EXPECT_EQ(chat->chatText->Text(), "> ANA:\noi\ntudo bem?\n> BETO:\noi ana\n[ CAIO desconectou ]\n> BETO:\nvoltou?\n");
    chat->UpdateLogRoll("ANA", MatchColor{}, "abriu a dica 3");
    // An empty name gives the bracketed form in the log; with a name, the name and the text share
    // one line.
    chat->UpdateLogRoll("", MatchColor{}, "Nova rodada");
    EXPECT_EQ(chat->logText->Text(), "ANA abriu a dica 3\n[ Nova rodada ]\n");
}

TEST_F(ChatPanelTest, MarkupInANameOrAMessageIsShownAsTyped) {
    Say("<b>ANA</b>", "<color=red>ganhei</color> <b>sim</b>");
    EXPECT_EQ(chat->chatText->Text(), "> <b>ANA</b>:\n<color=red>ganhei</color> <b>sim</b>\n");
    const Engine::View& content = chat->chatText->view();
    // One message from a new sender makes two lines, the name and the text. The count is asserted
    // first because the checks below index both.
    ASSERT_EQ(content.ChildCount(), 2u);
    for (std::size_t i = 0; i < content.ChildCount(); ++i) {
        EXPECT_FALSE(content.GetChild(i).GetComponent<Engine::Text>()->richText) << i;
    }
    EXPECT_EQ(content.GetChild(0).color, (Engine::Color::FromBytes(19, 189, 211))) << "the name in the sender's colour";
    EXPECT_EQ(content.GetChild(1).color, Engine::Color::White());
}

TEST_F(ChatPanelTest, TheRollLosesWholeLinesFromTheTopOverItsSize) {
    chat->chatText->maxSize = 40;
    Say("ANA", "primeira mensagem");  // 7 + 18 characters with the breaks
    Say("ANA", "segunda mensagem");   // 17: 42 in all, over 40
    // Dropping the name line alone takes 42 down to 35, which fits in 40, so both messages stay.
    EXPECT_EQ(chat->chatText->Text(), "primeira mensagem\nsegunda mensagem\n");
    EXPECT_LE(chat->chatText->Size(), 40u);
    Say("ANA", "terceira");
    // Adding 9 characters to 35 gives 44, so the first message (18) goes and 26 remain. The name
    // does not return, although its line is gone, because the run of ANA's messages is unbroken.
    EXPECT_EQ(chat->chatText->Text(), "segunda mensagem\nterceira\n");
}

TEST_F(ChatPanelTest, TheUnreadBadgeShowsOnlyForMessagesWhileClosed) {
    chat->UpdateChatRoll(nullptr, MatchColor{}, "BETO voltou");
    // The badge is compared with exactly 0 or 1, so its change of scale has to be over before each
    // check.
    Wait(0.4);
    EXPECT_EQ(Badge(chat->notificationAlertRect), 0) << "a system line never shows it";
    Say("BETO", "oi");
    Wait(0.4);
    EXPECT_EQ(Badge(chat->notificationAlertRect), 1);
    chat->OnClickOpenPanel();
    Wait(0.5);
    EXPECT_EQ(Badge(chat->notificationAlertRect), 0) << "opening clears it";
    Say("BETO", "de novo");
    Wait(0.4);
    EXPECT_EQ(Badge(chat->notificationAlertRect), 0) << "not while open";

    // The panel is still open here, so this also shows that the turn badge, unlike the unread one,
    // does not depend on its being closed.
    chat->UpdateIsYourTurnAlert(true);
    Wait(0.4);
    EXPECT_EQ(Badge(chat->isYourTurnAlertPanel), 1);
    chat->UpdateIsYourTurnAlert(false);
    Wait(0.4);
    EXPECT_EQ(Badge(chat->isYourTurnAlertPanel), 0);
}

TEST_F(ChatPanelTest, EnterSendsTheTypedLineAndAnEmptyInputSendsNothing) {
    const long sent = Events("SendChatMessage");
    chat->OnClickOpenPanel();
    Wait(0.5);
    // Both ways of sending are tried on the empty field, Enter first and then the button.
    PressKey(Engine::Key::Enter);
    Frame();
    Tap(*chat->view().FindDescendant("OnClickSend"));
    EXPECT_EQ(Events("SendChatMessage"), sent) << "nothing typed, nothing sent";

    // Moving to the log tab gives the later check of the chat tab its meaning. The tap then puts
    // the typing back in the input field.
    chat->OnClickBtLog();
    Tap(chat->inputField->view());
    Type("bom jogo");
    Frame();
    ASSERT_EQ(chat->inputField->text(), "bom jogo");
    PressKey(Engine::Key::Enter);
    Frame();
    EXPECT_EQ(Events("SendChatMessage"), sent + 1);
    EXPECT_TRUE(chat->inputField->text().empty());
    EXPECT_TRUE(chat->isChatActive) << "sending shows the chat tab";
    EXPECT_EQ(chat->chatText->Text(), "") << "the own line waits for the server's echo";
}

} // namespace
