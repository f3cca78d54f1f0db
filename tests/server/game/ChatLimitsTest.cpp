// The limits on public messages as a table: the cut at 200 code points (never inside one),
// text that is not UTF-8 or holds a control character, and the rate of 5 messages in any 10 s
// with a clock the test steps, per sender and forgotten when the sender leaves.
#include <gtest/gtest.h>

#include "server/game/ChatLimits.h"
#include "server/support/LogCapture.h"

namespace Tavo::Ludara::Server {
namespace {

using namespace std::chrono_literals;

std::string Repeat(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

class ChatLimitsTest : public ::testing::Test {
protected:
    std::chrono::steady_clock::time_point now_{};
    ChatLimits limits_{[this] { return now_; }};
};

TEST_F(ChatLimitsTest, TextIsCutAt200CodePointsAndControlCharactersOrBrokenUtf8AreDropped) {
    struct Case {
        const char* what;
        std::string text;
        std::optional<std::string> relayed;
    };
    const Case cases[] = {
        {"plain text", "olá, tudo bem?", "olá, tudo bem?"},
        {"exactly 200", std::string(200, 'a'), std::string(200, 'a')},
        {"201 ASCII", std::string(201, 'a'), std::string(200, 'a')},
        {"two-byte letters", Repeat("ç", 250), Repeat("ç", 200)},
        {"four-byte emoji", Repeat("😀", 201), Repeat("😀", 200)},
        {"markup is text here", "<color=red>oi</color>", "<color=red>oi</color>"},
        {"a line break", "oi\ntudo", std::nullopt},
        {"a tab", "oi\ttudo", std::nullopt},
        {"a bell", "\x07", std::nullopt},
        {"DEL", "oi\x7f", std::nullopt},
        {"a C1 control", "oi\xc2\x85", std::nullopt},
        {"a control past the cut", std::string(250, 'a') + "\n", std::nullopt},
        {"a lone continuation byte", "oi\x80", std::nullopt},
        {"a truncated sequence", "oi\xc3", std::nullopt},
        {"an overlong encoding", "\xc0\xaf", std::nullopt},
    };
    int sender = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(limits_.Admit(++sender, "ana", c.text), c.relayed) << c.what;
    }
}

TEST_F(ChatLimitsTest, ASenderPassesFiveMessagesInAnyTenSecondsAndTheBurstIsLoggedOnce) {
    ServerTest::LogCapture log;
    struct Step {
        std::chrono::milliseconds advance;
        int sender;
        bool passes;
    };
    const Step steps[] = {
        {0ms, 1, true},     {1000ms, 1, true},  {1000ms, 1, true},  {1000ms, 1, true}, {1000ms, 1, true},
        {1000ms, 1, false},  // a sixth within 10 s of the first
        {0ms, 2, true},      // another sender has a count of its own
        {500ms, 1, false},   {4499ms, 1, false},  // 9.999 s after the first
        {1ms, 1, true},      // the first has left the window
        {0ms, 1, false},
    };
    int n = 0;
    for (const Step& step : steps) {
        now_ += step.advance;
        EXPECT_EQ(limits_.Admit(step.sender, "ana", "oi").has_value(), step.passes) << "step " << n;
        ++n;
    }
    EXPECT_EQ(log.LinesWith("more than 5 messages"), 2u) << "one line for each of the two bursts";
}

TEST_F(ChatLimitsTest, RefusedMessagesCountTowardsTheRateAndALeavingSenderIsForgotten) {
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(limits_.Admit(1, "ana", "\x07"));
    EXPECT_FALSE(limits_.Admit(1, "ana", "oi")) << "five attempts made the burst";
    limits_.Forget(1);
    EXPECT_TRUE(limits_.Admit(1, "ana", "oi"));
}

} // namespace
} // namespace Tavo::Ludara::Server
