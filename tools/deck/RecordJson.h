#pragma once
// The JSON forms the tool prints and reads: a deck {"id", "name", "cards": [{"id", "deckId",
// "categoryId", "answers", "hints"}]}, a catalogue {"decks": [{"id", "name", "cardCount",
// "onlyVip"}]} and a data table as a plain object.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "local/records/Deck.h"
#include "local/records/DeckInfo.h"
#include "platform/nrbf/Result.h"
#include "platform/nrbf/TableCodecs.h"

namespace Tavo::Ludara::DeckTool {

nlohmann::ordered_json DeckToJson(const Deck& deck);
nlohmann::ordered_json CatalogueToJson(const std::vector<DeckInfo>& entries);
nlohmann::ordered_json TableToJson(const Platform::Nrbf::ObjectTable& table);

// Fails with the path of the first member that is missing or of the wrong type ("cards[2].hints").
Platform::Nrbf::Result<Deck> DeckFromJson(const nlohmann::ordered_json& document);

} // namespace Tavo::Ludara::DeckTool
