// Decoding never reads past the string and never stalls on a bad byte.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/text/Utf8.h"

namespace {

struct DecodeCase {
    std::string bytes;
    char32_t codePoint;
    std::size_t length;
};

void PrintTo(const DecodeCase& c, std::ostream* out) {
    for (unsigned char byte : c.bytes) *out << std::hex << static_cast<int>(byte) << ' ';
}

class Utf8Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decode, ReadsOneCodePoint) {
    const Engine::Utf8::Decoded decoded = Engine::Utf8::DecodeAt(GetParam().bytes, 0);
    EXPECT_EQ(decoded.codePoint, GetParam().codePoint);
    EXPECT_EQ(decoded.length, GetParam().length);
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8Decode,
                         ::testing::Values(DecodeCase{"a", U'a', 1}, DecodeCase{"\xC3\xA7", U'\xE7', 2},
                                           DecodeCase{"\xE2\x80\xA6", U'\x2026', 3},
                                           DecodeCase{"\xF0\x9F\x98\x80", U'\x1F600', 4},
                                           DecodeCase{"\xC3", U'\xFFFD', 1},              // cut short
                                           DecodeCase{"\xC3(", U'\xFFFD', 1},             // no continuation
                                           DecodeCase{"\xA7", U'\xFFFD', 1},              // lone continuation
                                           DecodeCase{"\xC0\xAF", U'\xFFFD', 1},          // overlong '/'
                                           DecodeCase{"\xED\xA0\x80", U'\xFFFD', 1},      // surrogate
                                           DecodeCase{"\xF4\x90\x80\x80", U'\xFFFD', 1},  // past U+10FFFF
                                           DecodeCase{"\xFF", U'\xFFFD', 1}));

TEST(Utf8, AppendRoundTrips) {
    for (char32_t codePoint : {U'a', U'\xE7', U'\x2026', U'\x1F600'}) {
        std::string bytes;
        Engine::Utf8::Append(bytes, codePoint);
        EXPECT_EQ(Engine::Utf8::DecodeAt(bytes, 0).codePoint, codePoint);
        EXPECT_EQ(Engine::Utf8::DecodeAt(bytes, 0).length, bytes.size());
    }
}

struct StartCase {
    std::size_t offset;
    std::size_t start;
};

void PrintTo(const StartCase& c, std::ostream* out) { *out << "byte " << c.offset; }

class Utf8Start : public ::testing::TestWithParam<StartCase> {};

// "aç…\xA7b": a at 0, ç at 1..2, … at 3..5, a stray continuation byte at 6, b at 7.
TEST_P(Utf8Start, FindsTheCodePointHoldingAByte) {
    const std::string text = "a\xC3\xA7\xE2\x80\xA6\xA7" "b";
    EXPECT_EQ(Engine::Utf8::CodePointStart(text, GetParam().offset), GetParam().start);
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8Start,
                         ::testing::Values(StartCase{0, 0}, StartCase{2, 1}, StartCase{4, 3}, StartCase{5, 3},
                                           StartCase{6, 6}, StartCase{7, 7}, StartCase{20, 8}));

} // namespace
