#include "local/records/DeckNrbf.h"

#include "local/records/RecordsLibrary.h"
#include "platform/nrbf/ClassView.h"
#include "platform/nrbf/GenericList.h"
#include "platform/nrbf/SystemTypes.h"
#include "platform/nrbf/Writer.h"

namespace Platform::Nrbf {
namespace {

using Tavo::Ludara::Card;
using Tavo::Ludara::Deck;
using Tavo::Ludara::kRecordsLibrary;

constexpr std::string_view kDeckClass = "Local.Deck";
constexpr std::string_view kCardClass = "Local.Card";

Card ReadCard(const Graph& graph, const Value& value, ExpansionBudget& budget) {
    const ClassView card(graph, value, kCardClass);
    return Card{card.Int32("id"), card.Int32("deckId"), card.Int32("categoryId"),
                card.Strings("answers", budget), card.Strings("hints", budget)};
}

OutValue CardObject(const Card& card, ListBuilder& lists) {
    const std::string library(kRecordsLibrary);
    const auto stringList = DeclaredType::SystemClass(
        SystemTypes::Generic(SystemTypes::kList, {SystemTypes::Qualified(SystemTypes::kString)}));
    const auto int32 = DeclaredType::Primitive(PrimitiveType::Int32);
    return std::make_shared<const OutClass>(OutClass{
        std::string(kCardClass),
        library,
        false,
        {
            {"id", int32, Value{card.id}},
            {"deckId", int32, Value{card.deckId}},
            {"categoryId", int32, Value{card.categoryId}},
            {"answers", stringList, lists.MakeStrings(card.answers)},
            {"hints", stringList, lists.MakeStrings(card.hints)},
        }});
}

} // namespace

std::vector<std::uint8_t> Codec<Deck>::Write(const Deck& deck) {
    const std::string library(kRecordsLibrary);
    ListBuilder lists;
    std::vector<OutValue> cards;
    cards.reserve(deck.cards.size());
    for (const Card& card : deck.cards) cards.push_back(CardObject(card, lists));
    OutClassPtr cardList = lists.Make(DeclaredType::Class(std::string(kCardClass), library),
                                      SystemTypes::Qualified(kCardClass, library), std::move(cards));
    const std::string cardListName = cardList->name;
    return Writer::Write(std::make_shared<const OutClass>(OutClass{
        std::string(kDeckClass),
        library,
        false,
        {
            {"id", DeclaredType::Primitive(PrimitiveType::Int32), Value{deck.id}},
            {"name", DeclaredType::String(), MakeString(deck.name)},
            {"cards", DeclaredType::SystemClass(cardListName), std::move(cardList)},
        }}));
}

Result<Deck> Codec<Deck>::Read(const Graph& graph) {
    return Map<Deck>([&graph] {
        ExpansionBudget budget;
        const ClassView deck(graph, graph.Root(), kDeckClass);
        Deck result{deck.Int32("id"), deck.String("name"), {}};
        for (const Value* card : deck.List("cards", budget)) {
            result.cards.push_back(ReadCard(graph, *card, budget));
        }
        return result;
    });
}

} // namespace Platform::Nrbf
