#pragma once
// Percent-decoding of request text: a path segment ("%2e" is "."), a query or a form field,
// where "+" also stands for a space.

#include <optional>
#include <string>
#include <string_view>

namespace Tavo::Ludara::Server {

enum class PlusSign { Plain, Space };

// None when an escape is malformed ("%4", "%zz").
std::optional<std::string> PercentDecode(std::string_view raw, PlusSign plus);

} // namespace Tavo::Ludara::Server
