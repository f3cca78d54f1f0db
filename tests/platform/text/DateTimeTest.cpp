#include "platform/text/DateTime.h"

#include <cstdio>
#include <memory>
#include <string>
#include <stdexcept>

#include <gtest/gtest.h>
#include <unicode/timezone.h>

namespace Platform::Text {

// Readable values in failure messages (found by argument-dependent lookup).
void PrintTo(const DateTime& v, std::ostream* out);

namespace {

std::string Text(const DateTime& v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d.%03d", v.year, v.month,
                  v.day, v.hour, v.minute, v.second, v.millisecond);
    return buffer;
}

struct InstantCase {
    std::int64_t unixMilliseconds;
    const char* zone;
    DateTime expected;
};

void PrintTo(const InstantCase& c, std::ostream* out) {
    *out << c.unixMilliseconds << " in " << c.zone;
}

class FromUnixMillisecondsTest : public testing::TestWithParam<InstantCase> {};

TEST_P(FromUnixMillisecondsTest, ReadsTheZonesClock) {
    EXPECT_EQ(DateTime::FromUnixMilliseconds(GetParam().unixMilliseconds, GetParam().zone),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FromUnixMillisecondsTest,
    testing::Values(InstantCase{0, "UTC", {1970, 1, 1, 0, 0, 0, 0}},
                    // Brasília is three hours behind UTC, so the epoch is still the old year.
                    InstantCase{0, "America/Sao_Paulo", {1969, 12, 31, 21, 0, 0, 0}},
                    // 2024-07-01T12:00:00.250Z; Lisbon is on summer time then.
                    InstantCase{1719835200250, "Europe/Lisbon", {2024, 7, 1, 13, 0, 0, 250}},
                    InstantCase{1719835200250, "UTC", {2024, 7, 1, 12, 0, 0, 250}},
                    // Before the epoch the milliseconds still count forward within the second.
                    InstantCase{-1, "UTC", {1969, 12, 31, 23, 59, 59, 999}}));

TEST(DateTimeZoneTest, EmptyZoneIdMeansTheProcessDefaultZone) {
    const std::unique_ptr<icu::TimeZone> saved(icu::TimeZone::createDefault());
    icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone("Asia/Tokyo"));
    const DateTime local = DateTime::FromUnixMilliseconds(0);
    icu::TimeZone::setDefault(*saved);
    EXPECT_EQ(local, (DateTime{1970, 1, 1, 9, 0, 0, 0}));
}

TEST(DateTimeZoneTest, UnknownZoneIsRefused) {
    EXPECT_THROW(DateTime::FromUnixMilliseconds(0, "Mars/Olympus_Mons"), std::invalid_argument);
}

struct AddDaysCase {
    DateTime start;
    int days;
    DateTime expected;
};

void PrintTo(const AddDaysCase& c, std::ostream* out) { *out << Text(c.start) << " + " << c.days; }

class AddDaysTest : public testing::TestWithParam<AddDaysCase> {};

TEST_P(AddDaysTest, MovesTheDateAndKeepsTheTime) {
    EXPECT_EQ(GetParam().start.AddDays(GetParam().days), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddDaysTest,
    testing::Values(AddDaysCase{{2024, 3, 1, 23, 59, 58, 7}, -1, {2024, 2, 29, 23, 59, 58, 7}},
                    AddDaysCase{{2023, 3, 1, 0, 0, 0, 0}, -1, {2023, 2, 28, 0, 0, 0, 0}},
                    AddDaysCase{{2023, 12, 31, 10, 30, 0, 0}, 1, {2024, 1, 1, 10, 30, 0, 0}},
                    AddDaysCase{{2024, 1, 15, 8, 0, 0, 0}, 0, {2024, 1, 15, 8, 0, 0, 0}}));

struct ValidityCase {
    DateTime value;
    bool valid;
};

void PrintTo(const ValidityCase& c, std::ostream* out) { *out << Text(c.value); }

class DateTimeValidityTest : public testing::TestWithParam<ValidityCase> {};

TEST_P(DateTimeValidityTest, KnowsRealDates) {
    EXPECT_EQ(GetParam().value.IsValid(), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Cases, DateTimeValidityTest,
                         testing::Values(ValidityCase{{}, true},
                                         ValidityCase{{2024, 2, 29, 0, 0, 0, 0}, true},
                                         ValidityCase{{2023, 2, 29, 0, 0, 0, 0}, false},
                                         ValidityCase{{2024, 13, 1, 0, 0, 0, 0}, false},
                                         ValidityCase{{2024, 4, 31, 0, 0, 0, 0}, false},
                                         ValidityCase{{2024, 4, 30, 24, 0, 0, 0}, false},
                                         ValidityCase{{0, 1, 1, 0, 0, 0, 0}, false}));

TEST(DateTimeTest, SameDateIgnoresTheTimeOfDay) {
    const DateTime morning{2024, 5, 6, 0, 0, 0, 0};
    EXPECT_TRUE(morning.SameDate({2024, 5, 6, 23, 59, 59, 999}));
    EXPECT_FALSE(morning.SameDate({2024, 5, 7, 0, 0, 0, 0}));
    EXPECT_FALSE(morning.SameDate({2023, 5, 6, 0, 0, 0, 0}));
}

} // namespace

void PrintTo(const DateTime& v, std::ostream* out) { *out << Text(v); }

} // namespace Platform::Text
