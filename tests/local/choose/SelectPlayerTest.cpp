// The colour of a player entry: every seat shows a colour no other entry holds, a tap on the
// figure moves to the next free one after the colour chosen last, the remove button gives the
// colour back, and magenta stands in once all six are held.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "local/choose/ChooseModeFixture.h"
#include "match/controller/MatchColors.h"
#include "match/records/Player.h"
#include "ui/RingOutline.h"

namespace ChooseTesting {
namespace {

using Tavo::Ludara::MatchColor;
using Tavo::Ludara::Player;

class SelectPlayerTest : public ChooseModeTest {
public:
    // The players panel with its first two entries shown (each took a colour when it appeared).
    void OpenPanel() {
        OpenScene();
        ReachPlayersPanel(MakeDeck(3));
    }
    static bool Holds(int index) {
        return std::ranges::find(SelectPlayer::selectedColorIndex, index) != SelectPlayer::selectedColorIndex.end();
    }
    // Entry `entry` holds `index` (given back first if another entry holds it).
    static void GiveColor(SelectPlayer& entry, int index) {
        std::erase(SelectPlayer::selectedColorIndex, index);
        entry.SelectColor(index);
    }
};

TEST_F(SelectPlayerTest, EveryEntryShowsTheColourItHolds) {
    OpenPanel();
    const std::vector<SelectPlayer*> entries = Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_NE(entries[0]->colorIndex, entries[1]->colorIndex);
    for (SelectPlayer* entry : entries) {
        ASSERT_NE(entry->colorIndex, SelectPlayer::kNoColor);
        EXPECT_TRUE(Holds(entry->colorIndex));
        const MatchColor held = Player::Colors.at(static_cast<std::size_t>(entry->colorIndex));
        EXPECT_EQ(entry->Color(), held);
        EXPECT_EQ(entry->avatarBorder->view().color, Tavo::Ludara::ToEngine(held));
    }
    EXPECT_EQ(SelectPlayer::selectedColorIndex.size(), 2u);
}

// A tap on the figure: the first free colour after the one chosen last by any entry, in table
// order, wrapping after the sixth; the entry's own colour counts as taken.
TEST_F(SelectPlayerTest, TappingTheFigureTakesTheFirstFreeColourAfterTheLastChosen) {
    struct Case {
        int firstHolds;
        int secondHolds;
        int chosenLast;
        int expected;
    };
    for (const Case c : {Case{0, 1, 1, 2}, Case{0, 3, 1, 2}, Case{2, 3, 1, 4}, Case{0, 5, 4, 1}, Case{1, 0, 5, 2},
                         Case{4, 1, 3, 5}}) {
        SCOPED_TRACE(testing::Message() << "holding " << c.firstHolds << " and " << c.secondHolds << ", chosen last "
                                        << c.chosenLast);
        ResetRun();
        OpenPanel();
        std::vector<SelectPlayer*> entries = Entries();
        SelectPlayer::selectedColorIndex.clear();
        entries[0]->colorIndex = entries[1]->colorIndex = SelectPlayer::kNoColor;
        GiveColor(*entries[0], c.firstHolds);
        GiveColor(*entries[1], c.secondHolds);
        SelectPlayer::contador = c.chosenLast;

        TapNamed("avatarBorder", &entries[0]->view());

        EXPECT_EQ(entries[0]->colorIndex, c.expected);
        EXPECT_EQ(SelectPlayer::contador, c.expected);
        EXPECT_FALSE(Holds(c.firstHolds)) << "the old colour is given back";
        EXPECT_TRUE(Holds(c.secondHolds));
        EXPECT_EQ(entries[0]->Color(), Player::Colors.at(static_cast<std::size_t>(c.expected)));
    }
}

// The dark grey of the table nearly vanishes on the navy screen: its figure's ring is outlined,
// and the outline goes when the entry moves on to a colour that reads.
TEST_F(SelectPlayerTest, TheFiguresRingIsOutlinedOnlyInTheDarkGrey) {
    OpenPanel();
    std::vector<SelectPlayer*> entries = Entries();
    SelectPlayer::selectedColorIndex.clear();
    entries[1]->colorIndex = SelectPlayer::kNoColor;
    GiveColor(*entries[0], 0);
    SelectPlayer::contador = 0;
    TapNamed("avatarBorder", &entries[0]->view());
    ASSERT_EQ(entries[0]->colorIndex, 1);
    const Engine::View* outline = entries[0]->avatarBorder->view().Find(Tavo::Ludara::Ui::kRingOutlineName);
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->activeInHierarchy());
    TapNamed("avatarBorder", &entries[0]->view());
    EXPECT_EQ(entries[0]->colorIndex, 2);
    EXPECT_FALSE(outline->activeInHierarchy());
}

TEST_F(SelectPlayerTest, WithEveryColourHeldAnEntryShowsMagentaAndChangesNothing) {
    OpenPanel();
    SelectPlayer& first = *Entries()[0];
    const int ownIndex = first.colorIndex;
    for (int i = 0; i < 6; ++i) {
        if (!Holds(i)) SelectPlayer::selectedColorIndex.push_back(i);
    }
    const std::vector<int> held = SelectPlayer::selectedColorIndex;
    const int chosenLast = SelectPlayer::contador;

    EXPECT_EQ(first.SelectColor(-1), SelectPlayer::kAllHeldColor);
    EXPECT_EQ(first.SelectColor(2), SelectPlayer::kAllHeldColor);
    EXPECT_EQ(first.colorIndex, ownIndex);
    EXPECT_EQ(SelectPlayer::selectedColorIndex, held);
    EXPECT_EQ(SelectPlayer::contador, chosenLast);

    // A new entry in that state appears in magenta, holding nothing.
    TapNamed("btPlus");
    SelectPlayer& added = *Entries().back();
    EXPECT_EQ(added.colorIndex, SelectPlayer::kNoColor);
    EXPECT_EQ(added.Color(), SelectPlayer::kAllHeldColor);
}

TEST_F(SelectPlayerTest, TheRemoveButtonGivesTheColourBackForTheNextEntry) {
    OpenPanel();
    std::vector<SelectPlayer*> entries = Entries();
    GiveColor(*entries[0], 0);
    GiveColor(*entries[1], 1);
    // Every other colour is held elsewhere, so the next entry can only take what was given back.
    for (int i = 2; i < 6; ++i) SelectPlayer::selectedColorIndex.push_back(i);

    TapNamed("OnClickX", &entries[0]->view());
    EXPECT_FALSE(Holds(0));
    EXPECT_EQ(SelectPlayer::selectedColorIndex.size(), 5u);

    TapNamed("btPlus");
    entries = Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1]->colorIndex, 0);
    EXPECT_EQ(entries[1]->Color(), Player::Colors.at(0));
}

TEST_F(SelectPlayerTest, TheRandomChoiceNeverTakesAHeldColour) {
    OpenPanel();
    SelectPlayer& entry = *Entries()[0];
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        const int free = static_cast<int>(seed % 6);
        Tavo::Ludara::LocalMatchRandom::Seed(seed);
        SelectPlayer::selectedColorIndex.clear();
        entry.colorIndex = SelectPlayer::kNoColor;
        for (int i = 0; i < 6; ++i) {
            if (i != free) SelectPlayer::selectedColorIndex.push_back(i);
        }
        EXPECT_EQ(entry.SelectColor(-1), Player::Colors.at(static_cast<std::size_t>(free))) << "seed " << seed;
        EXPECT_EQ(entry.colorIndex, free);
        EXPECT_EQ(SelectPlayer::contador, free);
    }
}

// Entries that disappear with their screen keep their colours for the rest of the run.
TEST_F(SelectPlayerTest, ColoursStayHeldWhenTheScreenGoes) {
    OpenPanel();
    const std::vector<int> held = SelectPlayer::selectedColorIndex;
    ASSERT_EQ(held.size(), 2u);
    OpenPanel();
    ASSERT_EQ(SelectPlayer::selectedColorIndex.size(), 4u);
    for (SelectPlayer* entry : Entries()) {
        EXPECT_EQ(std::ranges::count(held, entry->colorIndex), 0) << "a colour held by a gone entry was taken again";
    }
}

} // namespace
} // namespace ChooseTesting
