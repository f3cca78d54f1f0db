#pragma once
// The reader of the deck source format (one text file per deck): "keyword value" lines, blank
// lines and "#" comment lines ignored; "deck", "name" and "vip" once before the first "card";
// then cards of "category", "answer" and "hint" lines.

#include <filesystem>
#include <string_view>
#include <vector>

#include "tools/deck/SourceDeck.h"
#include "tools/deck/SourceProblem.h"

namespace Tavo::Ludara::DeckTool {

class DeckSource {
public:
    // Hint counts a card may have: the match screen has twenty hint buttons, and fewer than
    // twelve hints make a round too short.
    static constexpr std::size_t kMinHints = 12;
    static constexpr std::size_t kMaxHints = 20;

    // Reads one source. Every fault found is appended to `problems`; the deck is usable only
    // when none was appended.
    static SourceDeck Parse(const std::filesystem::path& file, std::string_view text,
                            std::vector<SourceProblem>& problems);
};

} // namespace Tavo::Ludara::DeckTool
