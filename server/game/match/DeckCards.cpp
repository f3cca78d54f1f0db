/*
 * Turns the deck folder into the card tables that matches draw from. Current() takes a stamp of
 * the folder and, when it differs from the last one, has ReadCards go from the catalogue to each
 * deck file it names, while TakeCards picks the playable cards. A file or card that does not pass
 * is logged and left out, so a broken folder ends in a smaller or empty table. Tables are const
 * and shared: a new reading replaces the pointer and leaves a table in use untouched.
 */
#include "server/game/match/DeckCards.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "local/records/DeckCatalogue.h"
#include "local/records/DeckNrbf.h"
#include "local/records/DecksInfo.h"
#include "platform/core/Log.h"
#include "platform/json/JsonMapping.h"

namespace Tavo::Ludara::Server {
namespace {

void Refuse(const std::string& what) { Platform::Log::Error("[DeckCards] " + what); }

// The file's bytes, or none (logged) when it cannot be read or is larger than `maxBytes`.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        Refuse(path.string() + " cannot be read: " + error.message());
        return std::nullopt;
    }
    // Checked before the bytes are read, so an oversized file is never loaded; one of exactly
    // `maxBytes` passes.
    if (size > maxBytes) {
        Refuse(path.string() + " is larger than " + std::to_string(maxBytes) + " bytes");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The iterators read the buffer directly and leave the stream's flags alone, so what shows
    // here is a file that did not open.
    if (!in && !in.eof()) {
        Refuse(path.string() + " cannot be read");
        return std::nullopt;
    }
    return bytes;
}

// The deck's cards that a match can deal: a known category, an answer and a hint at least.
void TakeCards(const Deck& deck, bool premium, std::vector<MatchCard>& cards) {
    for (const Card& card : deck.cards) {
        // Tested on the raw number, before the cast below, so the table gets no category outside
        // this range.
        const bool knownCategory = card.categoryId >= static_cast<int>(CategoryType::Year) &&
                                   card.categoryId <= static_cast<int>(CategoryType::Person);
        if (!knownCategory || card.answers.empty() || card.hints.empty()) {
            Refuse("card " + std::to_string(card.id) + " of deck " + std::to_string(deck.id) +
                   " is left out: it needs a category from 1 to 4, an answer and a hint");
            continue;
        }
        cards.push_back(MatchCard{deck.id, card.id, static_cast<CategoryType>(card.categoryId), premium,
                                  card.answers, card.hints});
    }
}

} // namespace

DeckCardTable::DeckCardTable(std::vector<MatchCard> cards) {
    // Deck number first, then card number: deck 2 card 9 comes before deck 3 card 1. Each category
    // keeps this order, and the index in Draw depends on it.
    std::sort(cards.begin(), cards.end(), [](const MatchCard& a, const MatchCard& b) {
        return std::pair(a.deckId, a.cardId) < std::pair(b.deckId, b.cardId);
    });
    for (MatchCard& card : cards) byCategory_[card.category].push_back(std::move(card));
}

std::vector<CategoryType> DeckCardTable::Categories() const {
    std::vector<CategoryType> categories;
    // A category enters the map with its first card, so none is listed that had no cards from the
    // start.
    for (const auto& [category, cards] : byCategory_) categories.push_back(category);
    return categories;
}

std::optional<MatchCard> DeckCardTable::Draw(CategoryType category, const std::set<std::pair<int, int>>& played,
                                             MatchRandom& random) const {
    const auto found = byCategory_.find(category);
    if (found == byCategory_.end()) return std::nullopt;
    // Pointers, so that only the drawn card is copied. With (1,5), (1,7) and (2,1) in the category
    // and (1,7) played, two are left and index 1 gives (2,1).
    std::vector<const MatchCard*> left;
    for (const MatchCard& card : found->second) {
        if (!played.contains({card.deckId, card.cardId})) left.push_back(&card);
    }
    // Leaves before the draw, so a category that is played out takes no number from `random`.
    if (left.empty()) return std::nullopt;
    return *left[random.Below(left.size())];
}

std::size_t DeckCardTable::Size() const {
    std::size_t size = 0;
    for (const auto& [category, cards] : byCategory_) size += cards.size();
    return size;
}

DeckCards::DeckCards(std::filesystem::path folder) : decks_(std::move(folder) / "decks") {}

std::shared_ptr<const DeckCardTable> DeckCards::Current() {
    // Taken before the cards are read: a file that changes during the reading makes the next
    // call's stamp differ and is read again. Taken afterwards, the new stamp would hide the old
    // cards.
    Stamp stamp = ReadStamp();
    if (!table_ || stamp != stamp_) {
        table_ = std::make_shared<const DeckCardTable>(ReadCards());
        // Kept even when the reading gave no cards, so a broken folder is not read and logged
        // again until its stamp changes.
        stamp_ = std::move(stamp);
        Platform::Log::Info("[DeckCards] " + std::to_string(table_->Size()) + " cards read from " + decks_.string());
    }
    return table_;
}

DeckCards::Stamp DeckCards::ReadStamp() const {
    Stamp stamp;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(decks_, error)) {
        std::error_code ignored;
        stamp.emplace_back(entry.path().filename().string(), entry.file_size(ignored), entry.last_write_time(ignored));
    }
    // Directory order is unspecified; unsorted, the same files could pass for changed ones.
    std::sort(stamp.begin(), stamp.end());
    return stamp;
}

std::vector<MatchCard> DeckCards::ReadCards() const {
    std::vector<MatchCard> cards;
    const std::optional<std::string> info = ReadSmallFile(decks_ / "info", DeckCatalogue::kMaxBodyBytes);
    if (!info) return cards;
    auto catalogue = Platform::Json::FromJson<DecksInfo>(*info);
    if (!catalogue) {
        Refuse((decks_ / "info").string() + " is not a catalogue: " + catalogue.Error());
        return cards;
    }
    BoundedCatalogue bounded = DeckCatalogue::Bound(std::move(catalogue->decks));
    for (const std::string& refusal : bounded.refusals) Refuse(refusal);
    const Platform::Nrbf::Limits limits;
    for (const DeckInfo& entry : bounded.entries) {
        const std::filesystem::path path = decks_ / std::to_string(entry.id);
        const std::optional<std::string> bytes = ReadSmallFile(path, limits.maxStreamBytes);
        if (!bytes) continue;
        const auto* begin = reinterpret_cast<const std::uint8_t*>(bytes->data());
        Platform::Nrbf::Result<Deck> deck = Platform::Nrbf::Decode<Deck>({begin, bytes->size()}, limits);
        if (!deck) {
            Refuse(path.string() + " is not a deck: " + deck.Error());
        } else if (deck.Value().id != entry.id) {
            // The number inside must match the file's name, because the cards carry it and Draw
            // tells played cards apart by it.
            Refuse(path.string() + " holds the deck " + std::to_string(deck.Value().id));
        } else {
            // Premium is the catalogue's word, given to every card taken from the deck.
            TakeCards(deck.Value(), entry.onlyVip, cards);
        }
    }
    return cards;
}

} // namespace Tavo::Ludara::Server
