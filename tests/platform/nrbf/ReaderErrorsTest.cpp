// Damaged and hostile streams: each must end in an error text that says what is wrong.

#include <gtest/gtest.h>

#include "platform/nrbf/Reader.h"
#include "platform/nrbf/StreamBytes.h"

namespace {

using namespace Platform::Nrbf;
using namespace NrbfTest;

struct BadStream {
    const char* name;
    Bytes bytes;
    const char* expected; // a part of the error text
    Limits limits = {};
};

Bytes SystemClassHeader(std::int32_t id, const std::string& name, const std::string& member, std::uint8_t type) {
    return Cat({Hex("04"), I32(id), Lps(name), I32(1), Lps(member), Bytes{type}});
}

Bytes DeepNesting(int levels) {
    Bytes bytes = Header();
    for (int i = 1; i <= levels; ++i) {
        bytes = Cat({bytes, SystemClassHeader(i, "Nest", "inner", 2)});
    }
    return Cat({bytes, Hex("0A"), End()});
}

Limits WithMaxObjects(std::size_t count) {
    Limits limits;
    limits.maxObjects = count;
    return limits;
}

Limits WithMaxValues(std::size_t count) {
    Limits limits;
    limits.maxValues = count;
    return limits;
}

std::vector<BadStream> Cases() {
    const Bytes header = Header();
    return {
        {"Empty", {}, "ends too early"},
        {"HeaderWithoutEnd", header, "ends too early"},
        {"NoHeader", Cat({Hex("06"), I32(1), Lps("x"), End()}), "does not start with a stream header"},
        {"WrongVersion", Hex("00 01000000 FFFFFFFF 02000000 00000000 0B"), "unsupported format version 2.0"},
        {"UnknownRecordType", Cat({header, Hex("63")}), "record type 99"},
        {"MethodCallRecord", Cat({header, Hex("15 00000000")}), "record type 21"},
        {"ReferenceAtTopLevel", Cat({header, Hex("09"), I32(1), End()}), "cannot stand at the top level"},
        {"TruncatedString", Cat({header, Hex("06"), I32(1), Hex("05 61 62")}), "ends too early"},
        {"StringOverLimit", Cat({header, Hex("06"), I32(1), Hex("FF FF FF FF 07")}), "over the limit"},
        {"LengthOverFiveBytes", Cat({header, Hex("06"), I32(1), Hex("FF FF FF FF FF 01")}), "runs over 5 bytes"},
        {"MissingReference", Cat({header, Hex("11"), I32(1), I32(1), Hex("09"), I32(9), End()}),
         "refers to object 9, which the stream never defines"},
        {"MissingRoot", Cat({Hex("00 05000000 FFFFFFFF 01000000 00000000 06"), I32(1), Lps("x"), End()}),
         "root object 5"},
        {"SelfReference", Cat({header, Hex("10"), I32(1), I32(1), Hex("09"), I32(1), End()}), "refers back"},
        {"TwoObjectCycle",
         Cat({header, Hex("10"), I32(1), I32(1), Hex("09"), I32(2), Hex("10"), I32(2), I32(1), Hex("09"), I32(1), End()}),
         "refers back"},
        {"DuplicateId", Cat({header, Hex("06"), I32(1), Lps("a"), Hex("06"), I32(1), Lps("b"), End()}),
         "defined twice"},
        {"ObjectIdZero", Cat({header, Hex("06"), I32(0), Lps("a"), End()}), "id 0"},
        {"HugeArray", Cat({header, Hex("10"), I32(1), I32(0x7FFFFFFF), End()}), "out of bounds"},
        {"NegativeArrayLength", Cat({header, Hex("11"), I32(1), I32(-1), End()}), "out of bounds"},
        {"PrimitiveArrayPastEnd", Cat({header, Hex("0F"), I32(1), I32(1000), Hex("08 01 02 03")}),
         "longer than the rest of the stream"},
        {"NullRunOverrun", Cat({header, Hex("10"), I32(1), I32(2), Hex("0D 05"), End()}), "overruns"},
        {"EmptyNullRun", Cat({header, Hex("10"), I32(1), I32(2), Hex("0E"), I32(0), End()}), "no length"},
        {"NullRunAsMember", Cat({header, SystemClassHeader(1, "C", "m", 2), Hex("0D 02"), End()}),
         "outside an array"},
        {"UnknownMemberType", Cat({header, SystemClassHeader(1, "C", "m", 9), End()}), "unknown member type 9"},
        {"UnknownPrimitiveCode", Cat({header, SystemClassHeader(1, "C", "m", 2), Hex("08 04"), End()}),
         "unknown primitive type 4"},
        {"NullAsRawPrimitive", Cat({header, SystemClassHeader(1, "C", "m", 0), Hex("11"), End()}),
         "unknown primitive type 17"},
        {"TooManyMembers", Cat({header, Hex("04"), I32(1), Lps("C"), I32(1 << 20)}), "members"},
        {"NegativeMemberCount", Cat({header, Hex("04"), I32(1), Lps("C"), I32(-3)}), "members"},
        {"UnknownMetadata", Cat({header, Hex("01"), I32(2), I32(7), End()}), "class metadata 7"},
        {"UnknownLibrary", Cat({header, Hex("05"), I32(1), Lps("C"), I32(0), I32(4), End()}), "names library 4"},
        {"LibraryTwice", Cat({header, Hex("0C"), I32(2), Lps("L"), Hex("0C"), I32(2), Lps("L")}), "defined twice"},
        {"DeepNesting", DeepNesting(100), "nest deeper"},
        {"RankZero", Cat({header, Hex("07"), I32(1), Hex("02"), I32(0)}), "rank 0"},
        {"JaggedWithRankTwo", Cat({header, Hex("07"), I32(1), Hex("01"), I32(2)}), "rank 2"},
        {"UnknownArrayShape", Cat({header, Hex("07"), I32(1), Hex("09")}), "array shape 9"},
        {"RectangularOverLimit", Cat({header, Hex("07"), I32(1), Hex("02"), I32(2), I32(100000), I32(100000)}),
         "more elements than the limit"},
        {"BadDecimal", Cat({header, SystemClassHeader(1, "C", "m", 2), Hex("08 05"), Lps("12a"), End()}),
         "not a number"},
        {"BadUtf8Char", Cat({header, SystemClassHeader(1, "C", "m", 2), Hex("08 03 FF"), End()}), "UTF-8"},
        {"TooManyObjects",
         Cat({header, Hex("06"), I32(1), Lps("a"), Hex("06"), I32(2), Lps("b"), Hex("06"), I32(3), Lps("c"), End()}),
         "more objects than the limit", WithMaxObjects(2)},
        {"NullRunOverValueBudget", Cat({header, Hex("10"), I32(1), I32(900000), Hex("0E"), I32(900000), End()}),
         "more values than the limit", WithMaxValues(100000)},
        {"ManyArraysOverValueBudget",
         Cat({header, Hex("10"), I32(1), I32(3), Hex("09"), I32(2), Hex("09"), I32(3), Hex("09"), I32(4),
              Hex("10"), I32(2), I32(900000), Hex("0E"), I32(900000),
              Hex("10"), I32(3), I32(900000), Hex("0E"), I32(900000),
              Hex("10"), I32(4), I32(900000), Hex("0E"), I32(900000), End()}),
         "more values than the limit"},
    };
}

void PrintTo(const BadStream& stream, std::ostream* out) { *out << stream.name; }

class ReaderErrors : public testing::TestWithParam<BadStream> {};

TEST_P(ReaderErrors, FailsWithAReason) {
    const Result<Graph> graph = Reader::Read(GetParam().bytes, GetParam().limits);
    ASSERT_FALSE(graph);
    EXPECT_NE(graph.Error().find(GetParam().expected), std::string::npos) << graph.Error();
}

INSTANTIATE_TEST_SUITE_P(Malformed, ReaderErrors, testing::ValuesIn(Cases()),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Reader, ResolvesForwardReferencesAndLibrariesBetweenMembers) {
    const Bytes stream = Cat({Header(),
                              Hex("04"), I32(1), Lps("Holder"), I32(2), Lps("later"), Lps("text"), Hex("02 01"),
                              Hex("09"), I32(3),                           // refers to an object not yet read
                              Hex("0C"), I32(9), Lps("SomeLibrary"),       // a library record between values
                              Hex("06"), I32(2), Lps("inline"),
                              Hex("06"), I32(3), Lps("defined after"), End()});
    const Result<Graph> graph = Reader::Read(stream);
    ASSERT_TRUE(graph) << graph.Error();
    const ClassObject* holder = graph.Value().AsClass(graph.Value().Root());
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(*graph.Value().AsString(*holder->Member("later")), "defined after");
    EXPECT_EQ(*graph.Value().AsString(*holder->Member("text")), "inline");
}

TEST(Reader, RefusesAStreamLargerThanTheLimit) {
    Limits limits;
    limits.maxStreamBytes = 16;
    const Result<Graph> graph = Reader::Read(Cat({Header(), Hex("06"), I32(1), Lps("abc"), End()}), limits);
    ASSERT_FALSE(graph);
    EXPECT_NE(graph.Error().find("larger than the limit"), std::string::npos);
}

} // namespace
