#include "local/records/DeckCatalogue.h"

#include <unordered_set>
#include <utility>

namespace Tavo::Ludara {
namespace {

std::string Describe(const DeckInfo& entry) { return "the catalogue entry " + std::to_string(entry.id); }

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

} // namespace

BoundedCatalogue DeckCatalogue::Bound(std::vector<DeckInfo> entries) {
    BoundedCatalogue bounded;
    if (entries.size() > kMaxEntries) {
        bounded.refusals.push_back("the catalogue lists " + std::to_string(entries.size()) + " decks; only the first " +
                                   std::to_string(kMaxEntries) + " are read");
        entries.resize(kMaxEntries);
    }
    std::unordered_set<int> seen;
    for (DeckInfo& entry : entries) {
        if (entry.cardCount < 0 || entry.cardCount > kMaxCardCount) {
            bounded.refusals.push_back(Describe(entry) + " is refused: it lists " + std::to_string(entry.cardCount) +
                                       " cards, outside 0 to " + std::to_string(kMaxCardCount));
        } else if (!seen.insert(entry.id).second) {
            bounded.refusals.push_back(Describe(entry) + " is refused: an earlier entry has the same number");
        } else {
            entry.name = CutName(entry.name);
            bounded.entries.push_back(std::move(entry));
        }
    }
    return bounded;
}

// A character is at most four bytes: continuation bytes beyond the third count as characters of
// their own, so that a name of stray continuation bytes is cut like any other.
std::string DeckCatalogue::CutName(std::string_view name) {
    std::size_t characters = 0;
    std::size_t continuing = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (IsContinuationByte(name[i]) && characters > 0 && continuing < 3) {
            ++continuing;
            continue;
        }
        if (characters == kMaxNameChars) return std::string(name.substr(0, i));
        ++characters;
        continuing = 0;
    }
    return std::string(name);
}

} // namespace Tavo::Ludara
