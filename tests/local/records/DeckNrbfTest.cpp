// Deck files and the stored deck catalogue in the binary object format.

#include <gtest/gtest.h>

#include <functional>

#include "local/records/DeckInfoNrbf.h"
#include "local/records/DeckNrbf.h"
#include "local/records/RecordsLibrary.h"
#include "platform/nrbf/GenericList.h"
#include "platform/nrbf/StreamBytes.h"
#include "platform/nrbf/SystemTypes.h"
#include "platform/nrbf/Writer.h"

namespace {

using namespace Platform::Nrbf;
using namespace NrbfTest;
using Tavo::Ludara::Card;
using Tavo::Ludara::Deck;
using Tavo::Ludara::DeckInfo;

const std::string kLibrary(Tavo::Ludara::kRecordsLibrary);
const std::string kStringList = "System.Collections.Generic.List`1[[System.String, " + kCoreLibrary + "]]";
const std::string kCardList = "System.Collections.Generic.List`1[[Local.Card, " + kLibrary + "]]";

Bytes ListHead(std::int32_t id, const std::string& name, std::uint8_t itemsType, const Bytes& itemsInfo) {
    return Cat({Hex("04"), I32(id), Lps(name), I32(3), Lps("_items"), Lps("_size"), Lps("_version"),
                Bytes{itemsType, 0x00, 0x00}, itemsInfo, Hex("08 08")});
}

// Hand-derived: the deck, its name inline, then the card list, its array (capacity 4, the three
// spare places one null run), the card, its two string lists (the second a short record), the
// answers' array and the hints' empty array.
TEST(DeckNrbf, WritesTheDeckAsTheReferenceDoes) {
    const Deck deck{7, "D", {Card{1, 7, 2, {"A"}, {}}}};
    const Bytes expected = Cat({
        Header(),
        Hex("0C"), I32(2), Lps(kLibrary),
        Hex("05"), I32(1), Lps("Local.Deck"), I32(3), Lps("id"), Lps("name"), Lps("cards"), Hex("00 01 03 08"),
        Lps(kCardList), I32(2),
        I32(7), Hex("06"), I32(3), Lps("D"), Hex("09"), I32(4),
        ListHead(4, kCardList, 0x04, Cat({Lps("Local.Card[]"), I32(2)})), Hex("09"), I32(5), I32(1), I32(1),
        Hex("07"), I32(5), Hex("00"), I32(1), I32(4), Hex("04"), Lps("Local.Card"), I32(2), Hex("09"), I32(6),
        Hex("0D 03"),
        Hex("05"), I32(6), Lps("Local.Card"), I32(5), Lps("id"), Lps("deckId"), Lps("categoryId"), Lps("answers"),
        Lps("hints"), Hex("00 00 00 03 03 08 08 08"), Lps(kStringList), Lps(kStringList), I32(2),
        I32(1), I32(7), I32(2), Hex("09"), I32(7), Hex("09"), I32(8),
        ListHead(7, kStringList, 0x06, {}), Hex("09"), I32(9), I32(1), I32(1),
        Hex("01"), I32(8), I32(7), Hex("09"), I32(10), I32(0), I32(0),
        Hex("11"), I32(9), I32(4), Hex("06"), I32(11), Lps("A"), Hex("0D 03"),
        Hex("11"), I32(10), I32(0),
        End(),
    });
    EXPECT_EQ(Encode(deck), expected);
}

Deck BigDeck() {
    Deck deck{12, "Anos 80 — São Paulo", {}};
    for (int i = 1; i <= 9; ++i) {
        Card card{i, 12, 1 + i % 4, {"RESPOSTA " + std::to_string(i), "OUTRA"}, {}};
        for (int k = 0; k < 20; ++k) card.hints.push_back("Dica " + std::to_string(k) + " da carta " + std::to_string(i));
        deck.cards.push_back(card);
    }
    deck.cards.push_back(Card{10, 12, 3, {}, {}});
    return deck;
}

struct NamedDeck {
    const char* name;
    Deck deck;
};

void PrintTo(const NamedDeck& deck, std::ostream* out) { *out << deck.name; }

class DeckRoundTrip : public testing::TestWithParam<NamedDeck> {};

TEST_P(DeckRoundTrip, ReadsBackWhatItWrote) {
    const Result<Deck> read = Decode<Deck>(Encode(GetParam().deck));
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read.Value(), GetParam().deck);
}

INSTANTIATE_TEST_SUITE_P(Decks, DeckRoundTrip,
                         testing::Values(NamedDeck{"Empty", {}},
                                         NamedDeck{"EmptyTexts", {3, "", {Card{5, 3, 4, {""}, {"only"}}}}},
                                         NamedDeck{"TenCards", BigDeck()}),
                         [](const auto& param) { return std::string(param.param.name); });

// Streams another tool could write: every member present but one of them wrong.
struct BadDeck {
    const char* name;
    std::function<void(std::vector<OutMember>& deck, std::vector<OutMember>& card)> spoil;
    const char* expected;
};

OutValue StringListOf(std::vector<OutValue> items, std::int32_t size) {
    return std::make_shared<const OutClass>(OutClass{
        kStringList, {}, false,
        {{"_items", DeclaredType::StringArray(), std::make_shared<const OutArray>(OutArray{DeclaredType::String(), std::move(items)})},
         {"_size", DeclaredType::Primitive(PrimitiveType::Int32), Value{size}}}});
}

Bytes SpoiledDeck(const BadDeck& bad) {
    const auto int32 = DeclaredType::Primitive(PrimitiveType::Int32);
    std::vector<OutMember> card{{"id", int32, Value{1}},
                                {"deckId", int32, Value{1}},
                                {"categoryId", int32, Value{2}},
                                {"answers", DeclaredType::Object(), StringListOf({MakeString("A")}, 1)},
                                {"hints", DeclaredType::Object(), StringListOf({}, 0)}};
    std::vector<OutMember> deck{{"id", int32, Value{1}}, {"name", DeclaredType::String(), MakeString("D")}};
    bad.spoil(deck, card);
    const auto cardObject = std::make_shared<const OutClass>(OutClass{"Local.Card", "Other", false, card});
    const auto cards = std::make_shared<const OutClass>(OutClass{
        kCardList, {}, false,
        {{"_items", DeclaredType::ObjectArray(), std::make_shared<const OutArray>(OutArray{DeclaredType::Object(), {cardObject}})},
         {"_size", int32, Value{1}}}});
    deck.push_back({"cards", DeclaredType::Object(), cards});
    return Writer::Write(std::make_shared<const OutClass>(OutClass{"Local.Deck", "Other", false, deck}));
}

void PrintTo(const BadDeck& deck, std::ostream* out) { *out << deck.name; }

class BadDecks : public testing::TestWithParam<BadDeck> {};

TEST_P(BadDecks, FailWithTheMembersName) {
    const Result<Deck> read = Decode<Deck>(SpoiledDeck(GetParam()));
    ASSERT_FALSE(read);
    EXPECT_NE(read.Error().find(GetParam().expected), std::string::npos) << read.Error();
}

INSTANTIATE_TEST_SUITE_P(
    Decks, BadDecks,
    testing::Values(
        BadDeck{"IdAsString", [](auto&, auto& card) { card[0] = {"id", DeclaredType::String(), MakeString("1")}; },
                "Local.Card.id: expected Int32, found a string"},
        BadDeck{"IdAsFloat", [](auto& deck, auto&) { deck[0] = {"id", DeclaredType::Primitive(PrimitiveType::Single), Value{1.0f}}; },
                "Local.Deck.id: expected Int32, found Single"},
        BadDeck{"MissingHints", [](auto&, auto& card) { card.pop_back(); }, "Local.Card.hints: the member is missing"},
        BadDeck{"SizePastArray", [](auto&, auto& card) { card[3].value = StringListOf({MakeString("A")}, 2); },
                "does not fit its array of 1"},
        BadDeck{"NullAnswer", [](auto&, auto& card) { card[3].value = StringListOf({Null{}}, 1); },
                "Local.Card.answers: element 0 is null"},
        BadDeck{"AnswersNotAList", [](auto&, auto& card) { card[3].value = MakeString("A"); },
                "expected a generic list"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(DeckNrbf, RefusesAStreamThatIsNotADeck) {
    const Result<Deck> read = Decode<Deck>(Encode(std::vector<DeckInfo>{}));
    ASSERT_FALSE(read);
    EXPECT_NE(read.Error().find("expected a Local.Deck, found class System.Collections.Generic.List`1"),
              std::string::npos)
        << read.Error();
}

// A list shared by many cards stands for far more values than the stream holds.
TEST(DeckNrbf, StopsWhenSharedListsExpandPastTheBudget) {
    std::vector<OutValue> hints(1000, MakeString("h"));
    const OutValue shared = StringListOf(hints, 1000);
    const auto int32 = DeclaredType::Primitive(PrimitiveType::Int32);
    const auto card = std::make_shared<const OutClass>(OutClass{
        "Local.Card", "L", false,
        {{"id", int32, Value{1}}, {"deckId", int32, Value{1}}, {"categoryId", int32, Value{1}},
         {"answers", DeclaredType::Object(), shared}, {"hints", DeclaredType::Object(), shared}}});
    const std::vector<OutValue> cards(5000, card);
    const auto deck = std::make_shared<const OutClass>(OutClass{
        "Local.Deck", "L", false,
        {{"id", int32, Value{1}}, {"name", DeclaredType::String(), Null{}},
         {"cards", DeclaredType::Object(),
          std::make_shared<const OutClass>(OutClass{
              kCardList, {}, false,
              {{"_items", DeclaredType::ObjectArray(), std::make_shared<const OutArray>(OutArray{DeclaredType::Object(), cards})},
               {"_size", int32, Value{5000}}}})}}});
    const Result<Deck> read = Decode<Deck>(Writer::Write(deck));
    ASSERT_FALSE(read);
    EXPECT_NE(read.Error().find("more values than the limit"), std::string::npos) << read.Error();
}

TEST(DeckInfoNrbf, WritesTheCatalogueAsTheReferenceDoes) {
    const std::string entryList = "System.Collections.Generic.List`1[[Local.DeckInfo, " + kLibrary + "]]";
    const Bytes expected = Cat({
        Header(),
        Hex("0C"), I32(2), Lps(kLibrary),
        ListHead(1, entryList, 0x04, Cat({Lps("Local.DeckInfo[]"), I32(2)})), Hex("09"), I32(3), I32(1), I32(1),
        Hex("07"), I32(3), Hex("00"), I32(1), I32(4), Hex("04"), Lps("Local.DeckInfo"), I32(2), Hex("09"), I32(4),
        Hex("0D 03"),
        Hex("05"), I32(4), Lps("Local.DeckInfo"), I32(4), Lps("id"), Lps("name"), Lps("cardCount"), Lps("onlyVip"),
        Hex("00 01 00 00 08 08 01"), I32(2),
        I32(12), Hex("06"), I32(5), Lps("Anos 80"), I32(30), Hex("01"),
        End(),
    });
    EXPECT_EQ(Encode(std::vector<DeckInfo>{{12, "Anos 80", 30, true}}), expected);
}

TEST(DeckInfoNrbf, ReadsBackEntriesAndAcceptsTheClassInAnyNamespace) {
    const std::vector<DeckInfo> entries{{1, "Um", 10, false}, {2, "Dois", 0, true}, {3, "", 5, false}};
    const Result<std::vector<DeckInfo>> read = Decode<std::vector<DeckInfo>>(Encode(entries));
    ASSERT_TRUE(read) << read.Error();
    ASSERT_EQ(read.Value().size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(read.Value()[i].id, entries[i].id);
        EXPECT_EQ(read.Value()[i].name, entries[i].name);
        EXPECT_EQ(read.Value()[i].cardCount, entries[i].cardCount);
        EXPECT_EQ(read.Value()[i].onlyVip, entries[i].onlyVip);
    }

    ListBuilder lists;
    const auto entry = std::make_shared<const OutClass>(OutClass{
        "Catalogue.Entries.DeckInfo", "Elsewhere", false,
        {{"id", DeclaredType::Primitive(PrimitiveType::Int32), Value{4}},
         {"name", DeclaredType::String(), MakeString("Outro")},
         {"cardCount", DeclaredType::Primitive(PrimitiveType::Int32), Value{8}},
         {"onlyVip", DeclaredType::Primitive(PrimitiveType::Boolean), Value{true}}}});
    const auto elsewhere = Decode<std::vector<DeckInfo>>(
        Writer::Write(lists.Make(DeclaredType::Class("Catalogue.Entries.DeckInfo", "Elsewhere"), "x", {entry})));
    ASSERT_TRUE(elsewhere) << elsewhere.Error();
    ASSERT_EQ(elsewhere.Value().size(), 1u);
    EXPECT_EQ(elsewhere.Value()[0].name, "Outro");
    EXPECT_TRUE(elsewhere.Value()[0].onlyVip);
}

} // namespace
