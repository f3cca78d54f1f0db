#pragma once
// Deck folders for match tests, written the way the deck builder writes them: "decks/info" (the
// JSON catalogue) and one binary deck file "decks/<id>" per deck.

#include <string>
#include <vector>

#include "local/records/Deck.h"
#include "local/records/DeckNrbf.h"
#include "support/ScratchFolder.h"

namespace MatchTest {

struct FolderDeck {
    Tavo::Ludara::Deck deck;
    bool vip = false;
};

// A card of `deckId` with the answer and `hints` numbered hints ("Dica 1", ...).
inline Tavo::Ludara::Card NumberedCard(int deckId, int id, int category, std::string answer, int hints) {
    Tavo::Ludara::Card card{id, deckId, category, {std::move(answer)}, {}};
    for (int i = 1; i <= hints; ++i) card.hints.push_back("Dica " + std::to_string(i) + " da carta " + std::to_string(id));
    return card;
}

inline void WriteDecks(const TestSupport::ScratchFolder& folder, const std::vector<FolderDeck>& decks) {
    std::string info = R"({"decks":[)";
    for (const FolderDeck& entry : decks) {
        if (info.back() == '}') info += ",";
        info += R"({"id":)" + std::to_string(entry.deck.id) + R"(,"name":")" + entry.deck.name +
                R"(","cardCount":)" + std::to_string(entry.deck.cards.size()) + R"(,"onlyVip":)" +
                (entry.vip ? "true" : "false") + "}";
        const std::vector<std::uint8_t> bytes = Platform::Nrbf::Encode(entry.deck);
        folder.Write("decks/" + std::to_string(entry.deck.id), std::string(bytes.begin(), bytes.end()));
    }
    folder.Write("decks/info", info + "]}");
}

} // namespace MatchTest
