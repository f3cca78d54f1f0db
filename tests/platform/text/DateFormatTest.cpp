#include "platform/text/DateFormat.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace Platform::Text {
namespace {

class MonthNameTest : public testing::TestWithParam<std::pair<int, const char*>> {};

TEST_P(MonthNameTest, WritesThePortugueseMonthAndTwoDigitYear) {
    const DateFormat format(DateFormat::kMonthYear, DateFormat::kBrazilianPortuguese);
    const DateTime value{2024, GetParam().first, 15, 12, 0, 0, 0};
    EXPECT_EQ(format.Format(value), std::string(GetParam().second) + " 24");
}

INSTANTIATE_TEST_SUITE_P(Months, MonthNameTest,
                         testing::Values(std::pair{1, "janeiro"}, std::pair{2, "fevereiro"},
                                         std::pair{3, "março"}, std::pair{4, "abril"},
                                         std::pair{5, "maio"}, std::pair{6, "junho"},
                                         std::pair{7, "julho"}, std::pair{8, "agosto"},
                                         std::pair{9, "setembro"}, std::pair{10, "outubro"},
                                         std::pair{11, "novembro"}, std::pair{12, "dezembro"}));

struct FormatCase {
    std::string_view pattern;
    DateTime value;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.pattern << " -> " << c.expected; }

class DateFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(DateFormatTest, WritesTheValueAsItReads) {
    const DateFormat format(GetParam().pattern, DateFormat::kInvariant);
    EXPECT_EQ(format.Format(GetParam().value), GetParam().expected);
}

constexpr DateTime kAfternoon{2024, 3, 5, 14, 7, 9, 0};

INSTANTIATE_TEST_SUITE_P(
    Patterns, DateFormatTest,
    testing::Values(FormatCase{DateFormat::kDayMonthYear, kAfternoon, "05/03/2024"},
                    FormatCase{DateFormat::kDayMonthShortYear, kAfternoon, "05/03/24"},
                    FormatCase{DateFormat::kDayMonthYearTime, kAfternoon, "05/03/2024 14:07"},
                    // 12-hour clock without a marker: midnight and noon both read 12.
                    FormatCase{DateFormat::kTime12, kAfternoon, "02:07"},
                    FormatCase{DateFormat::kTime12, {2024, 3, 5, 0, 30, 0, 0}, "12:30"},
                    FormatCase{DateFormat::kTime12, {2024, 3, 5, 12, 5, 0, 0}, "12:05"},
                    FormatCase{DateFormat::kDayMonthYearTime, {2024, 3, 5, 0, 5, 0, 0},
                               "05/03/2024 00:05"},
                    // The minimum date, written without a Julian-calendar shift.
                    FormatCase{DateFormat::kDayMonthYear, {}, "01/01/0001"},
                    FormatCase{DateFormat::kDayMonthShortYear, {2000, 12, 31, 0, 0, 0, 0},
                               "31/12/00"}));

TEST(DateFormatTest, RefusesAnInvalidValue) {
    const DateFormat format(DateFormat::kDayMonthYear, DateFormat::kInvariant);
    EXPECT_THROW((void)format.Format({2023, 2, 29, 0, 0, 0, 0}), std::invalid_argument);
}

struct ParseCase {
    const char* text;
    std::optional<DateTime> expected;
};

void PrintTo(const ParseCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class DateParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(DateParseTest, ReadsOnlyTheExactForm) {
    const DateFormat format(DateFormat::kDayMonthYear, DateFormat::kInvariant);
    EXPECT_EQ(format.Parse(GetParam().text), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DateParseTest,
    testing::Values(ParseCase{"05/03/2024", DateTime{2024, 3, 5, 0, 0, 0, 0}},
                    ParseCase{"29/02/2024", DateTime{2024, 2, 29, 0, 0, 0, 0}},
                    ParseCase{"01/01/0001", DateTime{}}, ParseCase{"29/02/2023", std::nullopt},
                    ParseCase{"31/04/2024", std::nullopt}, ParseCase{"5/3/2024", std::nullopt},
                    ParseCase{"05/03/24", std::nullopt}, ParseCase{"05/03/2024 ", std::nullopt},
                    ParseCase{"05-03-2024", std::nullopt}, ParseCase{"", std::nullopt},
                    ParseCase{"ab/cd/efgh", std::nullopt}));

} // namespace
} // namespace Platform::Text
