#include "local/records/DeckInfoNrbf.h"

#include "local/records/RecordsLibrary.h"
#include "platform/nrbf/ClassView.h"
#include "platform/nrbf/GenericList.h"
#include "platform/nrbf/SystemTypes.h"
#include "platform/nrbf/Writer.h"

namespace Platform::Nrbf {
namespace {

using Tavo::Ludara::DeckInfo;
using Tavo::Ludara::kRecordsLibrary;

constexpr std::string_view kWrittenClass = "Local.DeckInfo";
constexpr std::string_view kSimpleName = "DeckInfo";

OutValue EntryObject(const DeckInfo& entry) {
    const auto int32 = DeclaredType::Primitive(PrimitiveType::Int32);
    return std::make_shared<const OutClass>(OutClass{
        std::string(kWrittenClass),
        std::string(kRecordsLibrary),
        false,
        {
            {"id", int32, Value{entry.id}},
            {"name", DeclaredType::String(), MakeString(entry.name)},
            {"cardCount", int32, Value{entry.cardCount}},
            {"onlyVip", DeclaredType::Primitive(PrimitiveType::Boolean), Value{entry.onlyVip}},
        }});
}

} // namespace

std::vector<std::uint8_t> Codec<std::vector<DeckInfo>>::Write(const std::vector<DeckInfo>& entries) {
    const std::string library(kRecordsLibrary);
    std::vector<OutValue> items;
    items.reserve(entries.size());
    for (const DeckInfo& entry : entries) items.push_back(EntryObject(entry));
    ListBuilder lists;
    return Writer::Write(lists.Make(DeclaredType::Class(std::string(kWrittenClass), library),
                                    SystemTypes::Qualified(kWrittenClass, library), std::move(items)));
}

Result<std::vector<DeckInfo>> Codec<std::vector<DeckInfo>>::Read(const Graph& graph) {
    return Map<std::vector<DeckInfo>>([&graph] {
        ExpansionBudget budget;
        auto items = GenericList::Items(graph, graph.Root(), "the deck catalogue", budget);
        if (!items) throw MappingError(items.Error());
        std::vector<DeckInfo> entries;
        for (const Value* item : items.Value()) {
            const ClassView entry(graph, *item, kSimpleName, true);
            entries.push_back(DeckInfo{entry.Int32("id"), entry.String("name"), entry.Int32("cardCount"),
                                       entry.Boolean("onlyVip")});
        }
        return entries;
    });
}

} // namespace Platform::Nrbf
