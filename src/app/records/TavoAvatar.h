#pragma once

#include <string>
#include <tuple>

#include "platform/json/Members.h"

namespace Tavo::Ludara {

// An offered picture (player avatar or clan emblem): its id and its picture name or address.
struct TavoAvatar {
    int IdAvatar = 0;
    std::string TxAvatar;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(TavoAvatar, IdAvatar), LUDARA_JSON_FIELD(TavoAvatar, TxAvatar)};
    }
};

} // namespace Tavo::Ludara
