#pragma once

#include <string>
#include <vector>

#include "local/records/Card.h"

namespace Tavo::Ludara {

// A deck for same-device matches, as downloaded from the deck host and kept on the device.
struct Deck {
    int id = 0;
    std::string name;
    std::vector<Card> cards;

    bool operator==(const Deck&) const = default;
};

} // namespace Tavo::Ludara
