#pragma once
// A deck read from its source file: the deck exactly as it is stored (answers upper-cased, every
// card carrying the deck's number), whether it is premium, and the line of each entry so that
// the checks made after reading can point at them.

#include <filesystem>
#include <vector>

#include "local/records/Deck.h"

namespace Tavo::Ludara::DeckTool {

struct SourceDeck {
    // Lines of one card's entries, parallel to the card's lists.
    struct CardLines {
        int card = 0;
        std::vector<int> answers;
        std::vector<int> hints;
    };

    std::filesystem::path file;
    int deckLine = 0;
    Deck deck;
    bool onlyVip = false;
    std::vector<CardLines> lines; // one per card of `deck`, in the same order
};

} // namespace Tavo::Ludara::DeckTool
