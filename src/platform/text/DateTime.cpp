#include "platform/text/DateTime.h"

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include <unicode/timezone.h>

#include "platform/text/IcuText.h"

namespace Platform::Text {

namespace {

using Milliseconds = std::chrono::duration<std::int64_t, std::milli>;

std::chrono::sys_days CivilDays(const DateTime& value) {
    return std::chrono::sys_days{std::chrono::year{value.year} /
                                 std::chrono::month{static_cast<unsigned>(value.month)} /
                                 std::chrono::day{static_cast<unsigned>(value.day)}};
}

DateTime FromWallClockMilliseconds(std::int64_t milliseconds) {
    const Milliseconds since{milliseconds};
    const auto days = std::chrono::floor<std::chrono::days>(since);
    const std::chrono::year_month_day date{std::chrono::sys_days{days}};
    const std::chrono::hh_mm_ss time{since - days};
    DateTime value;
    value.year = static_cast<int>(date.year());
    value.month = static_cast<int>(static_cast<unsigned>(date.month()));
    value.day = static_cast<int>(static_cast<unsigned>(date.day()));
    value.hour = static_cast<int>(time.hours().count());
    value.minute = static_cast<int>(time.minutes().count());
    value.second = static_cast<int>(time.seconds().count());
    value.millisecond = static_cast<int>(time.subseconds().count());
    return value;
}

std::unique_ptr<icu::TimeZone> ZoneNamed(std::string_view zoneId) {
    std::unique_ptr<icu::TimeZone> zone(zoneId.empty()
                                            ? icu::TimeZone::createDefault()
                                            : icu::TimeZone::createTimeZone(Detail::ToIcu(zoneId)));
    if (*zone == icu::TimeZone::getUnknown()) {
        throw std::invalid_argument("DateTime: unknown time zone \"" + std::string(zoneId) + "\"");
    }
    return zone;
}

} // namespace

bool DateTime::IsValid() const {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) {
        return false;
    }
    return std::chrono::year_month_day{std::chrono::year{year} /
                                       std::chrono::month{static_cast<unsigned>(month)} /
                                       std::chrono::day{static_cast<unsigned>(day)}}
               .ok() &&
           hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
           millisecond >= 0 && millisecond < 1000;
}

DateTime DateTime::AddDays(int days) const {
    // The reading has no zone, so a day is always exactly 24 hours long.
    constexpr std::int64_t kDay = 24LL * 60 * 60 * 1000;
    return FromWallClockMilliseconds(WallClockMilliseconds() + days * kDay);
}

bool DateTime::SameDate(const DateTime& other) const {
    return year == other.year && month == other.month && day == other.day;
}

std::int64_t DateTime::WallClockMilliseconds() const {
    const auto date = std::chrono::duration_cast<Milliseconds>(CivilDays(*this).time_since_epoch());
    return date.count() + ((hour * 60LL + minute) * 60LL + second) * 1000LL + millisecond;
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds, std::string_view zoneId) {
    const std::unique_ptr<icu::TimeZone> zone = ZoneNamed(zoneId);
    int32_t rawOffset = 0;
    int32_t daylightOffset = 0;
    UErrorCode status = U_ZERO_ERROR;
    zone->getOffset(static_cast<UDate>(milliseconds), false, rawOffset, daylightOffset, status);
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("DateTime: zone offset failed: ") + u_errorName(status));
    }
    return FromWallClockMilliseconds(milliseconds + rawOffset + daylightOffset);
}

DateTime DateTime::Now(std::string_view zoneId) {
    const auto now = std::chrono::time_point_cast<Milliseconds>(std::chrono::system_clock::now());
    return FromUnixMilliseconds(now.time_since_epoch().count(), zoneId);
}

} // namespace Platform::Text
