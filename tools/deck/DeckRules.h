#pragma once
// The checks that need more than one line of a source: answers compared the way the match judges
// a guess (diacritics removed, upper case), and deck numbers across the sources.

#include <vector>

#include "tools/deck/SourceDeck.h"
#include "tools/deck/SourceProblem.h"

namespace Tavo::Ludara::DeckTool {

class DeckRules {
public:
    // An answer that another card of the deck also accepts (a right guess would be ambiguous),
    // and a hint that names one of its own card's answers as whole words (it gives the card away).
    static void CheckAnswers(const SourceDeck& source, std::vector<SourceProblem>& problems);
    // A deck number that an earlier source already uses; `sources` in reading order.
    static void CheckDeckNumbers(const std::vector<SourceDeck>& sources, std::vector<SourceProblem>& problems);
};

} // namespace Tavo::Ludara::DeckTool
