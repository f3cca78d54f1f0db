// The markup parser on its own: which tags style text, and which stay literal.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/text/RichText.h"

namespace {

using Engine::Color;
using Engine::ParseColorValue;
using Engine::ParseRichText;

const Color kBase = Color::FromBytes(10, 20, 30);
const Color kRed = Color::FromBytes(255, 0, 0);
const Color kBlue = Color::FromBytes(0, 0, 255);

struct Span {
    std::string text;
    Color color;
    bool bold;
};

std::vector<Span> Spans(const std::string& markup, bool baseBold = false) {
    std::vector<Span> spans;
    for (const Engine::TextRun& run : ParseRichText(markup, kBase, baseBold))
        spans.push_back({run.text, run.color, run.bold});
    return spans;
}

struct ParseCase {
    const char* name;
    std::string markup;
    std::vector<Span> expected;
};

void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.name; }

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, GivesStyledRuns) {
    const ParseCase& c = GetParam();
    const std::vector<Span> actual = Spans(c.markup);
    ASSERT_EQ(actual.size(), c.expected.size()) << c.markup;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].text, c.expected[i].text) << c.markup << " run " << i;
        EXPECT_EQ(actual[i].color, c.expected[i].color) << c.markup << " run " << i;
        EXPECT_EQ(actual[i].bold, c.expected[i].bold) << c.markup << " run " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParse,
    ::testing::Values(
        ParseCase{"PlainText", "hello", {{"hello", kBase, false}}},
        ParseCase{"Empty", "", {}},
        ParseCase{"Bold", "a<b>b</b>c", {{"a", kBase, false}, {"b", kBase, true}, {"c", kBase, false}}},
        ParseCase{"NamedColor", "<color=red>x</color>y", {{"x", kRed, false}, {"y", kBase, false}}},
        ParseCase{"HexColor", "<color=#0000FF>x</color>", {{"x", kBlue, false}}},
        ParseCase{"HexLowerCase", "<color=#0000ff>x</color>", {{"x", kBlue, false}}},
        ParseCase{"HexWithAlpha", "<color=#FF000080>x</color>", {{"x", Color::FromBytes(255, 0, 0, 128), false}}},
        ParseCase{"NestedColorsRestoreOuter",
                  "<color=red>a<color=blue>b</color>c</color>",
                  {{"a", kRed, false}, {"b", kBlue, false}, {"c", kRed, false}}},
        ParseCase{"BoldInsideColor", "<color=red>a<b>b</b></color>",
                  {{"a", kRed, false}, {"b", kRed, true}}},
        ParseCase{"CrossedNestingClosesByKind", "<b>a<color=red>b</b>c</color>",
                  {{"a", kBase, true}, {"b", kRed, true}, {"c", kRed, false}}},
        ParseCase{"NestedBoldStaysBoldUntilOuterCloses", "<b><b>a</b>b</b>c",
                  {{"ab", kBase, true}, {"c", kBase, false}}},
        ParseCase{"UnknownTagLiteral", "<i>x</i>", {{"<i>x</i>", kBase, false}}},
        ParseCase{"UnknownColorNameLiteral", "<color=chartreuse>x</color>",
                  {{"<color=chartreuse>x</color>", kBase, false}}},
        ParseCase{"BadHexLiteral", "<color=#12345>x</color>", {{"<color=#12345>x</color>", kBase, false}}},
        ParseCase{"NonHexDigitLiteral", "<color=#GG0000>x</color>",
                  {{"<color=#GG0000>x</color>", kBase, false}}},
        ParseCase{"UnclosedAngleLiteral", "a <b b", {{"a <b b", kBase, false}}},
        ParseCase{"LessThanInText", "1 < 2 <b>x</b>", {{"1 < 2 ", kBase, false}, {"x", kBase, true}}},
        ParseCase{"StrayCloseLiteral", "x</b>", {{"x</b>", kBase, false}}},
        // An opening tag that is never closed must not style the rest of (say) a chat roll.
        ParseCase{"UnclosedOpenLiteral", "<color=red>x", {{"<color=red>x", kBase, false}}},
        ParseCase{"UnclosedBoldLiteralOthersApply", "<b>a<color=red>b</color>",
                  {{"<b>a", kBase, false}, {"b", kRed, false}}},
        ParseCase{"UpperCaseTagLiteral", "<B>x</B>", {{"<B>x</B>", kBase, false}}},
        ParseCase{"ChatLine", "\n <color=#FC7F17><b>> </b></color><b>Ana</b>: oi\n",
                  {{"\n ", kBase, false},
                   {"> ", Color::FromBytes(0xFC, 0x7F, 0x17), true},
                   {"Ana", kBase, true},
                   {": oi\n", kBase, false}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(RichText, BaseBoldAppliesOutsideTags) {
    const std::vector<Span> spans = Spans("a<b>b</b>", true);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].text, "ab");
    EXPECT_TRUE(spans[0].bold);
}

TEST(RichText, SourceOffsetsPointIntoTheMarkup) {
    const std::string markup = "a<b>\xC3\xA7</b>";  // "a<b>ç</b>"
    const auto runs = ParseRichText(markup, kBase, false);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].sourceOffsets, (std::vector<std::size_t>{0}));
    EXPECT_EQ(runs[1].sourceOffsets, (std::vector<std::size_t>{4, 5}));
}

TEST(RichText, PlainRunKeepsMarkupAsText) {
    const auto runs = Engine::PlainRun("<b>x</b>", kRed, true);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<b>x</b>");
    EXPECT_EQ(runs[0].color, kRed);
    EXPECT_TRUE(runs[0].bold);
}

struct ColorCase {
    std::string value;
    std::optional<Color> expected;
};

void PrintTo(const ColorCase& c, std::ostream* out) { *out << '"' << c.value << '"'; }

class ColorValue : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorValue, Parses) {
    EXPECT_EQ(ParseColorValue(GetParam().value), GetParam().expected) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColorValue,
    ::testing::Values(ColorCase{"white", Color::White()}, ColorCase{"black", Color::Black()},
                      ColorCase{"yellow", Color::FromBytes(255, 255, 0)},
                      ColorCase{"orange", Color::FromBytes(255, 165, 0)},
                      ColorCase{"grey", Color::FromBytes(128, 128, 128)},
                      ColorCase{"gray", Color::FromBytes(128, 128, 128)},
                      ColorCase{"cyan", Color::FromBytes(0, 255, 255)},
                      ColorCase{"magenta", Color::FromBytes(255, 0, 255)},
                      ColorCase{"green", Color::FromBytes(0, 128, 0)},
                      ColorCase{"#A1b2C3", Color::FromBytes(0xA1, 0xB2, 0xC3)},
                      ColorCase{"#00000000", Color::FromBytes(0, 0, 0, 0)},
                      ColorCase{"Red", std::nullopt}, ColorCase{"", std::nullopt}, ColorCase{"#", std::nullopt},
                      ColorCase{"#FFF", std::nullopt}, ColorCase{"FF0000", std::nullopt},
                      ColorCase{"#FF0000FF00", std::nullopt}));

} // namespace
