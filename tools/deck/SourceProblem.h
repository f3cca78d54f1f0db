#pragma once
// A fault found in a deck source and where it lies, so that the author can go straight to it.

#include <filesystem>
#include <string>

namespace Tavo::Ludara::DeckTool {

struct SourceProblem {
    std::filesystem::path file;
    int line = 0;
    std::string card; // the card's number as written; empty outside any card
    std::string reason;

    // "FILE:LINE: card N: reason", or "FILE:LINE: reason" outside a card.
    std::string Message() const;
};

} // namespace Tavo::Ludara::DeckTool
