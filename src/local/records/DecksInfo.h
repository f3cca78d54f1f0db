#pragma once

#include <tuple>
#include <vector>

#include "local/records/DeckInfo.h"
#include "platform/json/Members.h"

namespace Tavo::Ludara {

// The deck catalogue as fetched from the deck host and kept on the device.
struct DecksInfo {
    std::vector<DeckInfo> decks;

    static constexpr auto JsonMembers() { return std::tuple{LUDARA_JSON_FIELD(DecksInfo, decks)}; }
};

} // namespace Tavo::Ludara
