// Caret placement and click hit-testing on plain texts with multibyte characters.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/text/TextFixture.h"

namespace {

using TextTesting::TextTest;

// "Olá, ação é" mixes one- and two-byte characters.
const std::string kText = "Ol\xC3\xA1, a\xC3\xA7\xC3\xA3o \xC3\xA9";

std::vector<std::size_t> Boundaries(const std::string& text) {
    std::vector<std::size_t> boundaries;
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) boundaries.push_back(i);
    return boundaries;
}

TEST_F(TextTest, CaretAtEachBoundaryStandsAfterItsPrefix) {
    const auto layout = text.Measure(Request(kText));
    for (std::size_t offset : Boundaries(kText)) {
        const Engine::TextCaret caret = layout->CaretAt(offset);
        EXPECT_FLOAT_EQ(caret.top.x, WidthOf(kText.substr(0, offset))) << "offset " << offset;
        EXPECT_FLOAT_EQ(caret.top.y, 0) << "offset " << offset;
        EXPECT_FLOAT_EQ(caret.height, layout->fontHeight);
    }
}

struct SnapCase {
    std::size_t inside;    // a byte offset within a multibyte character...
    std::size_t boundary;  // ...and the start of that character
};

void PrintTo(const SnapCase& c, std::ostream* out) { *out << "byte " << c.inside; }

class TextCaretSnap : public TextTest, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(TextCaretSnap, OffsetInsideACharacterStandsBeforeIt) {
    const auto layout = text.Measure(Request(kText));
    EXPECT_EQ(layout->CaretAt(GetParam().inside).top, layout->CaretAt(GetParam().boundary).top);
    EXPECT_LT(layout->CaretAt(GetParam().boundary).top.x, layout->CaretAt(GetParam().inside + 1).top.x);
}

// á at 2..3, ç at 7..8, ã at 9..10, é at 13..14.
INSTANTIATE_TEST_SUITE_P(Cases, TextCaretSnap,
                         ::testing::Values(SnapCase{3, 2}, SnapCase{8, 7}, SnapCase{10, 9}, SnapCase{14, 13}));

TEST_F(TextTest, CaretPastTheEndIsClampedToTheEnd) {
    const auto layout = text.Measure(Request(kText));
    EXPECT_EQ(layout->CaretAt(kText.size() + 10).top, layout->CaretAt(kText.size()).top);
}

TEST_F(TextTest, ClickPicksTheNearerEdgeOfTheGlyph) {
    const auto layout = text.Measure(Request(kText));
    ASSERT_EQ(layout->lines.size(), 1u);
    for (const Engine::TextGlyph& glyph : layout->lines[0].glyphs) {
        EXPECT_EQ(layout->OffsetAt({glyph.x + glyph.advance * 0.25f, 5}), glyph.sourceBegin) << glyph.sourceBegin;
        EXPECT_EQ(layout->OffsetAt({glyph.x + glyph.advance * 0.75f, 5}), glyph.sourceEnd) << glyph.sourceBegin;
    }
    EXPECT_EQ(layout->OffsetAt({-50, 5}), 0u);
    EXPECT_EQ(layout->OffsetAt({5000, -40}), kText.size());
}

TEST_F(TextTest, ClickAndCaretAgreeOnEveryBoundary) {
    const auto layout = text.Measure(Request(kText));
    for (std::size_t offset : Boundaries(kText))
        EXPECT_EQ(layout->OffsetAt(layout->CaretAt(offset).top), offset) << "offset " << offset;
}


struct AlignedCase {
    const char* name;
    Engine::TextAlignH align;
};

void PrintTo(const AlignedCase& c, std::ostream* out) { *out << c.name; }

class TextCaretAligned : public TextTest, public ::testing::WithParamInterface<AlignedCase> {};

TEST_P(TextCaretAligned, CaretFollowsTheAlignedLine) {
    Engine::TextRequest request = Request("a\xC3\xA7", {200, 40});  // "aç"
    request.alignH = GetParam().align;
    request.alignV = Engine::TextAlignV::Middle;
    const auto layout = text.Measure(request);
    const Engine::TextLine& line = layout->lines.at(0);
    EXPECT_FLOAT_EQ(layout->CaretAt(0).top.x, line.x);
    EXPECT_FLOAT_EQ(layout->CaretAt(3).top.x, line.x + line.width);
    EXPECT_FLOAT_EQ(layout->CaretAt(0).top.y, line.top);
    EXPECT_EQ(layout->OffsetAt({line.x + line.width + 30, line.top + 1}), 3u);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextCaretAligned,
                         ::testing::Values(AlignedCase{"Left", Engine::TextAlignH::Left},
                                           AlignedCase{"Center", Engine::TextAlignH::Center},
                                           AlignedCase{"Right", Engine::TextAlignH::Right}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(TextTest, EmptyFieldCaretSitsWhereTheTextWouldStart) {
    Engine::TextRequest request = Request("", {200, 40});
    request.alignH = Engine::TextAlignH::Center;
    const auto layout = text.Measure(request);
    EXPECT_FLOAT_EQ(layout->CaretAt(0).top.x, 100);
    EXPECT_EQ(layout->OffsetAt({150, 10}), 0u);
}

struct LineCase {
    std::size_t offset;
    std::size_t line;
    bool atLineEnd;
};

void PrintTo(const LineCase& c, std::ostream* out) { *out << "byte " << c.offset; }

class TextCaretLines : public TextTest, public ::testing::WithParamInterface<LineCase> {};

// "ab\nçd": the break at byte 2, ç at 3..4.
TEST_P(TextCaretLines, CaretFindsItsLine) {
    const auto layout = text.Measure(Request("ab\n\xC3\xA7" "d"));
    ASSERT_EQ(layout->lines.size(), 2u);
    const Engine::TextLine& line = layout->lines[GetParam().line];
    const Engine::TextCaret caret = layout->CaretAt(GetParam().offset);
    EXPECT_FLOAT_EQ(caret.top.y, line.top);
    if (GetParam().atLineEnd) {
        EXPECT_FLOAT_EQ(caret.top.x, line.x + line.width);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TextCaretLines,
                         ::testing::Values(LineCase{0, 0, false}, LineCase{2, 0, true}, LineCase{3, 1, false},
                                           LineCase{4, 1, false}, LineCase{6, 1, true}));

TEST_F(TextTest, ClickBelowALinePicksTheLowerLine) {
    const auto layout = text.Measure(Request("ab\ncd"));
    const float secondTop = layout->lines.at(1).top;
    EXPECT_EQ(layout->OffsetAt({0, secondTop + 1}), 3u);
    EXPECT_EQ(layout->OffsetAt({0, secondTop - 1}), 0u);
    EXPECT_EQ(layout->OffsetAt({1000, secondTop + 200}), 5u);
}

TEST_F(TextTest, MaskedCaretCountsCharactersNotBytes) {
    Engine::TextRequest request = Request("\xC3\xA7\xC3\xA3o");  // "ção", 5 bytes
    request.passwordMask = true;
    const auto layout = text.Measure(request);
    const float star = WidthOf("*");
    EXPECT_FLOAT_EQ(layout->CaretAt(2).top.x, star);
    EXPECT_FLOAT_EQ(layout->CaretAt(3).top.x, star);  // inside ã
    EXPECT_FLOAT_EQ(layout->CaretAt(4).top.x, 2 * star);
    EXPECT_EQ(layout->OffsetAt({star * 1.9f, 5}), 4u);
    EXPECT_EQ(layout->OffsetAt({star * 10, 5}), 5u);
}

TEST_F(TextTest, WrappedLineEndsBeforeTheDroppedSpace) {
    const std::string value = "aaa aaa";
    const auto layout = text.Measure(Request(value, {WidthOf("aaa") + 1, 0}));
    ASSERT_EQ(layout->lines.size(), 2u);
    EXPECT_FLOAT_EQ(layout->CaretAt(3).top.y, layout->lines[0].top);
    EXPECT_FLOAT_EQ(layout->CaretAt(4).top.y, layout->lines[1].top);
    EXPECT_FLOAT_EQ(layout->CaretAt(4).top.x, 0);
}

} // namespace
