#pragma once
// The cards a match deals, read from the folder the deck host serves: the catalogue
// "decks/info" (JSON) names the decks and which are premium, each "decks/<id>" is a deck file in
// the same binary format the clients download. A running match keeps the table it started with;
// Current() reads the folder again only when one of its files changed, so an operator may swap
// the decks while the server runs and the next match deals the new ones.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "server/game/referee/MatchServices.h"

namespace Tavo::Ludara::Server {

// One reading of the folder: every playable card, by category, in deck and card order (so a seed
// draws the same cards on every machine).
class DeckCardTable final : public CardSource {
public:
    explicit DeckCardTable(std::vector<MatchCard> cards);

    std::vector<CategoryType> Categories() const override;
    std::optional<MatchCard> Draw(CategoryType category, const std::set<std::pair<int, int>>& played,
                                  MatchRandom& random) const override;
    std::size_t Size() const;

private:
    std::map<CategoryType, std::vector<MatchCard>> byCategory_;
};

class DeckCards {
public:
    // `folder` is the deck host's folder (it holds "decks/").
    explicit DeckCards(std::filesystem::path folder);

    // The table of the folder as it is now; read again only when a file changed since.
    std::shared_ptr<const DeckCardTable> Current();

private:
    // Name, size and modification time of every file below "decks/": what a change shows in.
    using Stamp = std::vector<std::tuple<std::string, std::uintmax_t, std::filesystem::file_time_type>>;

    Stamp ReadStamp() const;
    std::vector<MatchCard> ReadCards() const;

    std::filesystem::path decks_;
    std::optional<Stamp> stamp_;
    std::shared_ptr<const DeckCardTable> table_;
};

} // namespace Tavo::Ludara::Server
