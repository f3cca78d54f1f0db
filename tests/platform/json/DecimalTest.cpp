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
    };
    for (const Case& c : cases) {
        const auto value = Decimal::Parse(c.text);
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(value->ToString(), c.written) << c.text;
    }
}

TEST(Decimal, ParseRefusesWhatDoesNotFit) {
    for (const char* text : {"", "-", "abc", "1.2.3", "1e", "1234567890123456789", "1e-19", "0.0000000000000000001", "1e400", "1x"}) {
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
    const Decimal max = Decimal(INT64_MAX);
    EXPECT_THROW(max + Decimal(1), std::overflow_error);
    EXPECT_EQ(Decimal(INT64_MIN).ToString(), "-9223372036854775808");
}

} // namespace
} // namespace Platform::Json
