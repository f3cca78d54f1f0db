#pragma once

#include <string>
#include <vector>

namespace Tavo::Ludara {

// One card of a deck: its category, the accepted answers (upper case) and up to twenty hints.
struct Card {
    int id = 0;
    int deckId = 0;
    int categoryId = 0;
    std::vector<std::string> answers;
    std::vector<std::string> hints;

    bool operator==(const Card&) const = default;
};

} // namespace Tavo::Ludara
