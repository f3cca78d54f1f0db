#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Members.h"

namespace Tavo::Ludara {

// A request to join the clan Id.
struct ClaMemberRequest {
    std::int64_t Id = 0;

    static constexpr auto JsonMembers() { return std::tuple{LUDARA_JSON_FIELD(ClaMemberRequest, Id)}; }
};

} // namespace Tavo::Ludara
