#pragma once
// The files of a deck host, in a folder of the test's own: the catalogue at decks/info and one
// deck file per number under decks/, written the way the host would serve them (decks through
// the real codec). The test's hosts serve such a folder.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "local/records/Deck.h"
#include "local/records/DeckInfo.h"
#include "support/ScratchFolder.h"

namespace DeckTesting {

class DeckFolder {
public:
    DeckFolder();

    // The folder served as the host's root.
    const std::filesystem::path& Root() const { return folder_.Path(); }

    void WriteCatalogue(const std::vector<Tavo::Ludara::DeckInfo>& entries);
    void WriteDeck(const Tavo::Ludara::Deck& deck);
    void WriteFile(const std::string& path, std::span<const std::uint8_t> bytes);
    void WriteFile(const std::string& path, const std::string& text);
    void RemoveFile(const std::string& path);

private:
    TestSupport::ScratchFolder folder_;
};

} // namespace DeckTesting
