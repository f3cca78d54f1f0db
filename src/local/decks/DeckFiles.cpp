#include "local/decks/DeckFiles.h"

#include <algorithm>
#include <charconv>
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

// The number a deck file is named after, or none for any other name (temporary files).
std::optional<int> DeckNumber(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (error != std::errc() || end != name.data() + name.size() || name.empty()) return std::nullopt;
    return number;
}

// The bytes of the regular files in `folder` but `except`.
std::uintmax_t StoredBytes(const std::filesystem::path& folder, const std::filesystem::path& except) {
    std::uintmax_t total = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code ignored;
        if (entry.path() != except && entry.is_regular_file(ignored)) total += entry.file_size(ignored);
    }
    return total;
}

std::string StoreFull(const std::filesystem::path& path, std::size_t bytes, std::uintmax_t stored) {
    return path.string() + " is not stored: its " + std::to_string(bytes) + " bytes beside the " +
           std::to_string(stored) + " of the other decks would pass the " + std::to_string(DeckFiles::maxStoreBytes) +
           " the deck folder may hold";
}

} // namespace

DeckRead DeckFiles::ReadStored(const std::filesystem::path& path, int id) {
    DeckRead read;
    if (Kelto::PersistentPath::IsNotAFile(path)) {
        const std::string name = (path.parent_path().filename() / path.filename()).string();
        read.error = "[LocalStorage.Load(" + name + ")] " + path.string() + " is not a file";
        read.blocked = true;
        return read;
    }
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
    const std::vector<std::uint8_t> bytes = Platform::Nrbf::Encode(*read.deck);
    if (const std::uintmax_t stored = StoredBytes(path.parent_path(), path); stored + bytes.size() > maxStoreBytes) {
        read.error = StoreFull(path, bytes.size(), stored);
        read.deck.reset();
        return read;
    }
    try {
        Kelto::PersistentPath::WriteFile(path, bytes);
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

void DeckFiles::RemoveUnlisted(const std::filesystem::path& folder, const std::vector<DeckInfo>& listed) {
    std::vector<std::filesystem::path> unlisted;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::optional<int> number = DeckNumber(entry.path());
        std::error_code ignored;
        if (!number || !entry.is_regular_file(ignored)) continue;
        const bool isListed = std::any_of(listed.begin(), listed.end(), [&](const DeckInfo& info) { return info.id == *number; });
        if (!isListed) unlisted.push_back(entry.path());
    }
    for (const auto& path : unlisted) std::filesystem::remove(path, error);
}

StoredDecks DeckFiles::ListStored(const std::filesystem::path& folder) {
    std::vector<std::pair<int, std::filesystem::path>> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (const std::optional<int> number = DeckNumber(entry.path())) files.emplace_back(*number, entry.path());
    }
    std::sort(files.begin(), files.end());
    StoredDecks stored;
    for (const auto& [number, path] : files) {
        DeckRead read = ReadStored(path, number);
        if (!read.error.empty()) stored.errors.push_back(std::move(read.error));
        if (read.deck) stored.entries.push_back({number, read.deck->name, static_cast<int>(read.deck->cards.size()), false});
    }
    return stored;
}

} // namespace Tavo::Ludara
