// The local data table and the picture index: exact streams, round trips and refusals.

#include <gtest/gtest.h>

#include <functional>

#include "platform/nrbf/StreamBytes.h"
#include "platform/nrbf/TableCodecs.h"
#include "platform/nrbf/Writer.h"

namespace {

using namespace Platform::Nrbf;
using namespace NrbfTest;

const std::string kStringArg = "[System.String, " + kCoreLibrary + "]";
const std::string kObjectArg = "[System.Object, " + kCoreLibrary + "]";
const std::string kComparer = "System.Collections.Generic.GenericEqualityComparer`1[" + kStringArg + "]";

Bytes DictionaryHead(const std::string& valueArg, std::int32_t count, std::int32_t hashSize) {
    const std::string dictionary = "System.Collections.Generic.Dictionary`2[" + kStringArg + "," + valueArg + "]";
    const std::string pair = "System.Collections.Generic.KeyValuePair`2[" + kStringArg + "," + valueArg + "]";
    if (count == 0) {
        return Cat({Hex("04"), I32(1), Lps(dictionary), I32(3), Lps("Version"), Lps("Comparer"), Lps("HashSize"),
                    Hex("00 03 00 08"), Lps(kComparer), Hex("08"), I32(0), Hex("09"), I32(2), I32(0),
                    Hex("04"), I32(2), Lps(kComparer), I32(0)});
    }
    return Cat({Hex("04"), I32(1), Lps(dictionary), I32(4), Lps("Version"), Lps("Comparer"), Lps("HashSize"),
                Lps("KeyValuePairs"), Hex("00 03 00 03 08"), Lps(kComparer), Hex("08"), Lps(pair + "[]"),
                I32(count), Hex("09"), I32(2), I32(hashSize), Hex("09"), I32(3),
                Hex("04"), I32(2), Lps(kComparer), I32(0),
                Hex("07"), I32(3), Hex("00"), I32(1), I32(count), Hex("03"), Lps(pair)});
}

Bytes FirstPair(const std::string& valueArg, std::uint8_t valueType) {
    const std::string pair = "System.Collections.Generic.KeyValuePair`2[" + kStringArg + "," + valueArg + "]";
    return Cat({Hex("04"), I32(-4), Lps(pair), I32(2), Lps("key"), Lps("value"), Bytes{0x01, valueType}});
}

// Hand-derived from the format's rules: the structs take ids -4, -6, -8, each key string the id
// after its struct, and the boxed values carry their primitive code.
TEST(TableCodecs, WritesTheLocalDataTableAsTheReferenceDoes) {
    ObjectTable table;
    table.Set("volumeBGM", 0.5f);
    table.Set("muteSFX", true);
    table.Set("name", std::string("Ana"));
    const Bytes expected = Cat({Header(), DictionaryHead(kObjectArg, 3, 3), FirstPair(kObjectArg, 0x02),
                                Hex("06"), I32(5), Lps("volumeBGM"), Hex("08 0B 0000003F"),
                                Hex("01"), I32(-6), I32(-4), Hex("06"), I32(7), Lps("muteSFX"), Hex("08 01 01"),
                                Hex("01"), I32(-8), I32(-4), Hex("06"), I32(9), Lps("name"), Hex("06"), I32(10),
                                Lps("Ana"), End()});
    EXPECT_EQ(Encode(table), expected);
}

TEST(TableCodecs, WritesThePictureIndexAsTheReferenceDoes) {
    StringTable table;
    table.Set("http://host/avatar/Photo01.jpg", "Avatars/Photo01");
    const Bytes expected = Cat({Header(), DictionaryHead(kStringArg, 1, 3), FirstPair(kStringArg, 0x01),
                                Hex("06"), I32(5), Lps("http://host/avatar/Photo01.jpg"), Hex("06"), I32(6),
                                Lps("Avatars/Photo01"), End()});
    EXPECT_EQ(Encode(table), expected);
}

TEST(TableCodecs, WritesAnEmptyTableWithoutPairs) {
    EXPECT_EQ(Encode(ObjectTable{}), Cat({Header(), DictionaryHead(kObjectArg, 0, 0), End()}));
}

ObjectTable Numbered(int count) {
    ObjectTable table;
    for (int i = 0; i < count; ++i) table.Set("key" + std::to_string(i), static_cast<float>(i) / 4);
    return table;
}

struct NamedTable {
    const char* name;
    ObjectTable table;
};

void PrintTo(const NamedTable& table, std::ostream* out) { *out << table.name; }

class ObjectTableRoundTrip : public testing::TestWithParam<NamedTable> {};

TEST_P(ObjectTableRoundTrip, ReadsBackWhatItWrote) {
    const Result<ObjectTable> read = Decode<ObjectTable>(Encode(GetParam().table));
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read.Value(), GetParam().table);
}

ObjectTable Mixed() {
    ObjectTable table;
    table.Set("volumeSFX", 0.25f);
    table.Set("muteBGM", false);
    table.Set("ação", std::string("São Paulo"));
    table.Set("", std::string(""));
    return table;
}

INSTANTIATE_TEST_SUITE_P(Tables, ObjectTableRoundTrip,
                         testing::Values(NamedTable{"Empty", {}}, NamedTable{"Mixed", Mixed()},
                                         NamedTable{"FortyFloats", Numbered(40)}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(TableCodecs, KeepsTheOrderOfReplacedAndRemovedKeys) {
    ObjectTable table = Numbered(3);
    table.Set("key0", true); // replaced in place: the type may change
    table.Erase("key1");
    table.Set("key1", std::string("back"));
    const Result<ObjectTable> read = Decode<ObjectTable>(Encode(table));
    ASSERT_TRUE(read) << read.Error();
    std::vector<std::string> keys;
    for (const auto& entry : read.Value().Entries()) keys.push_back(entry.first);
    EXPECT_EQ(keys, (std::vector<std::string>{"key0", "key2", "key1"}));
    EXPECT_EQ(*read.Value().Find("key0"), BoxedValue{true});
}

struct RefusedTable {
    const char* name;
    std::function<OutClassPtr()> root;
    const char* expected;
};

OutClassPtr DictionaryOf(std::vector<OutValue> pairs) {
    return std::make_shared<const OutClass>(OutClass{
        "System.Collections.Generic.Dictionary`2[[System.String],[System.Object]]",
        {},
        false,
        {{"KeyValuePairs", DeclaredType::ObjectArray(),
          std::make_shared<const OutArray>(OutArray{DeclaredType::Object(), std::move(pairs)})}}});
}

OutClassPtr Pair(OutValue key, OutValue value) {
    return std::make_shared<const OutClass>(OutClass{
        "System.Collections.Generic.KeyValuePair`2[[System.String],[System.Object]]",
        {},
        false,
        {{"key", DeclaredType::Object(), std::move(key)}, {"value", DeclaredType::Object(), std::move(value)}}});
}

void PrintTo(const RefusedTable& table, std::ostream* out) { *out << table.name; }

class RefusedTables : public testing::TestWithParam<RefusedTable> {};

TEST_P(RefusedTables, GiveAReason) {
    const Result<ObjectTable> read = Decode<ObjectTable>(Writer::Write(GetParam().root()));
    ASSERT_FALSE(read);
    EXPECT_NE(read.Error().find(GetParam().expected), std::string::npos) << read.Error();
}

INSTANTIATE_TEST_SUITE_P(
    Tables, RefusedTables,
    testing::Values(
        RefusedTable{"NotADictionary",
                     [] { return std::make_shared<const OutClass>(OutClass{"Local.Deck", "L", false, {}}); },
                     "does not hold a dictionary, but class Local.Deck"},
        RefusedTable{"IntegerValue",
                     [] { return DictionaryOf({Pair(MakeString("volumeBGM"), Value{std::int32_t{1}})}); },
                     "'volumeBGM' is Int32"},
        RefusedTable{"NullValue", [] { return DictionaryOf({Pair(MakeString("k"), Null{})}); }, "'k' is null"},
        RefusedTable{"NumberKey", [] { return DictionaryOf({Pair(Value{1.0f}, Value{true})}); },
                     "not a pair with a string key"},
        RefusedTable{"DuplicateKey",
                     [] { return DictionaryOf({Pair(MakeString("k"), Value{true}), Pair(MakeString("k"), Value{false})}); },
                     "'k' twice"}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
