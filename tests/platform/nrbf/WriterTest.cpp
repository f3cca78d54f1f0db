// The writer must produce what the format's reference serialiser produces for the same objects.

#include <gtest/gtest.h>

#include "platform/nrbf/Reader.h"
#include "platform/nrbf/StreamBytes.h"
#include "platform/nrbf/SystemTypes.h"
#include "platform/nrbf/Writer.h"

namespace {

using namespace Platform::Nrbf;
using namespace NrbfTest;

// Byte-exact: the reference wrote these; the vectors are the oracle.
TEST(Writer, ReproducesTheReferenceStringArray) {
    const auto path = VectorsDir() / "string_array.dat";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no vectors at " << path;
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
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no vectors at " << path;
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
