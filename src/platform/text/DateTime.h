#pragma once
// A calendar date and a wall-clock time as a person reads them, with no time zone attached: the
// web API's dates arrive like this and are shown as received. Formatting a DateTime never shifts
// it. Only turning an instant into a DateTime needs a zone: the machine's local zone unless the
// caller names one (an IANA id such as "America/Sao_Paulo" or "UTC").
//
// The calendar is the proleptic Gregorian one; the default value, 0001-01-01 00:00:00.000, is the
// "minimum date" that stands for a date that was never set.

#include <compare>
#include <cstdint>
#include <string_view>

namespace Platform::Text {

struct DateTime {
    int year = 1;
    int month = 1;   // 1 to 12
    int day = 1;     // 1 to 31
    int hour = 0;    // 0 to 23
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    // A real date of the years 1 to 9999 and a real time of day.
    bool IsValid() const;

    // The same time of day, `days` calendar days later (earlier when negative).
    DateTime AddDays(int days) const;

    // Same year, month and day, whatever the time of day.
    bool SameDate(const DateTime& other) const;

    // Milliseconds from 1970-01-01 00:00 to this reading, both read on the same clock; the
    // formatters work on this count in UTC so that no zone rule can move the value.
    std::int64_t WallClockMilliseconds() const;

    // The reading of the zone's clock at an instant (milliseconds since the Unix epoch). An empty
    // zone id means the machine's local zone; an unknown id throws std::invalid_argument.
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds, std::string_view zoneId = {});
    static DateTime Now(std::string_view zoneId = {});

    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

} // namespace Platform::Text
