#include "match/records/LudaraColor.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tavo::Ludara {
namespace {

// The game touches the named colours at start-up, before any other colour is made; so does
// this program, so the table's numbers are 0 to 5 here as they are in the game.
const int kTouchedAtStart = LudaraColor::RED().id;

struct NamedCase {
    int id;
    const char* name;
    MatchColor color;
};

TEST(LudaraColor, TheSixColoursHoldNumbersZeroToFiveInOrder) {
    ASSERT_EQ(kTouchedAtStart, 3);
    const std::vector<NamedCase> cases = {
        {0, "AMARELO", {1.0f, 0.855f, 0.0f, 1}},     {1, "AZUL", {0.075f, 0.742f, 0.828f, 1}},
        {2, "VERDE", {0.408f, 0.718f, 0.208f, 1}},   {3, "VERMELHO", {0.8f, 0.091f, 0.212f, 1}},
        {4, "LARANJA", {0.7804f, 0.3922f, 0.0902f, 1}}, {5, "ROXO", {0.4235f, 0.2157f, 0.7294f, 1}},
    };
    for (const NamedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TavoColor* color = LudaraColor::Get(c.id);
        ASSERT_NE(color, nullptr);
        EXPECT_EQ(color->id, c.id);
        EXPECT_EQ(color->name, c.name);
        EXPECT_EQ(color->color, c.color);
    }
    EXPECT_EQ(&LudaraColor::YELLOW(), LudaraColor::Get(0));
    EXPECT_EQ(&LudaraColor::PURPLE(), LudaraColor::Get(5));
}

TEST(LudaraColor, NumbersWithoutAColourGiveNothing) {
    for (int id : {6, -1, 1000}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(LudaraColor::Get(id), nullptr);
    }
}

TEST(LudaraColor, ALaterColourTakesTheNextNumberAndJoinsTheListAtItsEnd) {
    const TavoColor extra("CINZA", {0.5f, 0.5f, 0.5f, 1});
    EXPECT_GT(extra.id, LudaraColor::PURPLE().id);
    ASSERT_FALSE(TavoColor::LIST().empty());
    EXPECT_EQ(TavoColor::LIST().back(), &extra);
    EXPECT_EQ(LudaraColor::Get(extra.id), &extra);
}

} // namespace
} // namespace Tavo::Ludara
