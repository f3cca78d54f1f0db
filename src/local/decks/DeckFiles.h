#pragma once
// The deck list's file work, done on its worker thread so that no frame waits for a disk:
// reading a stored deck, checking and storing a downloaded one (the write ends with its flush),
// storing the catalogue. Paths are resolved on the main thread beforehand; nothing here logs or
// touches shared state, so a result carries its error text for the main thread to log.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "local/records/Deck.h"
#include "local/records/DeckInfo.h"

namespace Tavo::Ludara {

struct DeckRead {
    std::optional<Deck> deck;  // none: missing, unreadable or refused
    std::string error;         // why, when there is something to say
    // Something other than a file holds the deck's name: nothing can be stored there either.
    bool blocked = false;
};

// The stored decks that read back whole, as catalogue entries, and why the others did not.
struct StoredDecks {
    std::vector<DeckInfo> entries;
    std::vector<std::string> errors;
};

// What a downloaded deck is taken for: the catalogue entry it was listed under, and whether it
// replaces a stored deck of another card count.
struct DownloadCheck {
    DeckInfo entry;
    bool replacing = false;
};

class DeckFiles {
public:
    // A larger deck file is refused (the download stops there), so never stored.
    static constexpr std::size_t kMaxDeckBytes = 4u << 20;
    // What the deck folder may hold in all; a new deck past it is refused. Tests lower it.
    static inline std::uintmax_t maxStoreBytes = 200'000'000;

    // The deck stored at `path`, listed as `id`. A missing file is no error; a file that does not
    // read as that deck is deleted (it would pass for a stored deck forever) and reported.
    static DeckRead ReadStored(const std::filesystem::path& path, int id);
    // A downloaded deck file (from `url`): read, checked against its entry's number and stored
    // at `path`. A new deck that reads but cannot be stored is still handed back, with the error.
    // One replacing a stored deck must also hold the entry's card count, and is handed back only
    // once stored: otherwise the stored deck (still in place, the write being atomic) is the one
    // to keep.
    static DeckRead StoreDownloaded(const std::vector<std::uint8_t>& body, const DownloadCheck& check,
                                    const std::string& url, const std::filesystem::path& path);
    // The catalogue stored at `path`; the error text, or "" when it was written.
    static std::string StoreCatalogue(const std::vector<DeckInfo>& entries, const std::filesystem::path& path);
    // Deletes the deck files of `folder` whose number is none of `listed`: a deck gone from the
    // host's catalogue would otherwise hold its space for ever.
    static void RemoveUnlisted(const std::filesystem::path& folder, const std::vector<DeckInfo>& listed);
    // Every deck file of `folder` that reads whole as the deck of its number, in number order.
    static StoredDecks ListStored(const std::filesystem::path& folder);
};

} // namespace Tavo::Ludara
