#pragma once

#include <tuple>
#include <vector>

#include "platform/json/Members.h"
#include "social/records/Cla.h"
#include "social/records/ClanMember.h"

namespace Tavo::Ludara {

// The answer of every clan call: Code 0 on success, otherwise the error number.
struct ClanResponse {
    int Code = 0;
    std::vector<Cla> Clans;
    std::vector<ClanMember> Members;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(ClanResponse, Code), LUDARA_JSON_FIELD(ClanResponse, Clans),
                          LUDARA_JSON_FIELD(ClanResponse, Members)};
    }
};

} // namespace Tavo::Ludara
