#include "platform/text/DateFormat.h"

#include <stdexcept>

#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include "platform/text/IcuText.h"

namespace Platform::Text {

namespace {

icu::Locale LocaleNamed(std::string_view id) {
    return id.empty() ? icu::Locale::getRoot() : icu::Locale(std::string(id).c_str());
}

// UTC and a Gregorian calendar without the 1582 switch to the Julian one, so that every value,
// the minimum date included, is written as it reads.
icu::Calendar* PlainCalendar(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    auto calendar = std::make_unique<icu::GregorianCalendar>(
        icu::TimeZone::createTimeZone(icu::UnicodeString(u"UTC")), locale, status);
    calendar->setGregorianChange(U_DATE_MIN, status);
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("DateFormat: calendar set-up failed: ") +
                                 u_errorName(status));
    }
    return calendar.release();
}

} // namespace

DateFormat::DateFormat(std::string_view pattern, std::string_view locale) {
    const icu::Locale where = LocaleNamed(locale);
    UErrorCode status = U_ZERO_ERROR;
    format_ = std::make_unique<icu::SimpleDateFormat>(Detail::ToIcu(pattern), where, status);
    if (U_FAILURE(status)) {
        throw std::invalid_argument("DateFormat: pattern \"" + std::string(pattern) +
                                    "\" rejected: " + u_errorName(status));
    }
    format_->adoptCalendar(PlainCalendar(where));
    format_->setLenient(false);
}

DateFormat::~DateFormat() = default;
DateFormat::DateFormat(DateFormat&&) noexcept = default;
DateFormat& DateFormat::operator=(DateFormat&&) noexcept = default;

std::string DateFormat::Format(const DateTime& value) const {
    if (!value.IsValid()) {
        throw std::invalid_argument("DateFormat: not a valid date");
    }
    icu::UnicodeString text;
    format_->format(static_cast<UDate>(value.WallClockMilliseconds()), text);
    return Detail::ToUtf8(text);
}

std::optional<DateTime> DateFormat::Parse(std::string_view text) const {
    const icu::UnicodeString subject = Detail::ToIcu(text);
    icu::ParsePosition position(0);
    const UDate instant = format_->parse(subject, position);
    if (position.getErrorIndex() >= 0 || position.getIndex() != subject.length()) {
        return std::nullopt;
    }
    const DateTime value = DateTime::FromUnixMilliseconds(static_cast<std::int64_t>(instant), "UTC");
    // ICU accepts unpadded or over-long fields; the round trip insists on the exact form.
    if (!value.IsValid() || Format(value) != text) {
        return std::nullopt;
    }
    return value;
}

} // namespace Platform::Text
