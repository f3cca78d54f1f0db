#pragma once

#include "local/records/DeckInfo.h"

#include <vector>

namespace Tavo::Ludara {

// The deck catalogue as fetched from the deck host and kept on the device.
struct DecksInfo {
    std::vector<DeckInfo> decks;
};

} // namespace Tavo::Ludara
