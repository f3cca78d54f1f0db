#pragma once
// The host part of an address, for telling which service a picture address points at.

#include <string>
#include <string_view>

namespace Platform {

// The host part of an address, as written: "http://user@Host:8080/a" gives "Host".
std::string HostNameOf(std::string_view address);

} // namespace Platform
