#pragma once
// The push service's application id is a UUID in its textual form: 36 characters, hexadecimal
// digits in groups of 8, 4, 4, 4 and 12 joined by hyphens, either case.

#include <string_view>

namespace Kelto {

bool IsPushAppId(std::string_view appID);

} // namespace Kelto
