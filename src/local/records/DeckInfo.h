#pragma once

#include <string>
#include <tuple>

#include "platform/json/Members.h"

namespace Tavo::Ludara {

// One entry of the deck catalogue: what the deck list shows before the deck itself is loaded.
struct DeckInfo {
    int id = 0;
    std::string name;
    int cardCount = 0;
    bool onlyVip = false;

    static constexpr auto JsonMembers() {
        return std::tuple{LUDARA_JSON_FIELD(DeckInfo, id), LUDARA_JSON_FIELD(DeckInfo, name),
                          LUDARA_JSON_FIELD(DeckInfo, cardCount), LUDARA_JSON_FIELD(DeckInfo, onlyVip)};
    }
};

} // namespace Tavo::Ludara
