#pragma once

#include <tuple>

#include "platform/json/Members.h"

namespace Tavo::Ludara {

// The body of the four profile reads: the player's id in the maker's account system.
struct GetFriendDetailsParams {
    int id = 0;

    static constexpr auto JsonMembers() { return std::tuple{LUDARA_JSON_FIELD(GetFriendDetailsParams, id)}; }
};

} // namespace Tavo::Ludara
