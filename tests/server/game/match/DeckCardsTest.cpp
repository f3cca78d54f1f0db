// The match's cards read from a deck folder written as the deck builder writes it.
#include <gtest/gtest.h>

#include <thread>

#include "server/game/match/DeckCards.h"
#include "server/game/match/DeckFolder.h"
#include "server/support/LogCapture.h"

namespace Tavo::Ludara::Server {
namespace {

using MatchTest::FolderDeck;
using MatchTest::NumberedCard;

// Writes small deck folders, reads them through DeckCards and checks the table that Current
// returns: which cards it holds, what Draw picks and when the folder is read again. Most tests
// change files first and then make a new reader, so each starts from what is on disk; the last one
// keeps a single reader to see when its table is replaced. The log shows why a card or a deck was
// left out.
class DeckCardsTest : public ::testing::Test {
protected:
    // Deck 1: two people and a place; deck 2 (premium): a year and a card of no known category.
    void WriteTwoDecks() {
        MatchTest::WriteDecks(scratch_, {
            FolderDeck{Deck{1, "Gente", {NumberedCard(1, 1, 4, "PELÉ", 12), NumberedCard(1, 2, 4, "TIRADENTES", 12),
                                         NumberedCard(1, 3, 3, "RECIFE", 13)}}, false},
            FolderDeck{Deck{2, "Datas", {NumberedCard(2, 1, 1, "1500", 14), NumberedCard(2, 2, 9, "NADA", 12)}}, true},
        });
    }

    ServerTest::LogCapture log_;
    TestSupport::ScratchFolder scratch_;
    MatchRandom random_{7};
};

TEST_F(DeckCardsTest, DealsEveryPlayableCardOfTheCataloguedDecksWithItsPremiumFlag) {
    WriteTwoDecks();
    // The reader is a temporary and gone after this line, so the table has to stay usable without
    // it.
    const auto table = DeckCards(scratch_.Path()).Current();
    // Five cards are written, and the one with category 9 is dropped without losing the rest of
    // its deck.
    EXPECT_EQ(table->Size(), 4u);
    // Ordered by category number, 1, 3 and 4, and not by deck: the year comes first although its
    // deck is listed second.
    EXPECT_EQ(table->Categories(), (std::vector<CategoryType>{CategoryType::Year, CategoryType::Place, CategoryType::Person}));
    EXPECT_TRUE(log_.Saw("card 2 of deck 2 is left out"));

    const std::optional<MatchCard> year = table->Draw(CategoryType::Year, {}, random_);
    ASSERT_TRUE(year);
    EXPECT_EQ(std::pair(year->deckId, year->cardId), std::pair(2, 1));
    EXPECT_TRUE(year->premium);
    EXPECT_EQ(year->answers, std::vector<std::string>{"1500"});
    ASSERT_EQ(year->hints.size(), 14u);
    EXPECT_EQ(year->hints.front(), "Dica 1 da carta 1") << "hints in the card's order";
    EXPECT_FALSE(table->Draw(CategoryType::Place, {}, random_)->premium);
    EXPECT_FALSE(table->Draw(CategoryType::Thing, {}, random_)) << "no card of that category";
}

TEST_F(DeckCardsTest, ADrawSkipsThePlayedCardsAndTheSameSeedDrawsTheSame) {
    WriteTwoDecks();
    const auto table = DeckCards(scratch_.Path()).Current();
    // Played cards are pairs of deck and card. With {1, 1} taken out only card 2 is left among the
    // people, so the result does not depend on the random state.
    EXPECT_EQ(table->Draw(CategoryType::Person, {{1, 1}}, random_)->cardId, 2);
    EXPECT_FALSE(table->Draw(CategoryType::Person, {{1, 1}, {1, 2}}, random_)) << "every person played";

    std::vector<int> first;
    std::vector<int> second;
    MatchRandom a(99);
    MatchRandom b(99);
    // Two people can be drawn, so a single equal draw could be chance; eight in a row make that
    // unlikely. The played set stays empty, so both cards remain in play for each draw.
    for (int i = 0; i < 8; ++i) {
        first.push_back(table->Draw(CategoryType::Person, {}, a)->cardId);
        second.push_back(table->Draw(CategoryType::Person, {}, b)->cardId);
    }
    EXPECT_EQ(first, second);
}

TEST_F(DeckCardsTest, AnUnlistedDeckOrOneThatCannotBeReadDealsNothingAndTheRestStays) {
    WriteTwoDecks();
    // Replaces only the deck's file, so the catalogue still lists deck 2 and the reader has to
    // cope with its content.
    scratch_.Write("decks/2", "not a deck at all");
    // Encoded properly but written without WriteDecks, which would also have rewritten the
    // catalogue. Only the missing entry can keep this deck out.
    const std::vector<std::uint8_t> unlisted = Platform::Nrbf::Encode(Deck{3, "Fora", {NumberedCard(3, 1, 2, "MESA", 12)}});
    scratch_.Write("decks/3", std::string(unlisted.begin(), unlisted.end()));
    const auto table = DeckCards(scratch_.Path()).Current();
    EXPECT_EQ(table->Size(), 3u) << "deck 1 alone";
    EXPECT_TRUE(log_.Saw("decks/2 is not a deck"));
    EXPECT_FALSE(table->Draw(CategoryType::Thing, {}, random_)) << "deck 3 is not in the catalogue";

    // Valid JSON, but "decks" is a number and not a list. Deck 1's good file is then not used
    // either.
    scratch_.Write("decks/info", "{\"decks\": 12}");
    EXPECT_EQ(DeckCards(scratch_.Path()).Current()->Size(), 0u);
    EXPECT_TRUE(log_.Saw("decks/info is not a catalogue"));
    // A missing folder gives an empty table and not a null one, so callers can use the result
    // directly.
    EXPECT_EQ(DeckCards(scratch_.Path() / "missing").Current()->Size(), 0u);
}

TEST_F(DeckCardsTest, TheFolderIsReadAgainOnlyWhenAFileChangedAndARunningMatchKeepsItsTable) {
    WriteTwoDecks();
    DeckCards cards(scratch_.Path());
    const auto before = cards.Current();
    EXPECT_EQ(cards.Current(), before) << "nothing changed: the same table";

    MatchTest::WriteDecks(scratch_, {FolderDeck{Deck{1, "Gente", {NumberedCard(1, 1, 2, "BOLA", 12)}}, false}});
    // WriteDecks writes just the decks it is given and leaves older files in place, so deck 2 has
    // to be removed by hand.
    std::filesystem::remove(scratch_.Path() / "decks/2");
    const auto after = cards.Current();
    EXPECT_NE(after, before);
    EXPECT_EQ(after->Size(), 1u);
    EXPECT_EQ(after->Draw(CategoryType::Thing, {}, random_)->answers, std::vector<std::string>{"BOLA"});
    EXPECT_EQ(before->Size(), 4u) << "the table a match holds is not changed under it";
}

} // namespace
} // namespace Tavo::Ludara::Server
