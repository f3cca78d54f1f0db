#include "local/decks/DeckFiles.h"

#include <system_error>
#include <utility>

#include "app/persistence/PersistentPath.h"
#include "app/persistence/StorageError.h"
#include "local/records/DeckInfoNrbf.h"
#include "local/records/DeckNrbf.h"

namespace Tavo::Ludara {
namespace {

// A deck that does not carry the number it is listed and stored under would be played (or
// found) as another deck.
std::string WrongNumber(const Deck& deck, int id, const std::string& source) {
    if (deck.id == id) return "";
    return source + " holds the deck " + std::to_string(deck.id) + " instead of " + std::to_string(id);
}

// A newer deck is taken only as the catalogue lists it: anything else may be a host midway
// through an update, and the stored deck is known to be whole.
std::string WrongCount(const Deck& deck, const DownloadCheck& check, const std::string& source) {
    if (!check.replacing || std::cmp_equal(deck.cards.size(), check.entry.cardCount)) return "";
    return source + " holds " + std::to_string(deck.cards.size()) + " cards where the catalogue lists " +
           std::to_string(check.entry.cardCount);
}

} // namespace

DeckRead DeckFiles::ReadStored(const std::filesystem::path& path, int id) {
    DeckRead read;
    try {
        const std::optional<std::vector<std::uint8_t>> bytes = Kelto::PersistentPath::ReadFile(path);
        if (!bytes) return read;
        Platform::Nrbf::Result<Deck> deck = Platform::Nrbf::Decode<Deck>(*bytes);
        read.error = deck ? WrongNumber(deck.Value(), id, path.string()) : path.string() + ": " + deck.Error();
        if (read.error.empty()) read.deck = std::move(deck).Value();
    } catch (const Kelto::StorageError& error) {
        read.error = error.what();
    }
    if (!read.deck) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    return read;
}

DeckRead DeckFiles::StoreDownloaded(const std::vector<std::uint8_t>& body, const DownloadCheck& check,
                                    const std::string& url, const std::filesystem::path& path) {
    DeckRead read;
    Platform::Nrbf::Result<Deck> deck = Platform::Nrbf::Decode<Deck>(body);
    if (!deck) {
        read.error = "the deck " + url + " could not be read: " + deck.Error();
        return read;
    }
    read.error = WrongNumber(deck.Value(), check.entry.id, url);
    if (read.error.empty()) read.error = WrongCount(deck.Value(), check, url);
    if (!read.error.empty()) return read;
    read.deck = std::move(deck).Value();
    try {
        Kelto::PersistentPath::WriteFile(path, Platform::Nrbf::Encode(*read.deck));
    } catch (const Kelto::StorageError& error) {
        read.error = error.what();
        if (check.replacing) read.deck.reset();
    }
    return read;
}

std::string DeckFiles::StoreCatalogue(const std::vector<DeckInfo>& entries, const std::filesystem::path& path) {
    try {
        Kelto::PersistentPath::WriteFile(path, Platform::Nrbf::Encode(entries));
    } catch (const Kelto::StorageError& error) {
        return error.what();
    }
    return "";
}

} // namespace Tavo::Ludara
