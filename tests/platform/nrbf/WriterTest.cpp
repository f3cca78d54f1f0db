// The writer must produce what the format's reference serialiser produces for the same objects.

#include <gtest/gtest.h>

#include "platform/nrbf/Reader.h"
#include "platform/nrbf/StreamBytes.h"
#include "platform/nrbf/SystemTypes.h"
#include "platform/nrbf/Writer.h"
#include "support/SharedInput.h"

namespace {

using namespace Platform::Nrbf;
using namespace NrbfTest;

// Byte-exact: the reference wrote these; the vectors are the oracle.
TEST(Writer, ReproducesTheReferenceStringArray) {
    const auto path = VectorsDir() / "string_array.dat";
    if (TestSupport::SharedInputMissing(path)) GTEST_SKIP() << "no vectors at " << path;
    // The same string objects appear twice, so the second use must become a reference.
    const OutStringPtr hello = MakeString("Hello World");
    const OutStringPtr empty = MakeString("");
    const auto array = std::make_shared<const OutArray>(OutArray{
        DeclaredType::String(),
        {hello, MakeString("This is a test string"), Null{}, empty, Null{}, Null{}, Null{}, hello, empty}});
    EXPECT_EQ(Writer::Write(array), ReadFile(path));
}

TEST(Writer, ReproducesTheReferenceClassWithLibrary) {
    const auto path = VectorsDir() / "empty_string.dat";
    if (TestSupport::SharedInputMissing(path)) GTEST_SKIP() << "no vectors at " << path;
    const auto entity = std::make_shared<const OutClass>(OutClass{
        "TestData.Entity",
        "Program, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null",
        false,
        {{"entityName", DeclaredType::String(), MakeString("")},
         {"level", DeclaredType::Primitive(PrimitiveType::Int32), Value{std::int32_t{1}}},
         {"xp", DeclaredType::Primitive(PrimitiveType::UInt64), Value{std::uint64_t{2}}}}});
    Bytes expected = ReadFile(path);
    expected.resize(expected.size() - 1); // the file carries one stray byte after its end record
    EXPECT_EQ(Writer::Write(entity), expected);
}

// Classes of primitives and primitive arrays, rebuilt from the stream's own values. The files
// carry leftover bytes after their end record, so the comparison stops at that record.
struct PrimitiveVector {
    const char* file;
    std::size_t streamLength; // offset just past the end record, read off the file
};

// The reference declares arrays of these three as system classes, not as primitive arrays.
DeclaredType ArrayMemberType(PrimitiveType element) {
    switch (element) {
    case PrimitiveType::Decimal: return DeclaredType::SystemClass("System.Decimal[]");
    case PrimitiveType::DateTime: return DeclaredType::SystemClass("System.DateTime[]");
    case PrimitiveType::TimeSpan: return DeclaredType::SystemClass("System.TimeSpan[]");
    default: return DeclaredType::PrimitiveArray(element);
    }
}

void PrintTo(const PrimitiveVector& vector, std::ostream* out) { *out << vector.file; }

class PrimitiveVectors : public testing::TestWithParam<PrimitiveVector> {};

TEST_P(PrimitiveVectors, AreReproducedByteForByte) {
    const auto path = VectorsDir() / GetParam().file;
    if (TestSupport::SharedInputMissing(path)) GTEST_SKIP() << "no vectors at " << path;
    const Bytes file = ReadFile(path);
    const Result<Graph> read = Reader::Read(file);
    ASSERT_TRUE(read) << read.Error();
    const ClassObject& root = *read.Value().AsClass(read.Value().Root());
    OutClass rebuilt{root.info->name, root.info->library, false, {}};
    for (std::size_t i = 0; i < root.values.size(); ++i) {
        const std::string& name = root.info->memberNames[i];
        if (const ArrayObject* array = read.Value().AsArray(root.values[i])) {
            const PrimitiveType element = PrimitiveTypeOf(array->elements.at(0));
            std::vector<OutValue> items(array->elements.begin(), array->elements.end());
            rebuilt.members.push_back({name, ArrayMemberType(element),
                                       std::make_shared<const OutArray>(
                                           OutArray{DeclaredType::Primitive(element), std::move(items)})});
        } else {
            rebuilt.members.push_back({name, DeclaredType::Primitive(PrimitiveTypeOf(root.values[i])), root.values[i]});
        }
    }
    const Bytes expected(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(GetParam().streamLength));
    EXPECT_EQ(Writer::Write(std::make_shared<const OutClass>(std::move(rebuilt))), expected);
}

INSTANTIATE_TEST_SUITE_P(Vectors, PrimitiveVectors,
                         testing::Values(PrimitiveVector{"primitives.dat", 0x160},
                                         PrimitiveVector{"primitive_arrays.dat", 0x379}),
                         [](const auto& param) {
                             std::string name = param.param.file;
                             return name.substr(0, name.find('.'));
                         });

// The reference's ids have gaps (a repeated lookup of an object written earlier still takes a
// number) and structs take negated numbers; writing the same content must give the same bytes.
TEST(Writer, ReproducesTheReferenceGraphWithListsStructsAndARectangularArray) {
    const auto path = VectorsDir() / "game_data.dat";
    if (TestSupport::SharedInputMissing(path)) GTEST_SKIP() << "no vectors at " << path;
    const Bytes file = ReadFile(path);
    const Result<Graph> read = Reader::Read(file);
    ASSERT_TRUE(read) << read.Error();
    const Graph& graph = read.Value();

    const std::string library = "Program, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    const auto int32 = DeclaredType::Primitive(PrimitiveType::Int32);
    const auto entityType = DeclaredType::Class("TestData.Entity", library);
    const OutStringPtr noName = MakeString("");
    const auto entity = [&] {
        return std::make_shared<const OutClass>(OutClass{
            "TestData.Entity", library, false,
            {{"entityName", DeclaredType::String(), noName},
             {"level", int32, Value{std::int32_t{0}}},
             {"xp", DeclaredType::Primitive(PrimitiveType::UInt64), Value{std::uint64_t{0}}}}});
    };
    const OutClassPtr entities[] = {entity(), entity()};

    // The tiles' numbers and which entity each one holds, taken from the stream's content.
    const ClassObject& root = *graph.AsClass(graph.Root());
    const ClassObject& storedList = *graph.AsClass(*root.Member("entities"));
    const ArrayObject& storedItems = *graph.AsArray(*storedList.Member("_items"));
    const ArrayObject& storedTiles = *graph.AsArray(*graph.AsClass(*root.Member("map"))->Member("tiles"));
    std::vector<OutValue> tiles;
    for (const Value& stored : storedTiles.elements) {
        const ClassObject& tile = *graph.AsClass(stored);
        OutValue held = Null{};
        for (int i = 0; i < 2; ++i) {
            if (*tile.Member("entity") == storedItems.elements[i]) held = entities[i];
        }
        tiles.push_back(std::make_shared<const OutClass>(OutClass{
            "TestData.Tile", library, true, {{"tile_id", int32, *tile.Member("tile_id")}, {"entity", entityType, held}}}));
    }

    const auto map = std::make_shared<const OutClass>(OutClass{
        "TestData.Map", library, false,
        {{"width", DeclaredType::Primitive(PrimitiveType::UInt32), Value{std::uint32_t{10}}},
         {"height", DeclaredType::Primitive(PrimitiveType::UInt32), Value{std::uint32_t{10}}},
         {"tiles", DeclaredType::Class("TestData.Tile[,]", library),
          std::make_shared<const OutArray>(
              OutArray{DeclaredType::Class("TestData.Tile", library), std::move(tiles), {10, 10}})}}});
    const std::string listName = "System.Collections.Generic.List`1[[TestData.Entity, " + library + "]]";
    const auto list = std::make_shared<const OutClass>(OutClass{
        listName, {}, false,
        {{"_items", DeclaredType::Class("TestData.Entity[]", library),
          std::make_shared<const OutArray>(OutArray{entityType, {entities[0], entities[1], Null{}, Null{}}})},
         {"_size", int32, Value{std::int32_t{2}}},
         {"_version", int32, Value{std::int32_t{2}}}}});
    const auto gameData = std::make_shared<const OutClass>(OutClass{
        "TestData.GameData", library, false,
        {{"map", DeclaredType::Class("TestData.Map", library), map},
         {"entities", DeclaredType::SystemClass(listName), list}}});
    EXPECT_EQ(Writer::Write(gameData), file);
}

// Hand-derived: structs inline in a struct array with negative ids (the second one referring to
// the first one's metadata), a struct boxed in an object slot written as an object of its own,
// an array referred to twice, a boxed primitive and null runs of each length class.
TEST(Writer, WritesStructsReferencesAndNullRuns) {
    const auto point = [](std::int32_t x) {
        return std::make_shared<const OutClass>(OutClass{
            "P", {}, true, {{"x", DeclaredType::Primitive(PrimitiveType::Int32), Value{x}}}});
    };
    const auto points = std::make_shared<const OutArray>(OutArray{DeclaredType::SystemClass("P"), {point(5), point(6)}});
    std::vector<OutValue> items{point(7), Null{}, Value{true}, Null{}, Null{}, Null{}, MakeString("s")};
    items.insert(items.end(), 300, Null{});
    const auto objects = std::make_shared<const OutArray>(OutArray{DeclaredType::Object(), std::move(items)});
    const auto root = std::make_shared<const OutClass>(OutClass{
        "Root",
        {},
        false,
        {{"points", DeclaredType::SystemClass("P[]"), points},
         {"objects", DeclaredType::ObjectArray(), objects},
         {"again", DeclaredType::ObjectArray(), objects}}});

    const Bytes expected = Cat({Header(),
                                Hex("04"), I32(1), Lps("Root"), I32(3), Lps("points"), Lps("objects"), Lps("again"),
                                Hex("03 05 05"), Lps("P[]"),
                                Hex("09"), I32(2), Hex("09"), I32(3), Hex("09"), I32(3),
                                Hex("07"), I32(2), Hex("00"), I32(1), I32(2), Hex("03"), Lps("P"),
                                Hex("04"), I32(-4), Lps("P"), I32(1), Lps("x"), Hex("00 08"), I32(5),
                                Hex("01"), I32(-5), I32(-4), I32(6),
                                Hex("10"), I32(3), I32(307),
                                Hex("09"), I32(6),
                                Hex("0A"),
                                Hex("08 01 01"),
                                Hex("0D 03"),
                                Hex("06"), I32(7), Lps("s"),
                                Hex("0E"), I32(300),
                                Hex("01"), I32(6), I32(-4), I32(7),
                                End()});
    EXPECT_EQ(Writer::Write(root), expected);
}

TEST(Writer, WritesWhatTheReaderReadsBack) {
    const auto root = std::make_shared<const OutClass>(OutClass{
        "Sample", "Lib, Version=1.0.0.0", false,
        {{"text", DeclaredType::String(), MakeString("Olá, São Paulo")},
         {"numbers", DeclaredType::PrimitiveArray(PrimitiveType::Double),
          std::make_shared<const OutArray>(OutArray{DeclaredType::Primitive(PrimitiveType::Double),
                                                    {Value{1.5}, Value{-2.25}}})},
         {"letter", DeclaredType::Primitive(PrimitiveType::Char), Value{Char{U'ç'}}},
         {"when", DeclaredType::Primitive(PrimitiveType::DateTime), Value{DateTime{123456789, 1}}},
         {"amount", DeclaredType::Primitive(PrimitiveType::Decimal), Value{Decimal{"-12.50"}}},
         {"nothing", DeclaredType::String(), Null{}}}});
    const Result<Graph> graph = Reader::Read(Writer::Write(root));
    ASSERT_TRUE(graph) << graph.Error();
    const ClassObject* sample = graph.Value().AsClass(graph.Value().Root());
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->info->library, "Lib, Version=1.0.0.0");
    EXPECT_EQ(*graph.Value().AsString(*sample->Member("text")), "Olá, São Paulo");
    const ArrayObject* numbers = graph.Value().AsArray(*sample->Member("numbers"));
    ASSERT_NE(numbers, nullptr);
    EXPECT_EQ(numbers->elements, (std::vector<Value>{1.5, -2.25}));
    EXPECT_EQ(*sample->Member("letter"), Value{Char{U'ç'}});
    EXPECT_EQ(*sample->Member("when"), Value{(DateTime{123456789, 1})});
    EXPECT_EQ(*sample->Member("amount"), Value{Decimal{"-12.50"}});
    EXPECT_EQ(*sample->Member("nothing"), Value{Null{}});
}

TEST(Writer, RejectsAMemberThatContradictsItsDeclaredType) {
    const auto root = std::make_shared<const OutClass>(OutClass{
        "Bad", {}, false, {{"n", DeclaredType::Primitive(PrimitiveType::Int32), MakeString("7")}}});
    EXPECT_THROW(Writer::Write(root), std::logic_error);
}

struct GrowthCase {
    std::size_t count;
    std::int32_t listCapacity;
    std::int32_t hashSize;
};

void PrintTo(const GrowthCase& growth, std::ostream* out) { *out << growth.count << " entries"; }

class CollectionGrowth : public testing::TestWithParam<GrowthCase> {};

// A list doubles from 4; a dictionary starts at 3 buckets and, when full, moves to the first
// prime of its table at least twice its count.
TEST_P(CollectionGrowth, MatchesAppendOneAtATime) {
    EXPECT_EQ(SystemTypes::ListCapacity(GetParam().count), GetParam().listCapacity);
    EXPECT_EQ(SystemTypes::DictionaryHashSize(GetParam().count), GetParam().hashSize);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CollectionGrowth,
                         testing::Values(GrowthCase{0, 0, 0}, GrowthCase{1, 4, 3}, GrowthCase{3, 4, 3},
                                         GrowthCase{4, 4, 7}, GrowthCase{5, 8, 7}, GrowthCase{8, 8, 17},
                                         GrowthCase{17, 32, 17}, GrowthCase{18, 32, 37},
                                         GrowthCase{38, 64, 89}, GrowthCase{920, 1024, 1931},
                                         GrowthCase{1932, 2048, 4049}));

} // namespace
