#pragma once

#include <string>

namespace Tavo::Ludara {

// One entry of the deck catalogue: what the deck list shows before the deck itself is loaded.
struct DeckInfo {
    int id = 0;
    std::string name;
    int cardCount = 0;
    bool onlyVip = false;
};

} // namespace Tavo::Ludara
