#pragma once

#include <string>
#include <tuple>

#include "platform/json/Decimal.h"
#include "platform/json/Members.h"

namespace Tavo::Ludara {

// How often a user received one rating value ("UMA" … "CINCO") and that value's share.
struct UserRatingItem {
    std::string Rating;
    int Total = 0;
    Platform::Json::Decimal Percentual;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(UserRatingItem, Rating), LUDARA_JSON_FIELD(UserRatingItem, Total),
                          LUDARA_JSON_FIELD(UserRatingItem, Percentual)};
    }
};

} // namespace Tavo::Ludara
