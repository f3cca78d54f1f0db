// Layout with the real fonts: where lines break, where they are placed, what is cut.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/text/FontCache.h"
#include "engine/text/TextFixture.h"

namespace {

using Engine::TextAlignH;
using Engine::TextAlignV;
using Engine::TextOverflow;
using TextTesting::TextTest;

std::vector<std::string> LineTexts(const Engine::TextLayout& layout) {
    std::vector<std::string> texts;
    for (const Engine::TextLine& line : layout.lines) texts.push_back(line.text);
    return texts;
}

// Words are made of one letter so that every word is exactly as wide as its twin.
struct WrapCase {
    const char* name;
    std::string text;
    std::string fits;  // the box is as wide as this string (0: unbounded)...
    float extra;       // ...plus this many units
    bool wrap;
    std::vector<std::string> lines;
};

void PrintTo(const WrapCase& c, std::ostream* out) { *out << c.name; }

class TextWrap : public TextTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(TextWrap, BreaksWhereExpected) {
    const WrapCase& c = GetParam();
    const float width = c.fits.empty() ? 0 : WidthOf(c.fits) + c.extra;
    Engine::TextRequest request = Request(c.text, {width, 0});
    request.wrap = c.wrap;
    const auto layout = text.Measure(request);
    EXPECT_EQ(LineTexts(*layout), c.lines);
    for (const Engine::TextLine& line : layout->lines) {
        if (c.wrap && width > 0 && line.glyphs.size() > 1) {
            EXPECT_LE(line.width, width) << line.text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrap,
    ::testing::Values(
        WrapCase{"FitsExactly", "aaa bbb", "aaa bbb", 0, true, {"aaa bbb"}},
        WrapCase{"BreaksAtLastSpace", "aaa aaa aaa", "aaa aaa", 0, true, {"aaa aaa", "aaa"}},
        WrapCase{"OneUnitShort", "aaa aaa aaa", "aaa aaa", -1, true, {"aaa", "aaa", "aaa"}},
        WrapCase{"SpacesAtBreakDropped", "aaa    aaa", "aaa", 0, true, {"aaa", "aaa"}},
        WrapCase{"LongWordBroken", "aaaaaaaaaa", "aaaa", 0, true, {"aaaa", "aaaa", "aa"}},
        WrapCase{"LongWordAfterShort", "aa aaaaaaaa", "aaaa", 0, true, {"aa", "aaaa", "aaaa"}},
        WrapCase{"ExplicitBreaks", "ab\ncd", "", 0, true, {"ab", "cd"}},
        WrapCase{"EmptyLinesKept", "a\n\nb\n", "", 0, true, {"a", "", "b", ""}},
        WrapCase{"BreaksAndWrapping", "aaa aaa\naaa", "aaa", 0, true, {"aaa", "aaa", "aaa"}},
        WrapCase{"WrapOff", "aaa bbb ccc", "aaa", 0, false, {"aaa bbb ccc"}},
        WrapCase{"MultibyteWordBroken", "\xC3\xA7\xC3\xA7\xC3\xA7\xC3\xA7", "\xC3\xA7\xC3\xA7", 0, true,
                 {"\xC3\xA7\xC3\xA7", "\xC3\xA7\xC3\xA7"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(TextTest, PreferredSizeIsUnwrappedWidthAndWrappedHeight) {
    const float wide = WidthOf("aaa aaa aaa");
    const auto layout = text.Measure(Request("aaa aaa aaa", {WidthOf("aaa") + 1, 0}));
    ASSERT_EQ(layout->lines.size(), 3u);
    EXPECT_FLOAT_EQ(layout->preferredSize.x, wide);
    EXPECT_FLOAT_EQ(layout->preferredSize.y, 2 * layout->lineHeight + layout->fontHeight);
    EXPECT_GT(layout->fontHeight, 20.0f);  // DejaVu's line box is taller than its em
}

TEST_F(TextTest, EmptyTextHasNoSizeButACaretLine) {
    const auto layout = text.Measure(Request("", {100, 40}));
    EXPECT_EQ(layout->preferredSize, (Engine::Vec2{0, 0}));
    ASSERT_EQ(layout->lines.size(), 1u);
    EXPECT_FLOAT_EQ(layout->CaretAt(0).height, layout->fontHeight);
}

TEST_F(TextTest, LineSpacingScalesThePitch) {
    Engine::TextRequest request = Request("a\nb");
    const float single = text.Measure(request)->lines[1].top;
    request.lineSpacing = 2;
    EXPECT_NEAR(text.Measure(request)->lines[1].top, 2 * single, 1.0f);
}

struct AlignCase {
    TextAlignH h;
    TextAlignV v;
    float xFraction;  // of the free width left of the line
    float yFraction;  // of the free height above the line
};

void PrintTo(const AlignCase& c, std::ostream* out) {
    *out << "h" << static_cast<int>(c.h) << " v" << static_cast<int>(c.v);
}

class TextAlign : public TextTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlign, PlacesTheLineInTheBox) {
    const Engine::Vec2 box{300, 120};
    Engine::TextRequest request = Request("Olá", box);
    request.alignH = GetParam().h;
    request.alignV = GetParam().v;
    const auto layout = text.Measure(request);
    ASSERT_EQ(layout->lines.size(), 1u);
    const Engine::TextLine& line = layout->lines[0];
    EXPECT_NEAR(line.x, (box.x - line.width) * GetParam().xFraction, 0.5f);
    EXPECT_NEAR(line.top, (box.y - layout->fontHeight) * GetParam().yFraction, 0.5f);
    EXPECT_NEAR(layout->lines[0].glyphs[0].x, line.x, 0.001f);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextAlign,
                         ::testing::Values(AlignCase{TextAlignH::Left, TextAlignV::Top, 0, 0},
                                           AlignCase{TextAlignH::Center, TextAlignV::Middle, 0.5f, 0.5f},
                                           AlignCase{TextAlignH::Right, TextAlignV::Bottom, 1, 1},
                                           AlignCase{TextAlignH::Right, TextAlignV::Top, 1, 0},
                                           AlignCase{TextAlignH::Left, TextAlignV::Bottom, 0, 1}));

TEST_F(TextTest, CentredLinesAreCentredEachOnItsOwn) {
    Engine::TextRequest request = Request("a\naaaaa", {200, 0});
    request.alignH = TextAlignH::Center;
    const auto layout = text.Measure(request);
    ASSERT_EQ(layout->lines.size(), 2u);
    for (const Engine::TextLine& line : layout->lines) EXPECT_NEAR(line.x + line.width / 2, 100, 0.5f);
}

struct OverflowCase {
    const char* name;
    TextOverflow overflow;
    std::string expected;
    bool truncated;
};

void PrintTo(const OverflowCase& c, std::ostream* out) { *out << c.name; }

class TextOverflowWidth : public TextTest, public ::testing::WithParamInterface<OverflowCase> {};

TEST_P(TextOverflowWidth, CutsAWideLine) {
    const float width = WidthOf("aaaa bb");
    Engine::TextRequest request = Request("aaaa bbbbbbbbbb", {width, 0});
    request.wrap = false;
    request.overflow = GetParam().overflow;
    const auto layout = text.Measure(request);
    ASSERT_EQ(layout->lines.size(), 1u);
    EXPECT_EQ(layout->lines[0].text, GetParam().expected);
    EXPECT_EQ(layout->truncated, GetParam().truncated);
    if (GetParam().truncated) {
        EXPECT_LE(layout->lines[0].width, width);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextOverflowWidth,
    ::testing::Values(OverflowCase{"Overflow", TextOverflow::Overflow, "aaaa bbbbbbbbbb", false},
                      OverflowCase{"Truncate", TextOverflow::Truncate, "aaaa bb", true},
                      // "…" is wider than one 'b': both go, and the space left before the cut
                      OverflowCase{"Ellipsis", TextOverflow::Ellipsis, "aaaa\xE2\x80\xA6", true}),
    [](const auto& param) { return std::string(param.param.name); });

class TextOverflowHeight : public TextTest, public ::testing::WithParamInterface<OverflowCase> {};

TEST_P(TextOverflowHeight, DropsLinesBelowTheBox) {
    const auto probe = text.Measure(Request("a"));
    Engine::TextRequest request = Request("one\ntwo\nthree", {300, probe->lineHeight + probe->fontHeight});
    request.overflow = GetParam().overflow;
    const auto layout = text.Measure(request);
    std::vector<std::string> expected{"one", GetParam().expected};
    if (GetParam().overflow == TextOverflow::Overflow) expected.push_back("three");
    EXPECT_EQ(LineTexts(*layout), expected);
    EXPECT_EQ(layout->truncated, GetParam().truncated);
    EXPECT_EQ(layout->preferredSize.y, 2 * probe->lineHeight + probe->fontHeight);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextOverflowHeight,
                         ::testing::Values(OverflowCase{"Overflow", TextOverflow::Overflow, "two", false},
                                           OverflowCase{"Truncate", TextOverflow::Truncate, "two", true},
                                           OverflowCase{"Ellipsis", TextOverflow::Ellipsis, "two\xE2\x80\xA6", true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(TextTest, BoxLowerThanOneLineShowsNothingWhenTruncating) {
    Engine::TextRequest request = Request("abc", {300, 5});
    request.overflow = TextOverflow::Truncate;
    EXPECT_TRUE(text.Measure(request)->lines.empty());
    EXPECT_EQ(text.Render(request).image, nullptr);
}

TEST_F(TextTest, PixelScaleKeepsCanvasSizesAndSharpensTheImage) {
    Engine::TextRequest request = Request("Sharp text");
    const Engine::TextResult normal = text.Render(request);
    request.pixelScale = 2;
    const Engine::TextResult dense = text.Render(request);
    ASSERT_NE(normal.image, nullptr);
    ASSERT_NE(dense.image, nullptr);
    EXPECT_NEAR(dense.layout->preferredSize.x, normal.layout->preferredSize.x, 0.1f * normal.layout->preferredSize.x);
    EXPECT_NEAR(dense.size.x, normal.size.x, 0.1f * normal.size.x);
    EXPECT_NEAR(dense.image->Width(), 2 * normal.image->Width(), 0.1f * 2 * normal.image->Width());
    EXPECT_FLOAT_EQ(dense.size.x, dense.image->Width() / 2.0f);
}

TEST_F(TextTest, BoldIsWiderThanRegular) {
    EXPECT_GT(WidthOf("Bold and regular", true), WidthOf("Bold and regular", false) * 1.05f);
}

TEST_F(TextTest, MarkupIsNotMeasuredAndBoldTagsWiden) {
    Engine::TextRequest request = Request("<b>Hello</b>");
    request.richText = true;
    const float marked = text.Measure(request)->preferredSize.x;
    EXPECT_FLOAT_EQ(marked, WidthOf("Hello", true));
    EXPECT_GT(marked, WidthOf("Hello"));
}

TEST_F(TextTest, PasswordMaskShowsOneStarPerCodePoint) {
    Engine::TextRequest request = Request("s\xC3\xA9nh<b>");  // "sénh<b>": 7 code points
    request.passwordMask = true;
    request.richText = true;  // ignored under the mask
    const auto layout = text.Measure(request);
    ASSERT_EQ(layout->lines.size(), 1u);
    EXPECT_EQ(layout->lines[0].text, "*******");
    EXPECT_FLOAT_EQ(layout->preferredSize.x, WidthOf("*******"));
}

TEST_F(TextTest, MalformedUtf8StillLaysOut) {
    const auto layout = text.Measure(Request("a\xC3(b\xFF"));
    ASSERT_EQ(layout->lines.size(), 1u);
    EXPECT_EQ(layout->lines[0].glyphs.size(), 5u);  // a, U+FFFD, (, b, U+FFFD
    EXPECT_EQ(layout->lines[0].glyphs[1].sourceEnd, 2u);
}

TEST_F(TextTest, NonPositiveSizesGiveEmptyResults) {
    for (float size : {0.0f, -3.0f}) {
        Engine::TextRequest request = Request("abc");
        request.fontSize = size;
        const Engine::TextResult result = text.Render(request);
        EXPECT_EQ(result.image, nullptr);
        ASSERT_NE(result.layout, nullptr);
        EXPECT_TRUE(result.layout->lines.empty());
    }
}

TEST_F(TextTest, AbsurdSizesAreClampedNotOverflowed) {
    Engine::TextRequest request = Request("a b", {1e30f, 1e30f});
    request.fontSize = 1e9f;
    request.alignH = Engine::TextAlignH::Center;
    request.alignV = Engine::TextAlignV::Bottom;
    request.overflow = Engine::TextOverflow::Ellipsis;
    const Engine::TextResult result = text.Render(request);
    ASSERT_NE(result.image, nullptr);
    EXPECT_LE(result.image->Height(), 2 * Engine::FontCache::kMaxPixelSize);
    ASSERT_EQ(result.layout->lines.size(), 1u);
    EXPECT_EQ(result.layout->lines[0].text, "a b");
}

} // namespace
