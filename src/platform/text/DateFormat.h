#pragma once
// Turns a DateTime into text, and text back into a DateTime, with one ICU date pattern in one
// locale. The value is formatted exactly as it reads (see DateTime: no zone shifts it).
// One DateFormat must not be used by two threads at once.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <unicode/uversion.h>

#include "platform/text/DateTime.h"

U_NAMESPACE_BEGIN
class SimpleDateFormat;
U_NAMESPACE_END

namespace Platform::Text {

class DateFormat {
public:
    // The patterns the screens use.
    static constexpr std::string_view kMonthYear = "MMMM yy";            // "janeiro 24"
    static constexpr std::string_view kDayMonthYear = "dd/MM/yyyy";      // "05/03/2024"
    static constexpr std::string_view kDayMonthShortYear = "dd/MM/yy";   // "05/03/24"
    static constexpr std::string_view kTime12 = "hh:mm";                 // 12-hour clock, no AM/PM
    static constexpr std::string_view kDayMonthYearTime = "dd/MM/yyyy HH:mm";

    // Locale ids: Brazilian Portuguese for month names; the root locale where the text must not
    // depend on any culture (digits only).
    static constexpr std::string_view kBrazilianPortuguese = "pt_BR";
    static constexpr std::string_view kInvariant = "";

    // Throws std::invalid_argument when ICU rejects the pattern.
    DateFormat(std::string_view pattern, std::string_view locale);
    ~DateFormat();
    DateFormat(DateFormat&&) noexcept;
    DateFormat& operator=(DateFormat&&) noexcept;

    // Throws std::invalid_argument for a value that is not a real date (DateTime::IsValid).
    std::string Format(const DateTime& value) const;

    // Strict reading: the text must be exactly what Format writes for some date ("5/3/2024" or
    // "31/02/2024" do not parse for "dd/MM/yyyy"). Fields the pattern lacks are 0 (year 1970 when
    // the pattern has no year).
    std::optional<DateTime> Parse(std::string_view text) const;

private:
    std::unique_ptr<icu::SimpleDateFormat> format_;
};

} // namespace Platform::Text
