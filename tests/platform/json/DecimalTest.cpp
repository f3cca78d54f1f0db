#include "platform/json/Decimal.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Platform::Json {
namespace {

TEST(Decimal, ParseKeepsTheDigitsItWasGiven) {
    struct Case {
        const char* text;
        const char* written;
    };
    const Case cases[] = {
        {"0", "0"},          {"1.50", "1.50"},     {"-12.345", "-12.345"}, {"0.1", "0.1"},
        {"-0.05", "-0.05"},  {"1e2", "100"},       {"2.5E-3", "0.0025"},   {"123456789012345678", "123456789012345678"},
        {"0.000000000000000001", "0.000000000000000001"},
        // The web API's own decimals reach 29 digits: a third of a hundred, as it divides.
        {"33.333333333333333333333333333", "33.333333333333333333333333333"},
        {"79228162514264337593543950335", "79228162514264337593543950335"},
        {"0.0000000000000000000000000001", "0.0000000000000000000000000001"},
        {"-1.0E+2", "-100"},
    };
    for (const Case& c : cases) {
        const auto value = Decimal::Parse(c.text);
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(value->ToString(), c.written) << c.text;
    }
}

TEST(Decimal, ParseRefusesWhatDoesNotFit) {
    for (const char* text : {"", "-", "abc", "1.2.3", "1e", "123456789012345678901234567890123456789", "1e-29", "0.00000000000000000000000000001", "1e38", "1e400", "1x", "1..2", "--1"}) {
        EXPECT_FALSE(Decimal::Parse(text).has_value()) << text;
    }
}

TEST(Decimal, ArithmeticIsExact) {
    const Decimal tenth = *Decimal::Parse("0.1");
    const Decimal fifth = *Decimal::Parse("0.2");
    EXPECT_EQ(tenth + fifth, *Decimal::Parse("0.3"));
    EXPECT_EQ((Decimal(10) - *Decimal::Parse("2.5")).ToString(), "7.5");
    EXPECT_EQ(*Decimal::Parse("1.5"), *Decimal::Parse("1.50"));
    EXPECT_LT(*Decimal::Parse("-0.01"), Decimal(0));
    EXPECT_GT(*Decimal::Parse("2.01"), Decimal(2));
    EXPECT_DOUBLE_EQ(Decimal::Parse("12.25")->ToDouble(), 12.25);
}

TEST(Decimal, OverflowIsReportedNotWrapped) {
    const Decimal huge = *Decimal::Parse("99999999999999999999999999999999999999");
    EXPECT_THROW(huge + Decimal(1), std::overflow_error);
    EXPECT_THROW(huge + *Decimal::Parse("0.5"), std::overflow_error); // aligning would need 39 digits
    EXPECT_LT(*Decimal::Parse("0.5"), huge);
    EXPECT_GT(huge, *Decimal::Parse("-0.0000000000000000000000000001"));
    const Decimal big = *Decimal::Parse("10000000000000000000000000000000000000");
    const Decimal justBelow = *Decimal::Parse("9999999999999999999999999999999999999.9");
    EXPECT_LT(justBelow, big);
    EXPECT_GT(big, justBelow);
    EXPECT_NE(big, justBelow);
    EXPECT_LT(*Decimal::Parse("-2.5"), *Decimal::Parse("-2.25"));
    EXPECT_EQ(*Decimal::Parse("-2.50"), *Decimal::Parse("-2.5"));
    EXPECT_EQ(Decimal(INT64_MIN).ToString(), "-9223372036854775808");
}

TEST(Decimal, WholeValues) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> whole;
    };
    const Case cases[] = {{"7", 7}, {"7.00", 7}, {"-3.0", -3}, {"7.5", std::nullopt}, {"0.001", std::nullopt},
                          {"9223372036854775807", INT64_MAX}, {"9223372036854775808", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(Decimal::Parse(c.text)->ToWhole(), c.whole) << c.text;
}

} // namespace
} // namespace Platform::Json
