#pragma once
// The fields of an HTML form as a browser sends them (application/x-www-form-urlencoded, also
// the form of a query string): "a=1&b=dois+tr%C3%AAs".

#include <optional>
#include <string>
#include <string_view>

namespace Tavo::Ludara::Server {

// The decoded value of the first field of that name; none when absent or malformed.
std::optional<std::string> FormField(std::string_view encoded, std::string_view name);

} // namespace Tavo::Ludara::Server
