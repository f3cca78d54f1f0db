#include "platform/nrbf/TableCodecs.h"

#include <unordered_set>

#include "platform/nrbf/SystemTypes.h"
#include "platform/nrbf/Writer.h"

namespace Platform::Nrbf {
namespace {

struct KeyedValue {
    std::string key;
    const Value* value;
};

// The entries of the dictionary at the root, keys checked to be distinct strings.
Result<std::vector<KeyedValue>> DictionaryEntries(const Graph& graph) {
    using Entries = Result<std::vector<KeyedValue>>;
    const ClassObject* root = graph.AsClass(graph.Root());
    if (root == nullptr || !SystemTypes::IsInstanceOf(root->info->name, SystemTypes::kDictionary)) {
        return Entries::Fail("the stream does not hold a dictionary" +
                             (root ? ", but class " + root->info->name : std::string()));
    }
    const Value* pairsValue = root->Member("KeyValuePairs");
    if (pairsValue == nullptr || std::holds_alternative<Null>(*pairsValue)) return Entries::Ok({});
    const ArrayObject* pairs = graph.AsArray(*pairsValue);
    if (pairs == nullptr) return Entries::Fail("the dictionary's KeyValuePairs is not an array");
    std::vector<KeyedValue> entries;
    std::unordered_set<std::string_view> seen; // views into the graph's strings
    for (const Value& element : pairs->elements) {
        const ClassObject* pair = graph.AsClass(element);
        const Value* key = pair ? pair->Member("key") : nullptr;
        const Value* value = pair ? pair->Member("value") : nullptr;
        const std::string* keyText = key ? graph.AsString(*key) : nullptr;
        if (value == nullptr || keyText == nullptr) {
            return Entries::Fail("entry " + std::to_string(entries.size()) +
                                 " of the dictionary is not a pair with a string key");
        }
        if (!seen.insert(*keyText).second) {
            return Entries::Fail("the dictionary holds the key '" + *keyText + "' twice");
        }
        entries.push_back({*keyText, value});
    }
    return Entries::Ok(std::move(entries));
}

template <typename Table, typename Convert>
Result<Table> ReadTable(const Graph& graph, Convert convert) {
    auto entries = DictionaryEntries(graph);
    if (!entries) return Result<Table>::Fail(entries.Error());
    std::vector<typename Table::Entry> converted;
    converted.reserve(entries.Value().size());
    for (const KeyedValue& entry : entries.Value()) {
        auto value = convert(*entry.value);
        if (!value) {
            return Result<Table>::Fail("the value of '" + entry.key + "' is " + DescribeKind(*entry.value) +
                                       ", which the table cannot hold");
        }
        converted.emplace_back(entry.key, std::move(*value));
    }
    return Result<Table>::Ok(Table::FromDistinct(std::move(converted)));
}

// `valueType` is the qualified value type of the dictionary; `toOut` turns one value into the
// write model.
template <typename Table, typename ToOut>
std::vector<std::uint8_t> WriteTable(const Table& table, std::string_view valueTypeName,
                                     const DeclaredType& valueType, ToOut toOut) {
    const std::string key = SystemTypes::Qualified(SystemTypes::kString);
    const std::string value = SystemTypes::Qualified(valueTypeName);
    const std::string pairName = SystemTypes::Generic(SystemTypes::kKeyValuePair, {key, value});
    const std::string comparerName = SystemTypes::Generic(SystemTypes::kEqualityComparer, {key});
    const auto count = table.Size();

    std::vector<OutMember> members{
        {"Version", DeclaredType::Primitive(PrimitiveType::Int32), Value{static_cast<std::int32_t>(count)}},
        {"Comparer", DeclaredType::SystemClass(comparerName),
         std::make_shared<const OutClass>(OutClass{comparerName, {}, false, {}})},
        {"HashSize", DeclaredType::Primitive(PrimitiveType::Int32),
         Value{SystemTypes::DictionaryHashSize(count)}},
    };
    if (count > 0) {
        std::vector<OutValue> pairs;
        for (const auto& [entryKey, entryValue] : table.Entries()) {
            pairs.emplace_back(std::make_shared<const OutClass>(OutClass{
                pairName,
                {},
                true,
                {{"key", DeclaredType::String(), MakeString(entryKey)},
                 {"value", valueType, toOut(entryValue)}}}));
        }
        members.push_back({"KeyValuePairs", DeclaredType::SystemClass(pairName + "[]"),
                           std::make_shared<const OutArray>(
                               OutArray{DeclaredType::SystemClass(pairName), std::move(pairs)})});
    }
    return Writer::Write(std::make_shared<const OutClass>(OutClass{
        SystemTypes::Generic(SystemTypes::kDictionary, {key, value}), {}, false, std::move(members)}));
}

} // namespace

std::vector<std::uint8_t> Codec<ObjectTable>::Write(const ObjectTable& table) {
    return WriteTable(table, SystemTypes::kObject, DeclaredType::Object(), [](const BoxedValue& value) {
        if (const auto* text = std::get_if<std::string>(&value)) return OutValue{MakeString(*text)};
        if (const auto* flag = std::get_if<bool>(&value)) return OutValue{Value{*flag}};
        return OutValue{Value{std::get<float>(value)}};
    });
}

Result<ObjectTable> Codec<ObjectTable>::Read(const Graph& graph) {
    return ReadTable<ObjectTable>(graph, [&graph](const Value& value) -> std::optional<BoxedValue> {
        if (const auto* number = std::get_if<float>(&value)) return BoxedValue{*number};
        if (const auto* flag = std::get_if<bool>(&value)) return BoxedValue{*flag};
        if (const std::string* text = graph.AsString(value)) return BoxedValue{*text};
        return std::nullopt;
    });
}

std::vector<std::uint8_t> Codec<StringTable>::Write(const StringTable& table) {
    return WriteTable(table, SystemTypes::kString, DeclaredType::String(),
                      [](const std::string& value) { return OutValue{MakeString(value)}; });
}

Result<StringTable> Codec<StringTable>::Read(const Graph& graph) {
    return ReadTable<StringTable>(graph, [&graph](const Value& value) -> std::optional<std::string> {
        if (const std::string* text = graph.AsString(value)) return *text;
        return std::nullopt;
    });
}

} // namespace Platform::Nrbf
