#include "platform/json/DateTime.h"

#include <cstdio>

namespace Platform::Json {
namespace {

using namespace std::chrono;

// Reads exactly `count` digits at `pos`.
std::optional<int> Digits(std::string_view text, std::size_t& pos, int count) {
    if (pos + static_cast<std::size_t>(count) > text.size()) return std::nullopt;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[pos++];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

struct Clock {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// "HH:MM[:SS[.fraction]]"; extra fraction digits beyond milliseconds are dropped.
std::optional<Clock> ParseClock(std::string_view text, std::size_t& pos) {
    Clock clock;
    const auto hour = Digits(text, pos, 2);
    if (!hour || !Expect(text, pos, ':')) return std::nullopt;
    const auto minute = Digits(text, pos, 2);
    if (!minute) return std::nullopt;
    clock.hour = *hour;
    clock.minute = *minute;
    if (Expect(text, pos, ':')) {
        const auto second = Digits(text, pos, 2);
        if (!second) return std::nullopt;
        clock.second = *second;
        if (Expect(text, pos, '.')) {
            int digits = 0;
            while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                if (digits < 3) clock.millisecond = clock.millisecond * 10 + (text[pos] - '0');
                ++digits;
                ++pos;
            }
            if (digits == 0) return std::nullopt;
            for (int i = digits; i < 3; ++i) clock.millisecond *= 10;
        }
    }
    if (clock.hour > 23 || clock.minute > 59 || clock.second > 59) return std::nullopt;
    return clock;
}

// "Z", "±HH:MM", "±HHMM" or nothing; the offset from universal time.
std::optional<minutes> ParseOffset(std::string_view text, std::size_t& pos) {
    if (pos == text.size()) return minutes(0);
    if (Expect(text, pos, 'Z')) return minutes(0);
    if (text[pos] != '+' && text[pos] != '-') return std::nullopt;
    const int sign = text[pos++] == '-' ? -1 : 1;
    const auto hours = Digits(text, pos, 2);
    if (!hours) return std::nullopt;
    Expect(text, pos, ':');
    const auto mins = Digits(text, pos, 2);
    if (!mins || *hours > 23 || *mins > 59) return std::nullopt;
    return minutes(sign * (*hours * 60 + *mins));
}

} // namespace

std::string FormatDateTime(DateTime time) {
    const auto day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss<milliseconds> clock(time - day);
    char buffer[40];
    const int year = static_cast<int>(date.year());
    const auto ms = clock.subseconds().count();
    if (ms == 0) {
        std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02dZ", year, unsigned(date.month()),
                      unsigned(date.day()), int(clock.hours().count()), int(clock.minutes().count()),
                      int(clock.seconds().count()));
    } else {
        std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", year, unsigned(date.month()),
                      unsigned(date.day()), int(clock.hours().count()), int(clock.minutes().count()),
                      int(clock.seconds().count()), int(ms));
    }
    return buffer;
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    std::size_t pos = 0;
    const auto y = Digits(text, pos, 4);
    if (!y || !Expect(text, pos, '-')) return std::nullopt;
    const auto m = Digits(text, pos, 2);
    if (!m || !Expect(text, pos, '-')) return std::nullopt;
    const auto d = Digits(text, pos, 2);
    if (!d) return std::nullopt;
    const year_month_day date{year(*y), month(static_cast<unsigned>(*m)), day(static_cast<unsigned>(*d))};
    if (!date.ok()) return std::nullopt;
    Clock clock;
    if (pos < text.size() && (text[pos] == 'T' || text[pos] == 't' || text[pos] == ' ')) {
        ++pos;
        const auto parsed = ParseClock(text, pos);
        if (!parsed) return std::nullopt;
        clock = *parsed;
    }
    const auto offset = ParseOffset(text, pos);
    if (!offset || pos != text.size()) return std::nullopt;
    return sys_days(date) + hours(clock.hour) + minutes(clock.minute) + seconds(clock.second) +
           milliseconds(clock.millisecond) - *offset;
}

} // namespace Platform::Json
