#include "platform/json/DateTime.h"

#include <gtest/gtest.h>

namespace Platform::Json {
namespace {

using namespace std::chrono;

TEST(DateTime, ParsesTheIsoFormsAsUniversalTime) {
    const DateTime reference = sys_days(2024y / March / 5) + 14h + 7min + 9s;
    struct Case {
        const char* text;
        DateTime expected;
    };
    const Case cases[] = {
        {"2024-03-05T14:07:09Z", reference},
        {"2024-03-05T14:07:09", reference},
        {"2024-03-05 14:07:09", reference},
        {"2024-03-05T11:07:09-03:00", reference},
        {"2024-03-05T16:07:09+0200", reference},
        {"2024-03-05T14:07:09.1234567Z", reference + 123ms},
        {"2024-03-05T14:07:09.5", reference + 500ms},
        {"2024-03-05T14:07", reference - 9s},
        {"2024-03-05", sys_days(2024y / March / 5)},
        {"2024-02-29T00:00:00", sys_days(2024y / February / 29)},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseDateTime(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
    }
}

TEST(DateTime, RefusesTextsThatAreNotDates) {
    for (const char* text : {"", "2024", "2024-13-01", "2023-02-29", "2024-03-05T25:00:00", "2024-03-05T10:00:00X",
                             "2024-03-05T10:00:00+", "05/03/2024", "2024-03-05T10:00:00.Z"}) {
        EXPECT_FALSE(ParseDateTime(text).has_value()) << text;
    }
}

TEST(DateTime, FormatsAsIsoUniversalTime) {
    EXPECT_EQ(FormatDateTime(sys_days(2024y / March / 5) + 14h + 7min + 9s), "2024-03-05T14:07:09Z");
    EXPECT_EQ(FormatDateTime(sys_days(1999y / December / 31) + 23h + 59min + 59s + 250ms), "1999-12-31T23:59:59.250Z");
    EXPECT_EQ(FormatDateTime(sys_days(1969y / July / 20) + 20h), "1969-07-20T20:00:00Z");
}

} // namespace
} // namespace Platform::Json
