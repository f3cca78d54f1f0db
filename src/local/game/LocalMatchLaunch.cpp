#include "local/game/LocalMatchLaunch.h"

#include <memory>

#include "app/persistence/PersistentPath.h"
#include "app/persistence/StorageError.h"
#include "local/game/Loader.h"
#include "local/game/LocalMatchRandom.h"
#include "local/records/DeckNrbf.h"

namespace Tavo::Ludara::LocalMatchLaunch {
namespace {

std::vector<std::shared_ptr<Player>> Seat(const std::vector<std::string>& names) {
    std::vector<std::shared_ptr<Player>> players;
    for (std::size_t seat = 0; seat < names.size(); ++seat) {
        players.push_back(std::make_shared<Player>(static_cast<int>(seat), names[seat], Player::Colors.at(seat % Player::Colors.size())));
    }
    return players;
}

} // namespace

std::variant<Deck, std::string> ReadDeck(const std::filesystem::path& deckFile) {
    const std::string shown = deckFile.string();
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = Kelto::PersistentPath::ReadFile(deckFile);
    } catch (const Kelto::StorageError& error) {
        return "cannot read the deck file " + shown + ": " + error.what();
    }
    if (!bytes) return "no deck file " + shown;
    auto deck = Platform::Nrbf::Decode<Deck>(*bytes);
    if (!deck) return shown + " is not a deck file: " + deck.Error();
    if (deck.Value().cards.empty()) return shown + " is a deck with no cards";
    return std::move(deck).Value();
}

void Prepare(Deck deck, const std::vector<std::string>& names) {
    auto players = Seat(names.empty() ? std::vector<std::string>{"Jogador 1", "Jogador 2"} : names);
    const Card first = deck.cards[LocalMatchRandom::Below(deck.cards.size())];
    auto state = std::make_shared<LocalGameState>(players, players.front(), first, std::move(deck));
    Loader::Create(std::move(state));
}

} // namespace Tavo::Ludara::LocalMatchLaunch
