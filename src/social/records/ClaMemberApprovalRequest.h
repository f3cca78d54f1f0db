#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Members.h"

namespace Tavo::Ludara {

// A moderator's answer to a request to join the clan Id.
struct ClaMemberApprovalRequest {
    std::int64_t Id = 0;
    int IdParticipante = 0;
    bool IsApproved = false;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(ClaMemberApprovalRequest, Id), LUDARA_JSON_FIELD(ClaMemberApprovalRequest, IdParticipante),
                          LUDARA_JSON_FIELD(ClaMemberApprovalRequest, IsApproved)};
    }
};

} // namespace Tavo::Ludara
