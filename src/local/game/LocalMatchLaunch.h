#pragma once
// Prepares a same-device match straight from a deck file, for testers and players who want to
// play a stored deck without going through the mode choice.

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "local/records/Deck.h"

namespace Tavo::Ludara::LocalMatchLaunch {

// The deck stored in the file, or why it cannot be played (unreadable, not a deck, no cards).
std::variant<Deck, std::string> ReadDeck(const std::filesystem::path& deckFile);

// Puts a Loader with the match in the running engine: the named players in seat order with the
// first colours of the table ("Jogador 1" and "Jogador 2" when no names are given).
void Prepare(Deck deck, const std::vector<std::string>& names);

} // namespace Tavo::Ludara::LocalMatchLaunch
