/*
 * Puts catalogue and deck files into a scratch folder, where each write ends in the byte-span
 * WriteFile. The constructor creates decks/ first, because opening an output stream makes no
 * missing folder.
 */
#include "local/decks/DeckFolder.h"

#include <fstream>

#include "local/records/DecksInfo.h"
#include "local/records/DeckNrbf.h"
#include "platform/json/JsonMapping.h"

namespace DeckTesting {

DeckFolder::DeckFolder() { std::filesystem::create_directories(folder_.Path() / "decks"); }

void DeckFolder::WriteCatalogue(const std::vector<Tavo::Ludara::DeckInfo>& entries) {
    WriteFile("decks/info", Platform::Json::ToJson(Tavo::Ludara::DecksInfo{entries}));
}

void DeckFolder::WriteDeck(const Tavo::Ludara::Deck& deck) {
    WriteFile("decks/" + std::to_string(deck.id), Platform::Nrbf::Encode(deck));
}

// Truncation replaces the old content whole, so a shorter file keeps no tail of a longer one.
void DeckFolder::WriteFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(folder_.Path() / path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void DeckFolder::WriteFile(const std::string& path, const std::string& text) {
    WriteFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Removing a file that is not there is no error.
void DeckFolder::RemoveFile(const std::string& path) { std::filesystem::remove(folder_.Path() / path); }

} // namespace DeckTesting
