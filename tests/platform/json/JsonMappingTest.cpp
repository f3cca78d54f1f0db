#include "platform/json/JsonMapping.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Json {
namespace {

enum class Colour { Red = 0, Blue = 7 };

struct Inner {
    int Number = 0;
    std::string Label;
    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(Inner, Number), LUDARA_JSON_FIELD(Inner, Label)};
    }
};

// One member of every kind the records use, declared out of alphabetical order on purpose.
struct Sample {
    int Zeta = 0;
    std::string Alpha;
    std::optional<int> Maybe;
    std::vector<int> List;
    bool Flag = false;
    Colour Tint = Colour::Red;
    Decimal Money;
    std::optional<DateTime> When;
    std::optional<Inner> Child;
    std::int64_t Big = 0;
    float Ratio = 0;
    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(Sample, Zeta),  LUDARA_JSON_FIELD(Sample, Alpha), LUDARA_JSON_FIELD(Sample, Maybe),
                          LUDARA_JSON_FIELD(Sample, List),  LUDARA_JSON_FIELD(Sample, Flag),  LUDARA_JSON_FIELD(Sample, Tint),
                          LUDARA_JSON_FIELD(Sample, Money), LUDARA_JSON_FIELD(Sample, When),  LUDARA_JSON_FIELD(Sample, Child),
                          LUDARA_JSON_FIELD(Sample, Big),   LUDARA_JSON_FIELD(Sample, Ratio)};
    }
};

// Initial values that are not the type's zero, to see that missing members keep them.
struct WithDefaults {
    int Count = 5;
    std::string Name = "padrão";
    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(WithDefaults, Count), LUDARA_JSON_FIELD(WithDefaults, Name)};
    }
};

TEST(JsonMappingWrite, UnfilledRecordWritesEveryMemberInDeclarationOrder) {
    EXPECT_EQ(ToJson(Sample{}),
              R"({"Zeta":0,"Alpha":null,"Maybe":null,"List":null,"Flag":false,"Tint":0,"Money":0,)"
              R"("When":null,"Child":null,"Big":0,"Ratio":0})");
}

TEST(JsonMappingWrite, FilledRecordWritesValuesInTheirJsonForms) {
    Sample sample;
    sample.Zeta = -3;
    sample.Alpha = "Olá \"mundo\"";
    sample.Maybe = 0;
    sample.List = {1, 2};
    sample.Flag = true;
    sample.Tint = Colour::Blue;
    sample.Money = *Decimal::Parse("12.50");
    sample.When = *ParseDateTime("2024-03-05T14:07:09Z");
    sample.Child = Inner{4, "x"};
    sample.Big = 9007199254740993; // not representable as a double
    sample.Ratio = 0.1f;
    EXPECT_EQ(ToJson(sample),
              R"({"Zeta":-3,"Alpha":"Olá \"mundo\"","Maybe":0,"List":[1,2],"Flag":true,"Tint":7,"Money":12.50,)"
              R"("When":"2024-03-05T14:07:09Z","Child":{"Number":4,"Label":"x"},"Big":9007199254740993,"Ratio":0.1})");
}

TEST(JsonMappingWrite, WrittenThenReadGivesTheSameValues) {
    Sample sample;
    sample.Alpha = "ção";
    sample.List = {3};
    sample.Money = *Decimal::Parse("-0.05");
    sample.Big = INT64_MIN;
    sample.When = *ParseDateTime("1999-12-31T23:59:59.250Z");
    const auto back = FromJson<Sample>(ToJson(sample));
    ASSERT_TRUE(back.Ok()) << back.Error();
    EXPECT_EQ(back->Alpha, "ção");
    EXPECT_EQ(back->List, std::vector<int>{3});
    EXPECT_EQ(back->Money.ToString(), "-0.05");
    EXPECT_EQ(back->Big, INT64_MIN);
    EXPECT_EQ(back->When, sample.When);
}

TEST(JsonMappingWrite, BareValuesAndTopLevelLists) {
    EXPECT_EQ(ToJson(std::int64_t{-1}), "-1");
    EXPECT_EQ(ToJson(std::int64_t{1234567890123}), "1234567890123");
    EXPECT_EQ(ToJson(std::string("Clã Ação")), R"("Clã Ação")");
    EXPECT_EQ(ToJson(std::string()), R"("")"); // a bare text is the value itself, not a member
    EXPECT_EQ(ToJson(std::vector<Inner>{}), "[]");
    EXPECT_EQ(ToJson(std::vector<Inner>{{1, "a"}}), R"([{"Number":1,"Label":"a"}])");
}

TEST(JsonMappingRead, MemberNamesIgnoreCase) {
    const auto read = FromJson<Sample>(R"({"zeta":9,"ALPHA":"a","mAyBe":2,"child":{"number":1,"LABEL":"b"}})");
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(read->Zeta, 9);
    EXPECT_EQ(read->Alpha, "a");
    EXPECT_EQ(read->Maybe, 2);
    ASSERT_TRUE(read->Child.has_value());
    EXPECT_EQ(read->Child->Number, 1);
    EXPECT_EQ(read->Child->Label, "b");
}

TEST(JsonMappingRead, MissingMembersKeepInitialValuesAndUnknownOnesAreIgnored) {
    struct Case {
        const char* json;
        int count;
        const char* name;
    };
    const Case cases[] = {
        {"{}", 5, "padrão"},
        {R"({"Count":1})", 1, "padrão"},
        {R"({"Other":{"Count":99,"deep":[1,{"x":null}]},"Name":"n"})", 5, "n"},
        {R"({"Count":null,"Name":null})", 5, "padrão"},
    };
    for (const Case& c : cases) {
        const auto read = FromJson<WithDefaults>(c.json);
        ASSERT_TRUE(read.Ok()) << c.json << ": " << read.Error();
        EXPECT_EQ(read->Count, c.count) << c.json;
        EXPECT_EQ(read->Name, c.name) << c.json;
    }
}

TEST(JsonMappingRead, WholeNumbersWrittenWithAFractionOrExponentAreIntegers) {
    struct Case {
        const char* json;
        int zeta;
        std::int64_t big;
    };
    const Case cases[] = {
        {R"({"Zeta":2.0,"Big":1e3})", 2, 1000},
        {R"({"Zeta":-7.000,"Big":4.2e1})", -7, 42},
        {R"({"Zeta":2147483647,"Big":-9223372036854775808})", 2147483647, INT64_MIN},
    };
    for (const Case& c : cases) {
        const auto read = FromJson<Sample>(c.json);
        ASSERT_TRUE(read.Ok()) << c.json << ": " << read.Error();
        EXPECT_EQ(read->Zeta, c.zeta) << c.json;
        EXPECT_EQ(read->Big, c.big) << c.json;
    }
}

TEST(JsonMappingRead, NullEmptiesAnOptionalAndAbsentChildStaysAbsent) {
    const auto read = FromJson<Sample>(R"({"Maybe":null,"When":null})");
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_FALSE(read->Maybe.has_value());
    EXPECT_FALSE(read->When.has_value());
    EXPECT_FALSE(read->Child.has_value());
}

TEST(JsonMappingRead, WrongTypesAreErrorsNamingTheMember) {
    struct Case {
        const char* json;
        const char* errorPart;
    };
    const Case cases[] = {
        {R"({"Zeta":"3"})", "Zeta: expected a whole number, found a text"},
        {R"({"Zeta":1.5})", "Zeta: expected a whole number, found 1.5"},
        {R"({"Zeta":2147483648})", "Zeta: the number 2147483648 is out of range"},
        {R"({"Zeta":3e9})", "Zeta: the number 3e9 is out of range"},
        {R"({"Zeta":1e-2})", "Zeta: expected a whole number, found 1e-2"},
        {R"({"Big":9223372036854775808})", "Big: the number 9223372036854775808 is out of range"},
        {R"({"Alpha":5})", "Alpha: expected a text, found a number"},
        {R"({"Flag":1})", "Flag: expected true or false, found a number"},
        {R"({"List":{}})", "List: expected a list, found an object"},
        {R"({"List":[1,"x"]})", "List[1]: expected a whole number, found a text"},
        {R"({"Child":[]})", "Child: expected an object, found a list"},
        {R"({"Child":{"Label":false}})", "Child.Label: expected a text, found a flag"},
        {R"({"Money":"1.5"})", "Money: expected a number, found a text"},
        {R"({"Money":123456789012345678901234567890123456789})",
         "Money: the number 123456789012345678901234567890123456789 does not fit an exact decimal"},
        {R"({"When":"ontem"})", "When: \"ontem\" is not an ISO 8601 date"},
        {R"({"When":20240101})", "When: expected a date text, found a number"},
        {R"({"Ratio":1e300})", "Ratio: the number 1e300 is out of range"},
        {R"([1])", "document: expected an object, found a list"},
    };
    for (const Case& c : cases) {
        const auto read = FromJson<Sample>(c.json);
        ASSERT_FALSE(read.Ok()) << c.json;
        EXPECT_NE(read.Error().find(c.errorPart), std::string::npos) << c.json << " gave: " << read.Error();
    }
}

TEST(JsonMappingRead, MalformedDocumentsAreErrorsNotCrashes) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string cases[] = {
        "", "   ", "{", "[1,]", "nul", R"({"Zeta":1} x)", "{\"Alpha\":\"\xff\xfe\"}", "{'Zeta':1}", deep, "null",
    };
    for (const std::string& text : cases) {
        const auto read = FromJson<Sample>(text);
        EXPECT_FALSE(read.Ok()) << text.substr(0, 20);
        EXPECT_FALSE(read.Error().empty()) << text.substr(0, 20);
    }
}

TEST(JsonMappingRead, BareValuesAndLists) {
    EXPECT_EQ(FromJson<std::int64_t>("-1").Value(), -1);
    EXPECT_EQ(FromJson<std::string>(R"("abc")").Value(), "abc");
    EXPECT_FALSE(FromJson<std::string>("12").Ok());
    const auto list = FromJson<std::vector<Inner>>(R"([{"Number":1},{"number":2,"label":"z"}])");
    ASSERT_TRUE(list.Ok()) << list.Error();
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[1].Number, 2);
    EXPECT_EQ((*list)[1].Label, "z");
    EXPECT_FALSE(FromJson<std::optional<Inner>>("null").Value().has_value());
}

// A record whose constructor needs members, with a written-only field, a computed member and
// a property over private state, the way the web API records use them.
class Built {
public:
    Built(int seed, std::string tag) : Seed(seed), Derived(tag.empty() ? "sem" : tag + "!") {}
    int Seed;
    std::string Derived;
    int Other = 0;

    std::string Version() const { return version_.empty() ? "padrão" : version_; }
    void SetVersion(std::string version) { version_ = std::move(version); }

    static Built JsonConstruct(ObjectReader& reader) {
        int seed = 0;
        std::string tag;
        reader.Read("seed", seed);
        reader.Read("tag", tag);
        return Built(seed, tag);
    }
    static constexpr auto JsonMembers() {
        return std::tuple{WrittenField("Seed", &Built::Seed), WrittenField("Derived", &Built::Derived),
                          LUDARA_JSON_FIELD(Built, Other), Property("Version", &Built::Version, &Built::SetVersion),
                          Computed<Built>("Twice", [](const Built& b) { return b.Other * 2; })};
    }

private:
    std::string version_;
};

TEST(JsonMappingConstruct, ConstructorMembersFeedTheRecordAndTheRestIsReadAfter) {
    const auto read = FromJson<std::vector<Built>>(R"([{"SEED":4,"tag":"a","Other":3,"Derived":"ignored","Twice":100},{}])");
    ASSERT_TRUE(read.Ok()) << read.Error();
    const Built& first = (*read)[0];
    EXPECT_EQ(first.Seed, 4);
    EXPECT_EQ(first.Derived, "a!");
    EXPECT_EQ(first.Other, 3);
    EXPECT_EQ(first.Version(), "padrão");
    EXPECT_EQ((*read)[1].Derived, "sem");
    EXPECT_EQ(ToJson(first), R"({"Seed":4,"Derived":"a!","Other":3,"Version":"padrão","Twice":6})");
}

TEST(JsonMappingConstruct, PropertySetterReceivesTheReadValue) {
    const auto read = FromJson<Built>(R"({"version":"2.0"})");
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(read->Version(), "2.0");
}

TEST(JsonMappingConstruct, WrongTypeInAConstructorMemberIsAnError) {
    const auto read = FromJson<Built>(R"({"seed":"x"})");
    ASSERT_FALSE(read.Ok());
    EXPECT_NE(read.Error().find("seed: expected a whole number"), std::string::npos) << read.Error();
}

} // namespace
} // namespace Platform::Json

namespace Platform::Json {
namespace {

TEST(JsonMappingWrite, IndentedFormKeepsOrderAndReadsBack) {
    Inner inner{3, "x"};
    EXPECT_EQ(ToIndentedJson(inner), "{\n  \"Number\": 3,\n  \"Label\": \"x\"\n}\n");
    EXPECT_EQ(ToIndentedJson(std::vector<Inner>{}), "[]\n");
    Sample sample;
    sample.List = {1, 2};
    sample.Child = Inner{};
    const auto back = FromJson<Sample>(ToIndentedJson(sample));
    ASSERT_TRUE(back.Ok()) << back.Error();
    EXPECT_EQ(ToJson(*back), ToJson(sample));
}

} // namespace
} // namespace Platform::Json
