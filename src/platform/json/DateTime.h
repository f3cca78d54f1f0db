#pragma once
// Dates of the web API: ISO 8601 date-time texts, kept as universal time to the millisecond.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Json {

using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

// "2024-03-05T14:07:09Z" (milliseconds shown only when not zero).
std::string FormatDateTime(DateTime time);

// Accepts "YYYY-MM-DD", "YYYY-MM-DDTHH:MM[:SS[.fraction]]" with an optional "Z" or "±HH:MM"
// offset (a space may stand for the "T"). A text without an offset is taken as universal time.
// None for anything else, including impossible dates such as February 30.
std::optional<DateTime> ParseDateTime(std::string_view text);

} // namespace Platform::Json
